#pragma once
// The pad under a point on a layer, the query that routing, inquiry, the
// netlist's copper search, zone filling and track packing all ask.
#include <cstdint>

#include "board/pad_record.h"

namespace board {

// True when (y, x) lies strictly closer than half the pad's size to its
// centre in both coordinates, the sizes exchanged for an odd orientation.
bool pad_covers_point(PadRecord pad, int16_t y, int16_t x);

// The first pad, in board order, whose centre lies strictly closer than half
// its size to (y, x) in both coordinates (the sizes exchanged for a pad of
// odd orientation) and that exists on the layer with `layer_code` (by
// pad_layer_mask). Its pad reference, or kNoRecord.
uint16_t pad_hit_test(int16_t y, int16_t x, uint8_t layer_code);

// The test for one pad on a layer (pad_covers_point on a layer of its
// pad_layer_mask), for searches that choose their own candidates.
bool pad_lies_under(PadRecord pad, int16_t y, int16_t x, uint8_t layer_code);
// Half the pad's sizes (truncated) along Y and X, exchanged for an odd
// orientation: the pad is hit strictly inside them.
struct PadHalfSizes {
  int16_t y, x;
};
PadHalfSizes pad_half_sizes(PadRecord pad);

}  // namespace board
