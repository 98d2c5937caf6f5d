#pragma once
// The copper search of a compile: which pads the board's tracks join. Each
// group of pads joined by copper is written into the link region of the
// net buffer (pad references, then a 0 word), where it stays until the
// path list has been built from it.
#include <cstdint>

namespace netlist {

enum class CopperSearch : uint8_t {
  kDone,
  kFull,         // the groups would pass the link region's limit
  kInterrupted,  // a key was pressed between two vertices
};

// Walks the track buffer's runs. A run of two or more records, not zone
// fill and not closed on itself, starts a group unless an earlier group
// already reached it; its two end vertices go on a stack. A vertex on a pad
// (pad hit test on its layer) adds the pad. Any other vertex is followed
// into every other run whose segment passes over it on its layer (zone
// fill is no track and is not followed), whose end vertices are stacked
// unless they are already stacked or taken for this group or lie where the
// vertex lies. A vertex with nowhere to go is only a dead end: the group
// goes on with the rest of the stack. Every group that holds a pad is
// ended with a 0 word. Between vertices the keyboard is checked.
// `*end` is the end of the groups in the link region.
CopperSearch find_copper_groups(uint16_t* end);

}  // namespace netlist
