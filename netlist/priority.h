#pragma once
// Priority: the link keys that order the links for One and the auto-router,
// smallest first.
#include <cstdint>

namespace netlist {

// Opening the Priority menu: every link that is not routed becomes
// unrouted and hidden (its line taken off the screen) with key 1,000; a
// routed link keeps its state and only gets the key.
void reset_links_for_priority();

// Sets the priority (0 Default, 1 Short, 2 Long) and computes every key.
// Xmin..Xmax and Ymin..Ymax are the extent of the links' pads (first and
// second coordinate), dx and dy a link's distances along them.
// - Short: with grid G, M = the larger of the extents div G, a = dx div G,
//   b = dy div G: key = smaller(a, b) x M + larger(a, b), at most 32,767.
// - Long: HX = extent X div 256 + 1, HY likewise, p = (dx div 256) x HY + dy,
//   q = (dy div 256) x HX + dx: key = HX x HY + 1000 - smaller(p, q).
// - Default: 1,000 plus the number of corner points by which the link's box
//   crosses the other links' boxes.
// Computed in 32 bits; every key fits a signed word.
void apply_priority(uint8_t priority);

}  // namespace netlist
