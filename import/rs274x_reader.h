#pragma once
// Gerber files that declare their format (RS-274X, with a %FS parameter):
// the numbers are read with their format and unit, apertures come from the
// file's own definitions, and what the file draws is collected in mils on
// board axes (board Y = -y) for the import to place.
//
// Read: %FS, %MO, %AD (C, R, O, P and macros by their bounding size), %AM,
// %LP (objects in clear polarity are skipped: the board has no negative
// copper), %SR (expanded); Dnn and G54Dnn select, D01/D02/D03 modal; G01,
// G02/G03 with G74/G75 (arcs as short segments), G36/G37 regions as their
// outlines, G70/G71, G90/G91; M00/M02/M30 end. Comments (G04) and the
// attributes (%TF, %TA, %TO, %TD) and every other parameter are skipped.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "import/aperture_macros.h"
#include "import/arc_segments.h"
#include "import/placed_objects.h"

namespace file_import {

// True when the text declares its format (holds a %FS parameter).
bool declares_gerber_format(const uint8_t* text, uint32_t length);

class Rs274xReader {
 public:
  explicit Rs274xReader(PlacedObjects& out) : out_(out) {}

  // Takes the next bytes of the file (pieces may split blocks anywhere).
  // False once the file's end code was read: the rest is not read.
  bool feed(const uint8_t* data, uint32_t length);
  // After the last piece: closes an open step and repeat and decides the
  // width of region outlines.
  void finish();

 private:
  struct ApertureDefinition {
    uint8_t pad_type;               // 1 circle, 2 rectangle, 3 oval
    uint16_t vertical, horizontal;  // mils
  };

  void word_block(std::string_view block);
  void parameter_block(const std::string& block);
  void define_aperture(const std::string& block);
  void operate(int op, bool have_x, bool have_y, int64_t x, int64_t y, int64_t i, int64_t j);
  void stroke_to(FinePoint to, uint16_t width, bool region);
  void add_point(FinePoint p, uint8_t join, uint16_t width, bool region);
  void close_step_and_repeat();
  int64_t coordinate(std::string_view digits, bool is_x) const;
  int64_t unit_value(int64_t value, int decimals) const;

  PlacedObjects& out_;
  bool ended_ = false;
  bool in_parameter_ = false;
  std::string block_;
  bool block_too_long_ = false;
  // Format and unit.
  bool trailing_zeros_omitted_ = false;
  bool incremental_ = false;
  int x_integers_ = 2, x_decimals_ = 4, y_integers_ = 2, y_decimals_ = 4;
  bool metric_ = false;
  // Apertures and macros.
  std::map<int32_t, ApertureDefinition> apertures_;
  std::map<std::string, ApertureMacro> macros_;
  ApertureMacro* open_macro_ = nullptr;
  int32_t aperture_ = -1;
  // Graphics state.
  int interpolation_ = 1;  // 1 linear, 2 clockwise, 3 counter-clockwise
  bool multi_quadrant_ = false;
  bool region_ = false;
  bool clear_ = false;
  int last_op_ = 0;
  FinePoint at_{0, 0};
  bool stroke_open_ = false;  // the last point collected is the current point
  uint16_t smallest_used_ = 0;
  // Step and repeat.
  bool repeating_ = false;
  size_t repeat_start_ = 0;
  int32_t repeat_x_ = 1, repeat_y_ = 1;
  int64_t repeat_i_ = 0, repeat_j_ = 0;
  std::vector<FinePoint> arc_points_;
};

}  // namespace file_import
