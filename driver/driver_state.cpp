// Driver state, the colour map and the mapping from user coordinates to
// screen pixels.
#include "driver_state.h"

#include <algorithm>
#include <utility>

namespace grdrva {

namespace {
// Holds the one driver state and maps user coordinates to the screen: subtract the window corner,
// divide by the divisor, add the origin. The clip box, the hardware colour and the divisor table
// are derived from other fields, so changes go through the setters here or must be followed by the
// matching rebuild.
DriverState g_state;

void update_clip() {
  DriverState& s = g_state;
  const int32_t x2 = s.origin.x + scale(int32_t(s.window.x2) - s.window.x1);
  const int32_t y2 = s.origin.y + scale(int32_t(s.window.y2) - s.window.y1);
  // An origin off the screen leaves an empty box: origin x 700 gives x1 = 700 and x2 at most 639.
  s.clip = {std::max<int32_t>(s.origin.x, 0), std::max<int32_t>(s.origin.y, 0),
            std::min<int32_t>(x2, kScreenMaxX), std::min<int32_t>(y2, kScreenMaxY)};
  s.clip_is_window = s.divisor == 1 && s.window.x1 <= s.window.x2 && s.window.y1 <= s.window.y2 &&
                     s.clip.x1 == s.origin.x && s.clip.y1 == s.origin.y && s.clip.x2 == x2 &&
                     s.clip.y2 == y2;
}
}  // namespace

DriverState& state() { return g_state; }

void reset_state() {
  g_state = DriverState{};
  update_clip();
}

uint8_t hardware_colour_for(uint8_t logical) {
  if (g_state.single_colour) return logical == 0 ? 0 : 0x0F;
  if (logical == 7) return 8;
  if (logical == 8) return 7;
  return logical;
}

void set_logical_colour(uint8_t logical) {
  g_state.logical_colour = logical;
  g_state.hardware_colour = hardware_colour_for(logical);
}

void set_window(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  g_state.window = {x1, y1, x2, y2};
  update_clip();
}

void set_origin(int16_t x, int16_t y) {
  g_state.origin = {x, y};
  update_clip();
}

void set_divisor(int16_t divisor) {
  // Refusing values below 1 keeps the divisions in scale and the table from dividing by zero.
  if (divisor < 1 || divisor == g_state.divisor) return;
  g_state.divisor = divisor;
  build_divisor_table();
  update_clip();
}

void build_divisor_table() {
  DriverState& s = g_state;
  if (s.table_segment == 0) return;
  uint8_t* table = dos::linear(s.table_segment, 0, uint32_t(s.table_entries) * 2);
  if (table == nullptr) return;
  for (uint32_t i = 0; i < s.table_entries; ++i) {
    dos::poke16(table + 2 * i, uint16_t(i / uint32_t(s.divisor)));
  }
  // Set only after the fill, since scale trusts the table only while this equals the divisor.
  s.table_divisor = s.divisor;
}

int32_t scale(int32_t relative) {
  const DriverState& s = g_state;
  if (s.divisor == 1) return relative;
  if (s.table_divisor == s.divisor && relative >= 0 && relative < s.table_entries) {
    return dos::peek16(dos::linear(s.table_segment, uint16_t(relative * 2)));
  }
  const int32_t d = s.divisor;
  // C++ division truncates toward zero, so negatives are rounded by hand: -7 by 4 gives -((7 + 3)
  // / 4) = -2, not -1.
  return relative >= 0 ? relative / d : -((-relative + d - 1) / d);
}


}  // namespace grdrva
