#pragma once
// Excellon drill files (a header from M48, INCH or METRIC with LZ or TZ,
// tools TnnC<diameter>; then tool selections and hits): every hit becomes a
// round pad on both sides of the tool's diameter, with that drill, collected
// in mils on board axes (board Y = -y).
#include <cstdint>
#include <map>
#include <string>

#include "import/placed_objects.h"

namespace file_import {

// True when the text starts with an Excellon header (M48 on its first line
// that is not blank).
bool is_excellon_header(const uint8_t* text, uint32_t length);

class ExcellonReader {
 public:
  explicit ExcellonReader(PlacedObjects& out) : out_(out) {}
  // Takes the next bytes (lines may be split anywhere). False after M30.
  bool feed(const uint8_t* data, uint32_t length);
  void finish();

 private:
  void line(const std::string& text);
  int64_t coordinate(const std::string& text) const;

  PlacedObjects& out_;
  std::string line_;
  bool ended_ = false;
  bool metric_ = false;
  bool leading_zeros_kept_ = false;  // LZ: trailing zeros are omitted
  std::map<int, int64_t> tools_;     // diameters in fine units
  int tool_ = -1;
  int64_t x_ = 0, y_ = 0;
};

}  // namespace file_import
