#pragma once
// The Auto Route menu, its Pad, Module, Net and Rip-up prompts, and Select
// Strategy.
#include <span>

#include "shell/menu.h"
#include "shell/menu_table_builder.h"

namespace autorouter {

extern shell::MenuDescriptor auto_route_menu;
extern shell::MenuDescriptor auto_route_pad_bar_menu;     // modal; Enter or P routes
extern shell::MenuDescriptor auto_route_module_bar_menu;  // modal; Enter or M routes
extern shell::MenuDescriptor auto_route_net_bar_menu;     // modal; Enter or N routes
extern shell::MenuDescriptor rip_up_bar_menu;             // modal; Enter or R rips up
extern shell::MenuDescriptor select_strategy_menu;        // items are strategies 0..5

std::span<const shell::MenuTableEntry> autoroute_menu_tables();

}  // namespace autorouter
