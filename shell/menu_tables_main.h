#pragma once
// The two menus at the bottom of the stack: the top menu line, a bar whose
// only visible item is "Tarvo/PCB", and the main menu it opens, a list of
// sixteen commands. The top line also answers the main menu's letters itself
// (hidden items 2..17 with the main menu's handlers), so a command letter
// typed there runs the command without the main menu being shown.
#include <span>

#include "shell/menu.h"
#include "shell/menu_table_builder.h"

namespace shell {

extern MenuDescriptor top_menu_line;
extern MenuDescriptor main_menu;

std::span<const MenuTableEntry> main_menu_tables();

}  // namespace shell
