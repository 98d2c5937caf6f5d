#pragma once
// Linking one net of the path list: the connections still to be routed
// between its copper groups, by the net's pattern.
#include <cstdint>

namespace netlist {

// Two pads are a candidate pair only when their Manhattan distance is below this.
constexpr uint32_t kCandidateDistance = 32000;

// Manhattan distance of two pads' centres, in 32 bits (coordinates anywhere
// in the 16-bit range never wrap round to a short distance).
uint32_t pad_distance(uint16_t a, uint16_t b);

enum class Linking : uint8_t {
  kDone,
  kLinkListFull,
  kScratchFull,  // a merged Tree group would pass the 1,024-word scratch area
};

// Links the net whose groups begin at path-list offset `net_start` and
// whose region (the groups, the all-ones end word and any further all-ones
// words) ends at `region_end`.
// - Tree: the closest pair of groups (first group earlier in the list;
//   ties keep the first pair found) is linked and merged, the merged group
//   (the first group's pads, then the second's) going to the end of the
//   net's groups, until no pair is a candidate; the region keeps its size,
//   its freed words becoming all-ones words.
// - Chain: from each group as the start, the chain that goes on to the
//   nearest group not yet in it (ties: the first in list order) until none
//   is left or none is a candidate; the start with the smallest total (32
//   bits, unsigned; the first on ties) is linked along its chain; a link
//   whose two pads one track already passes over is dropped again.
// - Star: the pad nearest the mean position of the net's pads is the hub;
//   every other group gets a link for its closest pair with the hub and the
//   pads after it in the hub's group.
// - Patterns 3 to 6 give no links; any other value links as a tree.
Linking link_net(uint16_t net_start, uint16_t region_end, uint8_t pattern);

}  // namespace netlist
