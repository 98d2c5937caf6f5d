// GERBER.DRV: RS-274X Gerber for photo-plotters (its name begins with "G",
// so the editor plots in photo-plotter mode). Coordinates are inches in the
// format 2.3, that is mils: %FSLAX23Y23*% and %MOIN*%. The editor sends
// X first; Y is turned upwards (y = -Y, as programs whose Y grows downwards
// write it) so that the film reads as the board, not mirrored, and a film
// read back lands where it was drawn, in register with the drill file. Each aperture is defined (%ADD..*%, from the shape and
// sizes the editor sends with the pen) before the first block that uses
// it, and selected with G54Dnn*. Every block carries both X and Y.
#include <array>

#include "../common/plotter_frame.h"
#include "plot/d_codes.h"
#include "plot/pen_tables.h"

namespace plotter {

const char kDriverNotice[] = "\r\nRS-274X photo-plotter driver GERBER\r\n$";

namespace {

constexpr int kApertures = 128;

struct GerberState {
  uint8_t aperture = 0;  // selected by the editor (1..128)
  uint8_t shape = 0;     // its shape code
  uint16_t sizes = 0;    // its sizes: low byte vertical, high byte horizontal
  uint8_t in_use = 0;    // aperture the film has selected (G54), 0 = none
  std::array<bool, kApertures + 1> defined{};
  bool at_known = false;
  int32_t at_x = 0, at_y = 0;
};
GerberState& gerber() {
  static GerberState state;
  return state;
}

int32_t film_y(uint16_t y) { return -int32_t(y); }

void put_inches(uint32_t mils) {
  put_number(int32_t(mils / 1000));
  put(".");
  const uint32_t rest = mils % 1000;
  put(rest < 100 ? (rest < 10 ? "00" : "0") : "");
  put_number(int32_t(rest));
}

// The aperture in use on the film: defined when it is first used, then
// selected.
void use_aperture() {
  GerberState& g = gerber();
  if (g.aperture == 0 || g.aperture == g.in_use) return;
  const uint16_t d_code = plot::d_code_of_tool(g.aperture - 1);
  if (!g.defined[g.aperture]) {
    const uint32_t vertical = g.sizes & 0xFF, horizontal = g.sizes >> 8;
    put("%ADD");
    put_number(d_code);
    switch (g.shape) {
      case plot::kRectangleShape:
        put("R,");
        put_inches(horizontal);
        put("X");
        put_inches(vertical);
        break;
      case plot::kOvalShape:
        put("O,");
        put_inches(horizontal);
        put("X");
        put_inches(vertical);
        break;
      default:  // circle, line and other apertures are round
        put("C,");
        put_inches(vertical != 0 ? vertical : 1);
        break;
    }
    put("*%\n");
    g.defined[g.aperture] = true;
  }
  put("G54D");
  put_number(d_code);
  put("*\n");
  g.in_use = g.aperture;
}

void block(int32_t x, int32_t y, const char* code) {
  put("X");
  put_number(x);
  put("Y");
  put_number(y);
  put(code);
  put("*\n");
  GerberState& g = gerber();
  g.at_known = true, g.at_x = x, g.at_y = y;
}

}  // namespace

uint8_t on_begin() {
  gerber() = GerberState{};
  put("G04 pcbedit photo plot*\n%FSLAX23Y23*%\n%MOIN*%\n%LPD*%\nG01*\n");
  return 0;
}

uint8_t on_end() {
  put("M02*\n");
  return 0;
}

uint8_t on_select_pen(uint8_t pen) {
  if (pen < 1 || pen > kApertures) return 1;  // no such aperture
  gerber().aperture = pen;
  return 0;
}

// In photo-plotter mode the pen speed is the aperture's shape code.
uint8_t on_pen_speed(uint8_t speed, uint8_t) {
  gerber().shape = speed;
  return 0;
}

// ... and the third value its two sizes.
uint8_t on_third_value(uint16_t value) {
  gerber().sizes = value;
  return 0;
}

uint8_t on_draw(uint16_t x1, uint16_t y1, uint16_t x2, uint16_t y2) {
  use_aperture();
  GerberState& g = gerber();
  if (!g.at_known || g.at_x != x1 || g.at_y != film_y(y1)) block(x1, film_y(y1), "D02");
  block(x2, film_y(y2), "D01");
  return 0;
}

// A circle (pen-plotter order: Y first) as a full arc around its centre.
uint8_t on_circle(uint16_t y, uint16_t x, uint16_t radius) {
  use_aperture();
  const int32_t cy = film_y(y);
  block(int32_t(x) + radius, cy, "D02");
  put("G75*\nG03X");
  put_number(int32_t(x) + radius);
  put("Y");
  put_number(cy);
  put("I");
  put_number(-int32_t(radius));
  put("J0D01*\nG01*\n");
  return 0;
}

uint8_t on_flash(uint16_t x, uint16_t y) {
  use_aperture();
  block(x, film_y(y), "D03");
  return 0;
}

}  // namespace plotter
