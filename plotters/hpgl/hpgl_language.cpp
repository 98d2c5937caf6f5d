// HPGL.DRV: HP-GL for pen plotters. The plot is one unbroken stream of
// instructions, each ended by ";": IN; at the start, SPn; for a pen, VSs;
// for its speed, pen-up and pen-down moves in plotter units of 1/1,016 inch,
// CIr; for a circle around the pen, and PU;SP0; at the end. Coordinate pairs
// keep the editor's block order, Y first, so that the editor's own HP-GL
// import reads a plot back onto the board where it came from.
#include "../common/plotter_frame.h"

namespace plotter {

const char kDriverNotice[] = "\r\nHP-GL pen plotter driver HPGL\r\n$";

namespace {

struct HpglState {
  bool pen_known = false;  // the plotter's position is that of pen_y, pen_x
  uint16_t pen_y = 0, pen_x = 0;
  uint8_t pen = 0;
  uint8_t speed = 0;  // the last speed set, 0 = the plotter's own
};
HpglState& hpgl() {
  static HpglState state;
  return state;
}

// Mils to plotter units.
int32_t units(uint16_t mils) { return int32_t(uint32_t(mils) * 1016 / 1000); }

void pair(uint16_t first, uint16_t second) {
  put_number(units(first));
  put(",");
  put_number(units(second));
  put(";");
}

void pen_up_to(uint16_t first, uint16_t second) {
  HpglState& s = hpgl();
  if (s.pen_known && s.pen_y == first && s.pen_x == second) return;
  put("PU");
  pair(first, second);
  s.pen_known = true, s.pen_y = first, s.pen_x = second;
}

}  // namespace

uint8_t on_begin() {
  hpgl() = HpglState{};
  put("IN;");
  return 0;
}

uint8_t on_end() {
  put("PU;SP0;");
  return 0;
}

uint8_t on_select_pen(uint8_t pen) {
  if (pen == hpgl().pen) return 0;
  hpgl().pen = pen;
  put("SP");
  put_number(pen);
  put(";");
  return 0;
}

// The pen speed in centimetres per second; 0 leaves the plotter's own.
uint8_t on_pen_speed(uint8_t speed, uint8_t) {
  if (speed == 0 || speed == hpgl().speed) return 0;
  hpgl().speed = speed;
  put("VS");
  put_number(speed);
  put(";");
  return 0;
}

uint8_t on_third_value(uint16_t) { return 0; }

uint8_t on_draw(uint16_t first1, uint16_t second1, uint16_t first2, uint16_t second2) {
  pen_up_to(first1, second1);
  put("PD");
  pair(first2, second2);
  HpglState& s = hpgl();
  s.pen_y = first2, s.pen_x = second2;
  return 0;
}

uint8_t on_circle(uint16_t first, uint16_t second, uint16_t radius) {
  pen_up_to(first, second);
  put("CI");
  put_number(units(radius));
  put(";");
  return 0;
}

// A pen plotter has no flash: a dot where the flash would be.
uint8_t on_flash(uint16_t first, uint16_t second) {
  pen_up_to(first, second);
  put("PD;PU;");
  return 0;
}

}  // namespace plotter
