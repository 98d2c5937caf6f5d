#pragma once
// A rule check of our own over the board in memory: every track segment
// and via keeps its isolation from every other net's copper (tracks, vias
// and pads), measured exactly in integers: tracks as round-ended strokes of
// their width, vias as discs of their size, pads as their rectangles. A
// track's net is the net of the pad its reference word names; a track of
// reference 0 is a net of its own. Pads against pads are not checked (the
// placement is the designer's).
#include <cstdint>
#include <string>
#include <vector>

namespace test_support {

struct Isolations {
  int32_t line_line = 15, line_via = 15, via_via = 20;
};

// One line per violation: the two items and how close they are.
std::vector<std::string> check_isolations(const Isolations& isolations);

// Whether two pads are joined by copper (tracks and vias touching end to
// end or a track end lying on a pad), for "every link routed" checks.
bool pads_connected(uint16_t pad_a, uint16_t pad_b);

}  // namespace test_support
