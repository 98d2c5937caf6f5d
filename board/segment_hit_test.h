#pragma once
// The track segment under a point, the query that module placement, manual
// routing, inquiry, deletion and clean-up all ask of the track buffer.
#include <cstdint>

#include "board/board_buffers.h"

namespace board {

constexpr uint16_t kNoSegment = 0xFFFF;

struct SegmentHit {
  uint16_t index;      // record i of the segment i..i+1, kNoSegment when none
  uint8_t layer_code;  // the layer of record i+1
};

// The first segment, from record `start` on, that passes over (y, x) on one
// of the layers of `layer_mask` (one bit per layer code). A segment is a
// record i followed by a joined record i+1; w is record i's width.
// - A via (both records at one position on different layers) is hit when
//   the point lies closer than w / 2 in both coordinates and either layer
//   is in the mask.
// - Otherwise record i+1's layer must be in the mask, and with
//   h = w / 2 + 1: a segment of equal Y is hit when X lies in
//   [lower X - h, upper X + h) and Y differs by less than h; one of equal
//   X likewise with the axes exchanged; any other is taken as a 45-degree
//   diagonal: the point within the longer axis's range widened by h, and
//   |dY - dX| (both ends moving the same way) or |dY + dX| (the other way)
//   below h, dY and dX being the point's offsets from record i.
SegmentHit segment_hit_test(int16_t y, int16_t x, uint16_t layer_mask, uint16_t start = 0);

// The geometry of the test above for one segment a..b and a half width h:
// whether (py, px) lies on it.
bool segment_passes_over(int16_t ay, int16_t ax, int16_t by, int16_t bx, int16_t py, int16_t px,
                         int32_t h);

// The edge and zone outline hit test: the first segment of the edge or
// zone buffer, in buffer order, passing within kOutlineHitMils of (y, x)
// (the geometry above with h fixed, no layer condition). Its first
// record's index, or kNoSegment.
constexpr int32_t kOutlineHitMils = 20;
uint16_t outline_hit_test(PointBuffer which, int16_t y, int16_t x);

// The same rule for the one segment `index`..`index`+1 (false when record
// index+1 is not joined to it): for searches that choose their own
// candidates, such as the copper search's index of the board.
bool segment_passes_over(uint16_t index, int16_t y, int16_t x, uint16_t layer_mask);

}  // namespace board
