#pragma once
// The Macro menu and its question "Erase All Macros?".
#include <span>

#include "shell/menu.h"
#include "shell/menu_table_builder.h"

namespace shell {

extern MenuDescriptor macro_menu;
extern MenuDescriptor erase_all_macros_menu;

std::span<const MenuTableEntry> macro_menu_tables();

}  // namespace shell
