#pragma once
// The marks a search makes in the grid before it runs: the entry corridors
// of the two end pads with their source and target states, and the runs of
// the net that a route may join. Every cell they change is logged with its
// byte from before, and undoing puts those bytes back, so an attempt leaves
// the grid exactly as it found it (apart from the new track).
#include <cstdint>
#include <vector>

namespace autorouter {

class CellLog {
 public:
  // Changes the cell's byte, remembering the first byte it had.
  void write(int32_t y, int32_t x, uint8_t layer, uint8_t byte);
  // Puts every logged cell back, the latest change first, and empties the log.
  void restore();
  bool empty() const { return entries_.empty(); }

 private:
  struct Entry {
    int32_t y, x;
    uint8_t layer, before;
  };
  std::vector<Entry> entries_;
};

// Opens the entry corridor of `pad` on each of its layers in the pair and
// gives its centre cell `state` (C for the source, E for the target). Only
// cells that keep the clearances from other nets' copper are opened.
// Returns the layers marked as a mask.
uint16_t mark_end_pad(uint16_t pad, uint8_t state, CellLog* log);

// A piece of joinable copper, for finding where a route joined it.
struct JoinablePiece {
  int16_t y1, x1, y2, x2;
  uint8_t layer;
  bool via;
};

// Marks the runs a route may end on: target modes 1-3 the runs that start
// or end within one pitch of the target pad's centre; mode 4 the runs of
// the source's net. False in mode 4 when the net has no copper (nothing is
// marked then).
bool mark_extra_targets(uint8_t target_mode, uint16_t source_pad, uint16_t target_pad,
                        CellLog* log, std::vector<JoinablePiece>* pieces);

// True when a track vertex lies on the pad's centre on one of its layers.
bool track_on_pad_centre(uint16_t pad);

// The board point where a route that reached joinable cell (y, x) on
// `layer` meets the copper: the nearest point of the piece through it.
void join_point(const std::vector<JoinablePiece>& pieces, int32_t y, int32_t x, uint8_t layer,
                int16_t* py, int16_t* px);

}  // namespace autorouter
