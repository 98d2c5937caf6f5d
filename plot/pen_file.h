#pragma once
// Pen files: text that fills the pen table and the aperture table, read from
// the "penfile" folder below the current directory.
//
// Layout. Lines end with carriage return and line feed (a line feed alone is
// taken too). An empty line, or one whose first character that is not a
// blank is ";", says nothing. Every other line is one record of five decimal
// numbers separated by ",", "/", ":" or a vertical tab (blanks and tabs
// around the numbers are allowed):
//
//   kind, number, a, b, c
//
//   kind 1, 2, 3   pen `number` (1..16): width a, speed b (0..255), third
//                  value c (0..255); the width in mils (1), hundredths of a
//                  millimetre (2) or tenths of a millimetre (3)
//   kind 4, 5, 6   aperture `number` (1..128): vertical size a, horizontal
//                  size b, shape code c (0 other, 1 circle, 2 rectangle,
//                  3 line, 4 oval); the sizes in mils (4), hundredths (5) or
//                  tenths of a millimetre (6)
//
// Sizes are converted to mils (hundredths x 1,000 / 2,540, tenths x 1,000 /
// 254, truncating) and must be 0..255 mils. A number is at most 80 digits and
// at most 65,535. A file with any other line changes nothing: the tables keep
// what they held and the first bad line is named. A file read sets the pens
// and apertures it names; the other entries keep their values. The aperture
// count becomes one more than the highest aperture the tables then hold.
#include <cstdint>

#include "plot/pen_tables.h"

namespace plot {

constexpr uint16_t kPenFileBufferBytes = 2000;  // a file of this size or more is refused
constexpr int kPenFileNumberDigits = 80;
constexpr char kPenFileDirectory[] = "penfile";

enum PenRecordKind : uint8_t {
  kPenMils = 1,
  kPenHundredthsMm = 2,
  kPenTenthsMm = 3,
  kApertureMils = 4,
  kApertureHundredthsMm = 5,
  kApertureTenthsMm = 6,
};

// Conversions of pen-file sizes to plot mils (32-bit, truncating).
constexpr uint32_t hundredths_mm_to_mils(uint32_t v) { return v * 1000 / 2540; }
constexpr uint32_t tenths_mm_to_mils(uint32_t v) { return v * 1000 / 254; }

// Reads the pen-file text `text` of `size` bytes into `tables`. Returns 0
// when every line was good (then `tables` holds the result), otherwise the
// number of the first bad line (1-based), and `tables` is unchanged.
uint32_t parse_pen_file(const uint8_t* text, uint32_t size, PenTables* tables);

struct PenFileState {
  uint8_t buffer[kPenFileBufferBytes] = {};
  uint16_t text_end = 0;  // end of the text read last
};
PenFileState& pen_file_state();

// "Load Penfile? ": reads a name, reads the file from the pen-file folder
// and fills the tables. The error beep and a message for a file that cannot
// be opened, is too long or has a bad line. True when the tables were filled.
bool load_pen_file();

}  // namespace plot
