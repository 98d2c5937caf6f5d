#pragma once
// Readers of the files pcbfab writes, for the tests: RS-274X with X2
// attributes and Excellon, each checked as it is read (apertures and tools
// defined before use, the format and units given, the end code present).
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace test_support {

struct GerberAperture {
  char shape = 0;                  // 'C', 'R', 'O'
  int64_t x_size = 0, y_size = 0;  // millionths of a millimetre
  std::string function;            // its %TA.AperFunction
};
struct GerberObject {
  int aperture = 0;
  int operation = 0;     // 1 draw, 2 move, 3 flash
  int64_t x = 0, y = 0;  // millionths of a millimetre
  bool arc = false;
};
struct GerberFile {
  std::map<std::string, std::string> file_attributes;  // "FileFunction" -> "Copper,L1,Top"
  bool metric = false, format_4_6 = false, ended = false;
  std::map<int, GerberAperture> apertures;
  std::vector<GerberObject> objects;  // draws and flashes
  std::vector<std::string> errors;
};
GerberFile read_gerber(const std::string& text);

struct DrillHit {
  int tool = 0;
  int64_t x = 0, y = 0;  // ten-thousandths of a millimetre
};
struct DrillFile {
  std::string file_function;
  bool metric = false, ended = false;
  std::map<int, int64_t> diameters;  // tool -> ten-thousandths of a millimetre
  std::map<int, std::string> functions;
  std::vector<DrillHit> hits;
  std::vector<std::string> errors;
};
DrillFile read_excellon(const std::string& text);

}  // namespace test_support
