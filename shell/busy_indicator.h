#pragma once
// The busy indicator: a list with an empty title and the single item
// "Working", open while a long operation (Compile, Clean Up) runs.
#include <span>

#include "shell/menu.h"
#include "shell/menu_table_builder.h"

namespace shell {

extern MenuDescriptor busy_indicator_menu;

// Called by the long operation's handler, around its work.
void open_busy_indicator();
void close_busy_indicator();

std::span<const MenuTableEntry> busy_indicator_tables();

}  // namespace shell
