#pragma once
// The track segment under a point on a set of layers, the query that
// routing, inquiry, the netlist's copper search and its route clean-up, and
// the removal of a module's tracks ask. Also the runs of the track buffer:
// a record whose join flag is 0 and the records joined after it.
#include <cstdint>

namespace board {

constexpr uint16_t kNoSegment = 0xFFFF;

struct SegmentHit {
  uint16_t index = kNoSegment;  // first record of the segment, kNoSegment for none
  uint8_t layer_code = 0;       // layer of the segment's second record
};

// The first segment, from track record `start` on, that passes over (y, x)
// on a layer of `layer_mask` (bit n = layer code n). A segment is records i
// and i + 1 with i + 1 joined; w is record i's width.
// - A via (both records at one place on two layers) is hit when the point
//   lies closer than w / 2 in both coordinates and either layer is in the set.
// - Any other segment needs the layer of record i + 1 in the set; with
//   h = w / 2 + 1 a segment along one axis is hit within [low end - h,
//   high end + h) along it and closer than h across it; any other segment
//   counts as a 45-degree diagonal: the point within its longer range
//   widened by h, and the diagonal offset |d1 - d2| (both coordinates
//   growing together) or |d1 + d2| (one falling) below h, d1 and d2 being
//   the point's offsets from record i.
// Computed in 32 bits, so segments near the ends of the 16-bit range do
// not wrap round to the far side.
SegmentHit segment_hit_test(int16_t y, int16_t x, uint16_t layer_mask, uint16_t start = 0);

// The first and last record of the run that holds track record `index`.
uint16_t run_start(uint16_t index);
uint16_t run_end(uint16_t index);

}  // namespace board
