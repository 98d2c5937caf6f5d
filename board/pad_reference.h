#pragma once
// Reference words as pads. A track's reference word normally holds the
// module-buffer offset of a pad record of its net, but a board written by an
// older program may hold one that names no pad any more; such a word means
// "no net" wherever a reference word is taken as a pad.
#include <cstdint>

namespace board {

// True when `offset` is the start of a pad record of the module buffer: an
// entry of the pad section of a module record the module walk reaches.
// 0, the board header and every offset inside other sections are not.
bool is_pad_reference(uint16_t offset);

}  // namespace board
