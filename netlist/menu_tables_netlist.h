#pragma once
// The Netlist menu with Net Pattern and Priority, the Ratsnest menu with its
// Pad, Module and Net bars, and the Vector menu.
#include <span>

#include "shell/menu.h"
#include "shell/menu_table_builder.h"

namespace netlist {

extern shell::MenuDescriptor netlist_menu;
extern shell::MenuDescriptor net_pattern_menu;
extern shell::MenuDescriptor priority_menu;
extern shell::MenuDescriptor ratsnest_menu;
extern shell::MenuDescriptor ratsnest_pad_bar_menu;     // modal; Enter or P draws
extern shell::MenuDescriptor ratsnest_module_bar_menu;  // modal; Enter or M draws
extern shell::MenuDescriptor ratsnest_net_bar_menu;     // modal; Enter or N draws
extern shell::MenuDescriptor vector_menu;
extern shell::MenuDescriptor vector_module_bar_menu;  // modal; Enter or M draws

std::span<const shell::MenuTableEntry> netlist_menu_tables();

}  // namespace netlist
