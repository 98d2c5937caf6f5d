#pragma once
// Edit > Pad on the board: the pad template takes the values of a placed
// pad, and every change made in the board's Edit Pad menu (Netname, Type,
// Vertical, Horizontal, Orientation, Sides, Drill Size) is written into
// that pad at once, the board redrawn and the board marked modified.
#include <cstdint>

namespace library {

// Picks the pad under the cursor (at its grid point when the cursor is on
// the grid) on the current layer (the pad hit test),
// copies it into the pad template and opens the board's Edit Pad menu.
// With no pad there the menu it was chosen from stays; false then.
bool edit_board_pad();
// The pad `pad_reference` into the template and the Edit Pad menu opened.
void open_board_pad_menu(uint16_t pad_reference);
// True while the board's Edit Pad menu, or one of its choices, is open on
// a picked pad.
bool board_pad_editing();
// The template's net name, type, sizes, orientation, sides and drill into
// the picked pad (its name and centre stay); the board is redrawn with the
// pad panel over it and marked modified.
void write_template_to_board_pad();

}  // namespace library
