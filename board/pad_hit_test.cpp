#include "board/pad_hit_test.h"

#include <cstdlib>

#include "board/board_operations.h"
#include "board/board_walk.h"

namespace board {

bool pad_covers_point(PadRecord pad, int16_t y, int16_t x) {
  int16_t half_y = truncate_toward_zero(pad.vertical_size(), 2);
  int16_t half_x = truncate_toward_zero(pad.horizontal_size(), 2);
  if (pad.orientation() & 1) {
    const int16_t t = half_y;
    half_y = half_x;
    half_x = t;
  }
  // The offsets are 16-bit differences, as the coordinates are.
  const int32_t dy = std::abs(int32_t(wrap16_signed(y - pad.y())));
  const int32_t dx = std::abs(int32_t(wrap16_signed(x - pad.x())));
  return dy < half_y && dx < half_x;
}

uint16_t pad_hit_test(int16_t y, int16_t x, uint8_t layer_code) {
  const uint16_t layer_bit = uint16_t(1u << (layer_code & 0x0F));
  // Each module's bounds are read once: the test runs for every vertex of
  // a compile's copper search.
  for (uint16_t m = first_module(); m != kNoRecord;) {
    const ModuleBounds bounds = module_bounds(m);
    m = next_module(bounds);
    for (uint16_t p = bounds.pads.first(); p != kNoRecord; p = bounds.pads.next(p)) {
      const PadRecord pad = pad_at(p);
      if ((pad_layer_mask(pad) & layer_bit) == 0) continue;
      if (pad_covers_point(pad, y, x)) return p;
    }
  }
  return kNoRecord;
}

}  // namespace board
