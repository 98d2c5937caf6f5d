#pragma once
// The commands of the library editor's menus (menu_tables_library.cpp).
// Each is a handler without arguments, run while its menu is current.
//
// Settings chosen in the Edit Pad list (Pad Refer., Netname, Vertical,
// Horizontal, Drill Size) keep that list open, and the choices of Select
// Pad Type, Select Orientation and Select Side(s) go back to it, so that
// several settings can be made in a row; Edit Name's settings return to the
// Edit Name list. Read, Write and Erase stay in their one-line menus for
// the next Enter. In the Edit Pad menu of a pad on the board every change
// is written into that pad at once (board_pad_editor.h).

namespace library {

// Edit Pad and its choices.
void pad_read();   // Enter in Read Pad: the pad under the cursor into the template
void pad_write();  // Enter in Write Pad: a pad from the template at the cursor
void pad_erase();  // Enter in Erase Pad: the pad under the cursor removed
void pad_reference();
void pad_netname();
void pad_vertical();
void pad_horizontal();
void pad_drill_size();
void pad_type_select();         // an item of Select Pad Type
void pad_orientation_select();  // an item of Select Orientation
void pad_sides_select();        // an item of Select Side(s)

// Edit Name and its choices.
void name_write();   // Enter in Write Text
void name_delete();  // Enter in Erase Text
void name_enter();
void name_vertical();
void name_horizontal();
void name_orientation_select();  // an item of the name's Select Orientation

// Edit Outline and its one-line menus.
void outline_begin();  // Enter or "Begin" in the Outline and Begin menus
void outline_new();
void outline_end();
void outline_erase();  // Enter in Erase Outline

// Anchor.
void anchor_place();  // Enter or "Place" in the Anchor menu

// Opening the Pad and Name menus also picks the status panel shown.
void library_pad();
void library_name();

}  // namespace library
