#pragma once
// A spatial index of the board's pads and track segments, built once per
// copper search: the board plane cut into 256-mil cells, each listing the
// pads and segments whose box (widened by the hit margins) reaches into
// it. A query tests only the candidates of the point's cell, with the same
// rules as the pad and segment hit tests, and gives the same answers: the
// first pad in board order, the segments in buffer order. A board whose
// long segments would fill the index beyond its budget is searched
// without it.
#include <cstdint>
#include <vector>

namespace netlist {

class BoardIndex {
 public:
  // Indexes the pads and the segments of the board as they are now.
  void build();

  // As board::pad_hit_test.
  uint16_t pad_at(int16_t y, int16_t x, uint8_t layer_code) const;

  // Every segment passing over (y, x) on a layer of `layer_mask`, first
  // records in increasing order, as repeated board::segment_hit_test
  // calls would find them.
  template <typename Visit>
  void for_each_segment(int16_t y, int16_t x, uint16_t layer_mask, Visit visit) const;

 private:
  struct Cells {
    std::vector<uint32_t> start;    // per cell, into entries; one more at the end
    std::vector<uint16_t> entries;  // pad references or segment indexes, increasing per cell
    bool usable = false;
  };
  static uint32_t cell_of(int32_t y, int32_t x);
  // Fills `cells` from the boxes that `boxes` hands its callback for each
  // item, in increasing item order, twice: to count, then to place. False
  // when the entries pass the budget.
  template <typename Boxes>
  static bool fill(Cells& cells, Boxes boxes);
  Cells pads_, segments_;
};

}  // namespace netlist

#include "netlist/board_index_inline.h"
