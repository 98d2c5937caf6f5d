#pragma once
// Circular arcs of a Gerber file as short straight segments that stay
// within one mil of the arc, in integers: the arc is cut at quarter turns
// (exact in integers), and each piece is halved until the chord lies close
// enough to the arc.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace file_import {

struct FinePoint {
  int64_t x, y;  // fine units, file axes (Y upwards)
};

// The points after `start` up to and including `end` of the arc around
// `centre`, clockwise or counter-clockwise (Y upwards); `start` equal to
// `end` is a full circle. At most kArcPointLimit points.
constexpr std::size_t kArcPointLimit = 4096;
void flatten_arc(FinePoint start, FinePoint end, FinePoint centre, bool clockwise,
                 std::vector<FinePoint>* out);

}  // namespace file_import
