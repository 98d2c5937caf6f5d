// The Edit and Delete menus.
#include "routing/menu_tables_edit.h"

#include <iterator>

#include "editing/block_commands.h"
#include "editing/menu_tables_block.h"
#include "editing/menu_tables_place.h"
#include "editing/text_commands.h"
#include "library/board_pad_editor.h"
#include "library/menu_tables_library.h"
#include "routing/menu_tables_outline.h"
#include "routing/menu_tables_routing.h"
#include "routing/object_commands.h"
#include "routing/route_editing.h"
#include "shell/menu_engine.h"
#include "shell/menu_tables_view.h"

namespace routing {

using shell::Handler;
using shell::item_keys;
using shell::ItemLayout;
using shell::kEscKey;
using shell::kListMenu;
using shell::kModalBarMenu;
using shell::leave_menu;
using shell::make_menu;
using shell::MenuItems;
using shell::open_submenu;

namespace {

// The lists and bars opened here are known only through the extern declarations in the header.
// Their definitions stand below the handler tables that hold these functions, so the declarations
// break the circle from bar to handler to list.
void edit_open_list() { open_submenu(edit_list_menu); }
void delete_object() { open_submenu(delete_object_bar_menu); }

constinit MenuItems edit_bar_items{ItemLayout::kBar, "Edit",  "Edit",  "Find",
                                   "Jump",           "Layer", "Units", "Zoom"};
constinit MenuItems edit_list_items{ItemLayout::kList, "Edit",  "Edit", "Find", "Jump",
                                    "Layer",           "Units", "Zoom"};
// Item 7 is the bar's hidden escape item.
constexpr auto edit_bar_keys = item_keys("EFJLUZ", {{kEscKey, 7}});
// The list needs a key table of its own because it has no escape item. Its handlers run from 0 to
// 6, so the bar's Esc entry for item 7 would point past their end.
constexpr auto edit_list_keys = item_keys("EFJLUZ");
// Labels, keys and handlers are tied together by position alone. Slot 0 belongs to Enter, slots 1
// to 6 follow the labels and letters, and slot 7 is reached by Esc. L is the fourth letter, so it
// gives item 4 and shell::open_layer_menu. An item added in the middle must go into all three
// tables at the same place, and the 7 given for Esc must grow with it.
constexpr Handler edit_bar_handlers[] = {
    edit_open_list,         edit_at_cursor,         shell::open_find_bar,  shell::open_jump_menu,
    shell::open_layer_menu, shell::open_units_menu, shell::open_zoom_menu, leave_menu};
// Slot 0 is null because this list is itself what the bar's Enter opens. The entry must stay, or E
// would run the handler meant for Find.
constexpr Handler edit_list_handlers[] = {nullptr,
                                          edit_at_cursor,
                                          shell::open_find_bar,
                                          shell::open_jump_menu,
                                          shell::open_layer_menu,
                                          shell::open_units_menu,
                                          shell::open_zoom_menu};

constinit MenuItems delete_items{ItemLayout::kList, "Delete", "Object", "Block"};
constexpr auto delete_keys = item_keys("OB");
// Object deletes nothing yet: it opens the modal Delete bar, where the deletion is asked for.
// Block goes straight to its command.
constexpr Handler delete_handlers[] = {nullptr, delete_object, editing::delete_block};

constinit MenuItems delete_object_items{ItemLayout::kBar, "Delete", "Delete",
                                        "Find",           "Jump",   "Zoom"};
// Four items are visible, so the hidden escape item is number 5 here, not 7 as in the Edit bar.
constexpr auto delete_object_keys = item_keys("DFJZ", {{kEscKey, 5}});
// Enter and D run the same command, which is why delete_at_cursor stands in both slot 0 and slot
// 1. leave_menu must remain last, in slot 5, to match the Esc key.
constexpr Handler delete_object_handlers[] = {delete_at_cursor,      delete_at_cursor,
                                              shell::open_find_bar,  shell::open_jump_menu,
                                              shell::open_zoom_menu, leave_menu};

constinit MenuItems delete_route_items{ItemLayout::kList, "Delete", "Segment",
                                       "Track",           "Net",    "Zone"};
constexpr auto delete_route_keys = item_keys("STNZ");
// Handlers take no argument and are not told which item was chosen, so each item has a function of
// its own. The order is that of the letters S, T, N, Z.
constexpr Handler delete_route_handlers[] = {nullptr, delete_segment, delete_track, delete_net,
                                             delete_zone};

constinit MenuItems routes_width_items{ItemLayout::kList, "Routes Width", "Segment",
                                       "Track",           "Net",          "Width"};
constexpr auto routes_width_keys = item_keys("STNW");
// Width is the odd one out: it leads to the general width setting through open_set_width, which
// the Zone menus and routing_width also use.
constexpr Handler routes_width_handlers[] = {nullptr, routes_width_segment, routes_width_track,
                                             routes_width_net, open_set_width};

constinit MenuItems edit_select_items{ItemLayout::kList, "Select Item", "Pad", "Text",
                                      "Route",           "Name"};
constexpr auto edit_select_keys = item_keys("PTRN");
constexpr Handler edit_select_handlers[] = {nullptr, edit_pad, edit_text, edit_route, edit_name};

constinit MenuItems delete_select_items{ItemLayout::kList, "Select Item", "Text", "Route", "Edge",
                                        "Module",          "Zone",        "Block"};
constexpr auto delete_select_keys = item_keys("TREMZB");
// Block, item 6, shares its handler with the Block item of the Delete list, so a change to
// editing::delete_block shows in both menus.
constexpr Handler delete_select_handlers[] = {nullptr,
                                              delete_select_text,
                                              delete_select_route,
                                              delete_select_edge,
                                              delete_select_module,
                                              delete_select_zone,
                                              editing::delete_block};

}  // namespace

// The descriptors are the only way from other files to the tables above, which are local to this
// file. constinit makes the compiler insist on constant initialization, so a descriptor is ready
// before any dynamic initialization runs.
constinit shell::MenuDescriptor edit_bar_menu =
    make_menu(kModalBarMenu, edit_bar_items, edit_bar_keys, edit_bar_handlers);
constinit shell::MenuDescriptor edit_list_menu =
    make_menu(kListMenu, edit_list_items, edit_list_keys, edit_list_handlers);
constinit shell::MenuDescriptor delete_menu =
    make_menu(kListMenu, delete_items, delete_keys, delete_handlers);
constinit shell::MenuDescriptor delete_object_bar_menu =
    make_menu(kModalBarMenu, delete_object_items, delete_object_keys, delete_object_handlers);
constinit shell::MenuDescriptor delete_route_menu =
    make_menu(kListMenu, delete_route_items, delete_route_keys, delete_route_handlers);
constinit shell::MenuDescriptor routes_width_menu =
    make_menu(kListMenu, routes_width_items, routes_width_keys, routes_width_handlers);
constinit shell::MenuDescriptor edit_select_item_menu =
    make_menu(kListMenu, edit_select_items, edit_select_keys, edit_select_handlers);
constinit shell::MenuDescriptor delete_select_item_menu =
    make_menu(kListMenu, delete_select_items, delete_select_keys, delete_select_handlers);

// Pairs each descriptor with a readable name and its handler count. The count includes slot 0 and
// the hidden escape item: 8 for the Edit bar, 7 for its list. The two menus titled "Select Item"
// are told apart by the suffix in their names.
std::span<const shell::MenuTableEntry> edit_menu_tables() {
  // The array must be static, since the returned span only points at it and would dangle if the
  // entries lived on the stack.
  static constexpr shell::MenuTableEntry tables[] = {
      {"Edit bar", &edit_bar_menu, std::size(edit_bar_handlers)},
      {"Edit list", &edit_list_menu, std::size(edit_list_handlers)},
      {"Delete", &delete_menu, std::size(delete_handlers)},
      {"Delete bar", &delete_object_bar_menu, std::size(delete_object_handlers)},
      {"Delete route", &delete_route_menu, std::size(delete_route_handlers)},
      {"Routes Width", &routes_width_menu, std::size(routes_width_handlers)},
      {"Select Item (Edit)", &edit_select_item_menu, std::size(edit_select_handlers)},
      {"Select Item (Delete)", &delete_select_item_menu, std::size(delete_select_handlers)},
  };
  return tables;
}

}  // namespace routing
