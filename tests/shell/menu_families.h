/*
 * Pairs each family's name with the function that returns its tables, so a caller loops over the
 * list and calls each function in turn. The fixture copies and restores just the menus it reaches
 * this way, so edits to a menu left out of the list would carry over from one test to the next.
 */
#pragma once
// Every family of menu tables of the editor, for the checks that walk all
// menus and for the editor fixture, which puts them back as loaded.
#include <span>

#include "autorouter/menu_tables_autoroute.h"
#include "editing/menu_tables_block.h"
#include "editing/menu_tables_place.h"
#include "library/menu_tables_library.h"
#include "netlist/menu_tables_netlist.h"
#include "plot/menu_tables_plot.h"
#include "routing/menu_tables_edit.h"
#include "routing/menu_tables_outline.h"
#include "routing/menu_tables_routing.h"
#include "shell/busy_indicator.h"
#include "shell/menu_table_builder.h"
#include "shell/menu_tables_macro.h"
#include "shell/menu_tables_main.h"
#include "shell/menu_tables_quit.h"
#include "shell/menu_tables_set.h"
#include "shell/menu_tables_view.h"

namespace test_support {

// Holds a function pointer rather than the span itself, so the list can be constexpr and a
// family's tables are fetched when a caller asks for them.
struct MenuFamily {
  const char* name;
  std::span<const shell::MenuTableEntry> (*tables)();
};

inline constexpr MenuFamily kMenuFamilies[] = {
    {"main", shell::main_menu_tables},         {"view", shell::view_menu_tables},
    {"set", shell::set_menu_tables},           {"macro", shell::macro_menu_tables},
    {"quit", shell::quit_menu_tables},         {"busy", shell::busy_indicator_tables},
    {"block", editing::block_menu_tables},     {"place", editing::place_menu_tables},
    {"routing", routing::routing_menu_tables}, {"edit", routing::edit_menu_tables},
    {"outline", routing::outline_menu_tables}, {"library", library::library_menu_tables},
    {"netlist", netlist::netlist_menu_tables}, {"autoroute", autorouter::autoroute_menu_tables},
    {"plot", plot::plot_menu_tables},
};

}  // namespace test_support
