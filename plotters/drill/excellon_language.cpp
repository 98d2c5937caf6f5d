// DRILL.DRV: an Excellon drill file from the Drill Template pass. Each
// circle the editor sends is a hole at its centre; its diameter is the
// circle's (2 x radius) less the width of the pen that drew it, which the
// pen's third value gives (a pen file for this driver sets it; 0 stands for
// the editor's initial pen width of 10 mils), so that a hole of h mils at
// scale 1 comes out h mils. Strokes and flashes are no holes and are left
// out. The holes are kept until the end of the plot, because the header
// names every tool first: M48, INCH, one TnnC tool per diameter, %, then the
// hits tool by tool, and M30. Positions are inches with a decimal point; Y
// is turned upwards (y = -Y) as on the Gerber film, so the two agree.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "../common/plotter_frame.h"

namespace plotter {
using std::size_t;

const char kDriverNotice[] = "\r\nExcellon drill driver DRILL\r\n$";

namespace {

constexpr uint16_t kInitialPenWidth = 10;
constexpr size_t kMaxHits = 20000;
constexpr size_t kMaxTools = 99;

struct Hit {
  int32_t x, y;  // mils, film orientation
  uint8_t tool;  // index into diameters
};
struct DrillState {
  uint16_t pen_width = kInitialPenWidth;
  std::vector<uint16_t> diameters;  // in order of first use
  std::vector<Hit> hits;
  bool overflow = false;
};
DrillState& drill() {
  static DrillState state;
  return state;
}

void put_inches(int32_t mils) {
  if (mils < 0) {
    put("-");
    mils = -mils;
  }
  put_number(mils / 1000);
  put(".");
  const int32_t rest = mils % 1000;
  put(rest < 100 ? (rest < 10 ? "00" : "0") : "");
  put_number(rest);
}

void put_tool(size_t index) {
  put("T");
  if (index + 1 < 10) put("0");
  put_number(int32_t(index + 1));
}

}  // namespace

uint8_t on_begin() {
  drill() = DrillState{};
  return 0;
}

uint8_t on_end() {
  DrillState& d = drill();
  put("M48\n;pcbedit drill template\nINCH\n");
  for (size_t i = 0; i < d.diameters.size(); ++i) {
    put_tool(i);
    put("C");
    put_inches(d.diameters[i]);
    put("\n");
  }
  put("%\nG90\nG05\n");
  for (size_t t = 0; t < d.diameters.size(); ++t) {
    put_tool(t);
    put("\n");
    for (const Hit& h : d.hits) {
      if (h.tool != t) continue;
      put("X");
      put_inches(h.x);
      put("Y");
      put_inches(h.y);
      put("\n");
    }
  }
  put("M30\n");
  // Holes beyond what the driver keeps: the file is complete but short of
  // them, which the editor is told as invalid data.
  return d.overflow ? 13 : 0;
}

uint8_t on_select_pen(uint8_t) { return 0; }
uint8_t on_pen_speed(uint8_t, uint8_t) { return 0; }

uint8_t on_third_value(uint16_t value) {
  drill().pen_width = value != 0 ? value : kInitialPenWidth;
  return 0;
}

uint8_t on_draw(uint16_t, uint16_t, uint16_t, uint16_t) { return 0; }

uint8_t on_circle(uint16_t y, uint16_t x, uint16_t radius) {
  DrillState& d = drill();
  const int32_t across = 2 * int32_t(radius) - d.pen_width;
  const uint16_t diameter = uint16_t(across > 0 ? across : 1);
  size_t tool = 0;
  while (tool < d.diameters.size() && d.diameters[tool] != diameter) ++tool;
  if (tool == d.diameters.size()) {
    if (d.diameters.size() == kMaxTools) {
      d.overflow = true;
      return 0;
    }
    d.diameters.push_back(diameter);
  }
  if (d.hits.size() == kMaxHits) {
    d.overflow = true;
    return 0;
  }
  d.hits.push_back({int32_t(x), -int32_t(y), uint8_t(tool)});
  return 0;
}

uint8_t on_flash(uint16_t, uint16_t) { return 0; }

}  // namespace plotter
