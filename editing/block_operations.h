#pragma once
// What the block commands do to the items a window selects: Move (class
// All), Copy and Get by class, and Delete > Block by class. The callers
// draw and erase the windows and redraw the board afterwards.
#include <cstdint>

#include "editing/block_windows.h"

namespace editing {

// Moves modules, tracks, zone fill and free texts inside the window, and
// the zone outlines with a point inside, by (dy, dx). Modules keep their
// own orientation and side; a track or outline with one point inside moves
// whole.
void block_move_all(const BlockWindow& window, int16_t dy, int16_t dx);

// Appends copies, moved by (dy, dx), of the items of the class inside the
// window; only the items present when the command began are examined.
// A full buffer shows the capacity message and ends that class (the items
// already copied stay); All goes on with the next class.
void block_copy(const BlockWindow& window, BlockClass item_class, int16_t dy, int16_t dx);

// Deletes the items of the class inside the window. Deleted tracks and
// fill keep their points as unconnected track points until the next
// packing.
void block_delete(const BlockWindow& window, BlockClass item_class);

}  // namespace editing
