#pragma once
// The Block menu, the one-line menus of the block window (Window, Begin,
// Place Window with its "Select" list) and the class menus of Move, Copy,
// Get and Delete > Block.
#include <span>

#include "shell/menu.h"
#include "shell/menu_table_builder.h"

namespace editing {

extern shell::MenuDescriptor block_menu;
extern shell::MenuDescriptor block_window_bar_menu;  // Enter or Begin starts the rectangle
extern shell::MenuDescriptor block_begin_bar_menu;   // Enter or End completes it
extern shell::MenuDescriptor block_move_menu;        // class: All
extern shell::MenuDescriptor block_copy_menu;        // class: Modules, Tracks, tExt, Zone, All
extern shell::MenuDescriptor block_get_menu;
extern shell::MenuDescriptor block_delete_menu;
extern shell::MenuDescriptor block_place_window_bar_menu;  // Enter opens block_select_menu
extern shell::MenuDescriptor block_select_menu;            // "Select": Place

std::span<const shell::MenuTableEntry> block_menu_tables();

}  // namespace editing
