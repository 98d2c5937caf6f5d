#pragma once
// The menus of the library editor: Library with its Pad, Name, Outline and
// Anchor menus and their one-line menus, "Quit Library" with "New Library
// Item?", and the Edit Pad menu for a pad placed on the board.
#include <span>

#include "shell/menu.h"
#include "shell/menu_table_builder.h"

namespace library {

extern shell::MenuDescriptor library_menu;
extern shell::MenuDescriptor edit_pad_menu;
extern shell::MenuDescriptor select_pad_type_menu;     // shared with board_pad_menu
extern shell::MenuDescriptor select_orientation_menu;  // of a pad; shared with board_pad_menu
extern shell::MenuDescriptor select_sides_menu;        // "Select Side(s)"; shared too
extern shell::MenuDescriptor edit_name_menu;
extern shell::MenuDescriptor name_orientation_menu;  // "Select Orientation" of a name text
extern shell::MenuDescriptor edit_outline_menu;
extern shell::MenuDescriptor outline_bar_menu;        // Enter begins a polyline
extern shell::MenuDescriptor outline_begin_bar_menu;  // while a polyline is drawn
extern shell::MenuDescriptor anchor_bar_menu;
extern shell::MenuDescriptor read_pad_bar_menu;  // these six: Enter acts at the cursor
extern shell::MenuDescriptor write_pad_bar_menu;
extern shell::MenuDescriptor erase_pad_bar_menu;
extern shell::MenuDescriptor erase_text_bar_menu;
extern shell::MenuDescriptor write_text_bar_menu;
extern shell::MenuDescriptor erase_outline_bar_menu;
extern shell::MenuDescriptor quit_library_menu;
extern shell::MenuDescriptor new_library_item_menu;  // "New Library Item?"
extern shell::MenuDescriptor board_pad_menu;         // "Edit Pad" for a placed pad

std::span<const shell::MenuTableEntry> library_menu_tables();

}  // namespace library
