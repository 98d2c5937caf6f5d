/*
 * Visits the segments over a point in increasing index order, taking candidates from the point's
 * cell when the segment index is usable and scanning the buffer by repeated hit tests otherwise.
 */
#pragma once
// The template part of board_index.h.
#include "board/board_buffers.h"
#include "board/segment_hit_test.h"
#include "netlist/board_index.h"

namespace netlist {

template <typename Visit>
void BoardIndex::for_each_segment(int16_t y, int16_t x, uint16_t layer_mask, Visit visit) const {
  if (!segments_.usable) {
    for (board::SegmentHit hit = board::segment_hit_test(y, x, layer_mask, 0);
         hit.index != board::kNoSegment;
         hit = board::segment_hit_test(y, x, layer_mask, uint16_t(hit.index + 1)))
      visit(hit.index);
    return;
  }
  const uint32_t cell = cell_of(y, x);
  // The extra element at the end of start makes cell + 1 valid for the last cell too.
  for (uint32_t at = segments_.start[cell]; at < segments_.start[cell + 1]; ++at) {
    const uint16_t index = segments_.entries[at];
    if (board::segment_passes_over(index, y, x, layer_mask)) visit(index);
  }
}

}  // namespace netlist
