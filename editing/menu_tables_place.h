#pragma once
// The Place menu, the Module menu with its one-line menus, "Clear Board?",
// and the menus of free texts and module name texts.
#include <span>

#include "shell/menu.h"
#include "shell/menu_table_builder.h"

namespace editing {

extern shell::MenuDescriptor place_menu;
extern shell::MenuDescriptor module_menu;
extern shell::MenuDescriptor module_move_bar_menu;    // Enter picks the module at the cursor
extern shell::MenuDescriptor module_place_bar_menu;   // while a module is picked
extern shell::MenuDescriptor module_load_bar_menu;    // Enter loads a module at the cursor
extern shell::MenuDescriptor module_get_bar_menu;     // Enter fetches a module by name
extern shell::MenuDescriptor module_rotate_bar_menu;  // Enter turns the module at the cursor
extern shell::MenuDescriptor module_side_bar_menu;    // Enter flips the module at the cursor
extern shell::MenuDescriptor clear_board_menu;        // "Clear Board?"
extern shell::MenuDescriptor text_bar_menu;           // "Text?", after a text is placed
extern shell::MenuDescriptor text_menu;
extern shell::MenuDescriptor text_edit_menu;       // Edit > Text
extern shell::MenuDescriptor name_menu;            // Edit > Name
extern shell::MenuDescriptor text_type_menu;       // "Text Type" for new texts
extern shell::MenuDescriptor edit_text_type_menu;  // "Text Type" for the current text

std::span<const shell::MenuTableEntry> place_menu_tables();

}  // namespace editing
