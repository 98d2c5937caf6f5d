#pragma once
// Copper of other nets near a place, for the openings a search makes in
// blocked cells (a pad's entry corridor, a joinable run's clearance). The
// grid cannot tell whose clearance blocks a cell, so before such a cell is
// opened it is tested against the copper itself: pads, tracks and vias of
// every other net, tracks of no net, and the board edge. The caller adds a
// margin for the moves that may enter the cell: half a pitch when only
// orthogonal moves may (the middle of such a move is never closer to an
// item by more), a whole pitch when diagonal ones may (a diagonal move can
// cut an item's corner by up to that much), none for a via centre.
#include <cstdint>
#include <vector>

namespace autorouter {

class ForeignCopper {
 public:
  // Collects the copper of nets other than the net of `net_pad` whose
  // clearance may reach the box [y1..y2] x [x1..x2] (board units).
  void collect(uint16_t net_pad, int32_t y1, int32_t x1, int32_t y2, int32_t x2);
  // True when a new track centre (or, with `via`, a new via centre) at
  // (y, x) on `layer` keeps its clearance plus `margin` from all collected
  // copper.
  bool clear(int32_t y, int32_t x, uint8_t layer, bool via, int32_t margin) const;

 private:
  struct Item {
    int32_t y1, x1, y2, x2;  // a segment's ends; a pad's or via's centre twice
    int32_t half_y, half_x;  // pads: half sizes; vias: radius; tracks: half width
    int32_t sum, via_sum;    // the clearance sums for a new track and a new via
    uint16_t layers;         // mask of layer codes
    bool segment;
  };
  std::vector<Item> items_;
};

// True when the pad records name the same (non-blank) net.
bool pads_share_net(uint16_t a, uint16_t b);
// True when a track with this reference word belongs to the net of `pad`.
bool track_on_net(uint16_t reference_word, uint16_t pad);

}  // namespace autorouter
