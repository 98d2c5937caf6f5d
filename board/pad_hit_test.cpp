#include "board/pad_hit_test.h"

#include <cstdlib>

#include "board/board_operations.h"
#include "board/board_walk.h"

namespace board {

PadHalfSizes pad_half_sizes(PadRecord pad) {
  const int16_t v = truncate_toward_zero(pad.vertical_size(), 2);
  const int16_t h = truncate_toward_zero(pad.horizontal_size(), 2);
  return (pad.orientation() & 1) ? PadHalfSizes{h, v} : PadHalfSizes{v, h};
}

bool pad_covers_point(PadRecord pad, int16_t y, int16_t x) {
  const PadHalfSizes half = pad_half_sizes(pad);
  // The offsets are 16-bit differences, as the coordinates are.
  const int32_t dy = std::abs(int32_t(wrap16_signed(y - pad.y())));
  const int32_t dx = std::abs(int32_t(wrap16_signed(x - pad.x())));
  return dy < half.y && dx < half.x;
}

bool pad_lies_under(PadRecord pad, int16_t y, int16_t x, uint8_t layer_code) {
  const uint16_t layer_bit = uint16_t(1u << (layer_code & 0x0F));
  return (pad_layer_mask(pad) & layer_bit) != 0 && pad_covers_point(pad, y, x);
}

uint16_t pad_hit_test(int16_t y, int16_t x, uint8_t layer_code) {
  // Each module's bounds are read once: the test runs for every vertex of
  // a compile's copper search.
  for (uint16_t m = first_module(); m != kNoRecord;) {
    const ModuleBounds bounds = module_bounds(m);
    m = next_module(bounds);
    for (uint16_t p = bounds.pads.first(); p != kNoRecord; p = bounds.pads.next(p))
      if (pad_lies_under(pad_at(p), y, x, layer_code)) return p;
  }
  return kNoRecord;
}

}  // namespace board
