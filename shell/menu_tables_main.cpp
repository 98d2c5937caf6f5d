// The top menu line and the main menu.
#include "shell/menu_tables_main.h"

#include <iterator>

#include "board/board_backups.h"
#include "editing/menu_tables_block.h"
#include "editing/menu_tables_place.h"
#include "editing/module_commands.h"
#include "library/library_workspace.h"
#include "plot/plot_status.h"
#include "routing/menu_tables_edit.h"
#include "routing/manual_routing.h"
#include "routing/menu_tables_routing.h"
#include "shell/menu_engine.h"
#include "shell/menu_tables_macro.h"
#include "shell/menu_tables_quit.h"
#include "shell/menu_tables_set.h"
#include "shell/menu_tables_view.h"

namespace shell {

// Main-menu commands whose work reaches beyond opening their menu (the back-up
// and view switches on entering Place, Quit and Routing) are named here so
// their owners can extend them.
// Entering Place or Routing backs the board up first (when backups are on).
void main_place() {
  editing::enter_place();
  open_submenu(editing::place_menu);
}
// Quit and Routing take the plot window off the board.
void main_quit() {
  plot::leave_plot_mode();
  library::show_board_workspace();
  open_submenu(quit_menu);
}
void main_routing() { routing::enter_routing(); }

namespace {

void open_main_menu() { open_submenu(main_menu); }
void main_again() { again(); }
// The commands that work on the board's records show the board first; the
// view-only ones keep the library workspace when it is shown.
void main_block() {
  library::show_board_workspace();
  open_submenu(editing::block_menu);
}
void main_delete() {
  library::show_board_workspace();
  open_submenu(routing::delete_menu);
}
void main_edit() {
  library::show_board_workspace();
  open_submenu(routing::edit_bar_menu);
}
void main_find() {
  library::show_board_workspace();
  open_find_bar();
}
void main_macro() { open_submenu(macro_menu); }
void main_set() { open_submenu(set_menu); }

constinit MenuItems main_items{ItemLayout::kList,
                               "Tarvo/PCB",
                               "Again",
                               "Block",
                               "Conditions",
                               "Delete",
                               "Edit",
                               "Find",
                               "Jump",
                               "Layer",
                               "Macro",
                               "Place",
                               "Quit",
                               "Routing",
                               "Set",
                               "Tag",
                               "Units",
                               "Zoom"};
constexpr auto main_keys = item_keys("ABCDEFJLMPQRSTUZ");
constexpr Handler main_handlers[] = {
    nullptr,       main_again,     main_block,      open_conditions_menu, main_delete,   main_edit,
    main_find,     open_jump_menu, open_layer_menu, main_macro,           main_place,    main_quit,
    main_routing,  main_set,       open_tag_menu,   open_units_menu,      open_zoom_menu};

// Item 1 is the product name; items 2..17 are the main menu's items 1..16,
// hidden, on the same letters.
constinit MenuItems top_line_items{ItemLayout::kBar, "Tarvo/PCB", "Tarvo/PCB"};
constexpr auto top_line_keys = item_keys(" ", {{'A', 2},
                                               {'B', 3},
                                               {'C', 4},
                                               {'D', 5},
                                               {'E', 6},
                                               {'F', 7},
                                               {'J', 8},
                                               {'L', 9},
                                               {'M', 10},
                                               {'P', 11},
                                               {'Q', 12},
                                               {'R', 13},
                                               {'S', 14},
                                               {'T', 15},
                                               {'U', 16},
                                               {'Z', 17},
                                               {kEnterKey, 0}});
constexpr Handler top_line_handlers[] = {
    open_main_menu, open_main_menu,  main_again,    main_block,     open_conditions_menu,
    main_delete,    main_edit,       main_find,     open_jump_menu, open_layer_menu,
    main_macro,     main_place,      main_quit,     main_routing,   main_set,
    open_tag_menu,  open_units_menu, open_zoom_menu};

}  // namespace

constinit MenuDescriptor top_menu_line =
    make_menu(kBarMenu, top_line_items, top_line_keys, top_line_handlers);
constinit MenuDescriptor main_menu = make_menu(kListMenu, main_items, main_keys, main_handlers);

std::span<const MenuTableEntry> main_menu_tables() {
  static constexpr MenuTableEntry tables[] = {
      {"top menu line", &top_menu_line, std::size(top_line_handlers)},
      {"Tarvo/PCB", &main_menu, std::size(main_handlers)},
  };
  return tables;
}

}  // namespace shell
