#pragma once
// Reference words as pads. A track's reference word normally holds the
// module-buffer offset of a pad record of its net, but a board written by an
// older program may hold one that names no pad any more; such a word means
// "no net" wherever a reference word is taken as a pad.
//
// The answer comes from the module walk: the module records are walked
// from the first to the one that holds the offset. Work that asks for many
// words in a row while the module records stay as they are (the redraw of
// every track with a net highlighted) holds a PadIndexScope; while one
// lives the answers come from one bit per module-buffer offset, read from
// the walk when the scope began.
#include <cstdint>

namespace board {

// True when `offset` is the start of a pad record of the module buffer: an
// entry of the pad section of a module record the module walk reaches.
// 0, the board header and every offset inside other sections are not.
bool is_pad_reference(uint16_t offset);

// The pad index of is_pad_reference for the scope's lifetime. Making one
// reads every pad record's offset from the module walk (a few microseconds
// on a full module buffer); scopes may nest, each reading the index anew.
//
// Hold one only around work that writes no module record while it lives:
// the index follows appends, removals, resets and loads made meanwhile
// (they change module end or the reordering count, and the answers then
// come from the walk again), but not section words or record lengths
// rewritten in place. Every new scope sees such edits.
class PadIndexScope {
 public:
  PadIndexScope();
  ~PadIndexScope();
  PadIndexScope(const PadIndexScope&) = delete;
  PadIndexScope& operator=(const PadIndexScope&) = delete;
};

}  // namespace board
