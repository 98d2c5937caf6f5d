// The Edge and Zone menus.
#include "routing/menu_tables_outline.h"

#include <iterator>

#include "routing/menu_tables_routing.h"
#include "routing/outline_drawing.h"
#include "shell/menu_engine.h"
#include "shell/menu_tables_view.h"

namespace routing {

using shell::Handler;
using shell::item_keys;
using shell::ItemLayout;
using shell::kBarMenu;
using shell::kListMenu;
using shell::leave_menu;
using shell::make_menu;
using shell::MenuItems;
using shell::open_submenu;

namespace {

// Enter in the Edge bar comes here. The list is opened as a submenu of the bar and repeats the
// bar's items.
void edge_open_list() { open_submenu(edge_list_menu); }
void zone_open_list() { open_submenu(zone_list_menu); }
// Seed from the list stays in the list: the fill's redraw goes on under it
// and the list is drawn again over the new picture.
void zone_seed_in_list() {
  // The hide and show calls must stay a pair around the fill. Nothing here looks at how zone_seed
  // ended, so the list comes back even when no fill was made. The Zone bar has no list to protect
  // and calls zone_seed directly.
  shell::hide_menu();
  zone_seed();
  shell::show_menu();
}
// The type is chosen in a bar of its own; this step only opens it and changes no setting.
void zone_type() { open_submenu(type_zone_menu); }

constinit MenuItems edge_bar_items{ItemLayout::kBar, "Edge",  "Begin", "Find",
                                   "Jump",           "Units", "Zoom"};
constinit MenuItems edge_list_items{ItemLayout::kList, "Edge", "Begin", "Find", "Jump",
                                    "Units",           "Zoom"};
// One key table serves both the bar and the list, because their items stand in the same order and
// neither has a hidden escape item. Reordering one of them means reordering the other. J is the
// third letter, so it gives item 3, Jump, in both.
constexpr auto edge_keys = item_keys("BFJUZ");
// Slot 0 opens the list and slots 1 to 5 follow the letters B, F, J, U, Z. There is no Layer item
// here, so Units and Zoom are items 4 and 5, not 5 and 6 as in the Edit menus.
constexpr Handler edge_bar_handlers[] = {edge_open_list,         edge_begin,
                                         shell::open_find_bar,   shell::open_jump_menu,
                                         shell::open_units_menu, shell::open_zoom_menu};
// Same order as the bar with a null in slot 0, as the list has no further list to open.
constexpr Handler edge_list_handlers[] = {nullptr,
                                          edge_begin,
                                          shell::open_find_bar,
                                          shell::open_jump_menu,
                                          shell::open_units_menu,
                                          shell::open_zoom_menu};

// Enter while an outline is drawn fixes the vertex, as Begin does.
constinit MenuItems edge_drawing_items{ItemLayout::kBar, "Begin", "Begin", "New", "End",
                                       "Find",           "Jump",  "Units", "Zoom"};
constinit MenuItems zone_drawing_items{ItemLayout::kBar, "Begin", "Begin", "New", "End",
                                       "Find",           "Jump",  "Units", "Zoom"};
// Shared by the edge and zone drawing bars, whose labels are the same. New comes before End here,
// while the routing drawing bar has End before New; the table of the same name in that file is a
// separate one.
constexpr auto drawing_keys = item_keys("BNEFJUZ");
// edge_begin fills both slot 0 and slot 1. Enter therefore never opens a list from this bar, and
// there is no drawing list for outlines.
constexpr Handler edge_drawing_handlers[] = {edge_begin,
                                             edge_begin,
                                             edge_new,
                                             edge_end,
                                             shell::open_find_bar,
                                             shell::open_jump_menu,
                                             shell::open_units_menu,
                                             shell::open_zoom_menu};
// Differs from the edge table only in the first four slots. Seed, Type, Width and Layer are not
// offered while a zone outline is drawn.
constexpr Handler zone_drawing_handlers[] = {zone_begin,
                                             zone_begin,
                                             zone_new,
                                             zone_end,
                                             shell::open_find_bar,
                                             shell::open_jump_menu,
                                             shell::open_units_menu,
                                             shell::open_zoom_menu};

constinit MenuItems zone_bar_items{ItemLayout::kBar, "Zone",  "Begin", "Seed",  "Type", "Width",
                                   "Find",           "Layer", "Jump",  "Units", "Zoom"};
constinit MenuItems zone_list_items{
    ItemLayout::kList, "Zone", "Begin", "Seed", "Type", "Width", "Find",
    "Layer",           "Jump", "Units", "Zoom"};
// Nine letters for items 1 to 9, used by the bar and the list alike. Layer stands before Jump
// here, the reverse of the Edit menus, so handlers cannot be copied from there without reordering:
// L must give item 6 and J item 7.
constexpr auto zone_keys = item_keys("BSTWFLJUZ");
// Ten slots: Enter, then the nine items. Only slots 0 and 2 differ from the list's table, for
// opening the list and for Seed.
constexpr Handler zone_bar_handlers[] = {zone_open_list,
                                         zone_begin,
                                         zone_seed,
                                         zone_type,
                                         open_set_width,
                                         shell::open_find_bar,
                                         shell::open_layer_menu,
                                         shell::open_jump_menu,
                                         shell::open_units_menu,
                                         shell::open_zoom_menu};
// Slot 2 holds the wrapped version of Seed. Putting plain zone_seed here would leave out the
// hiding and redrawing of the list.
constexpr Handler zone_list_handlers[] = {nullptr,
                                          zone_begin,
                                          zone_seed_in_list,
                                          zone_type,
                                          open_set_width,
                                          shell::open_find_bar,
                                          shell::open_layer_menu,
                                          shell::open_jump_menu,
                                          shell::open_units_menu,
                                          shell::open_zoom_menu};

constinit MenuItems type_zone_items{ItemLayout::kBar, "Type Zone", "Copper", "Forbidden", "No Via"};
constexpr auto type_zone_keys = item_keys("CFN");
// This is a bar, yet slot 0 is null: Enter has no handler of its own, unlike in the Edge and Zone
// bars. C, F and N give items 1 to 3.
constexpr Handler type_zone_handlers[] = {nullptr, zone_type_copper, zone_type_forbidden,
                                          zone_type_no_via};

constinit MenuItems edge_erase_items{ItemLayout::kBar, "Erase", "Segment", "Outline"};
constexpr auto edge_erase_keys = item_keys("SO");
// Slot 0 is null here too, so the table gives Enter no default choice between erasing one segment
// and the whole outline.
constexpr Handler edge_erase_handlers[] = {nullptr, edge_erase_segment, edge_erase_outline};

}  // namespace

// Each make_menu call ties four tables together, and the keys and handlers must belong to the same
// set of labels. The bar and list descriptors share edge_keys but not their handlers.
constinit shell::MenuDescriptor edge_bar_menu =
    make_menu(kBarMenu, edge_bar_items, edge_keys, edge_bar_handlers);
constinit shell::MenuDescriptor edge_list_menu =
    make_menu(kListMenu, edge_list_items, edge_keys, edge_list_handlers);
constinit shell::MenuDescriptor edge_drawing_bar_menu =
    make_menu(kBarMenu, edge_drawing_items, drawing_keys, edge_drawing_handlers);
constinit shell::MenuDescriptor zone_bar_menu =
    make_menu(kBarMenu, zone_bar_items, zone_keys, zone_bar_handlers);
constinit shell::MenuDescriptor zone_list_menu =
    make_menu(kListMenu, zone_list_items, zone_keys, zone_list_handlers);
// Uses the same drawing_keys as the edge drawing bar; the handlers alone decide whether B
// continues an edge or a zone.
constinit shell::MenuDescriptor zone_drawing_bar_menu =
    make_menu(kBarMenu, zone_drawing_items, drawing_keys, zone_drawing_handlers);
constinit shell::MenuDescriptor type_zone_menu =
    make_menu(kBarMenu, type_zone_items, type_zone_keys, type_zone_handlers);
constinit shell::MenuDescriptor edge_erase_menu =
    make_menu(kBarMenu, edge_erase_items, edge_erase_keys, edge_erase_handlers);

// Lists the menus of this file with their handler counts, slot 0 included: 6 for the Edge bar, 10
// for the Zone bar. std::size takes each count from the array itself, so it follows when an item
// is added. A new menu has to be entered here by hand.
std::span<const shell::MenuTableEntry> outline_menu_tables() {
  static constexpr shell::MenuTableEntry tables[] = {
      {"Edge bar", &edge_bar_menu, std::size(edge_bar_handlers)},
      {"Edge list", &edge_list_menu, std::size(edge_list_handlers)},
      {"Edge Begin bar", &edge_drawing_bar_menu, std::size(edge_drawing_handlers)},
      {"Zone bar", &zone_bar_menu, std::size(zone_bar_handlers)},
      {"Zone list", &zone_list_menu, std::size(zone_list_handlers)},
      {"Zone Begin bar", &zone_drawing_bar_menu, std::size(zone_drawing_handlers)},
      {"Type Zone", &type_zone_menu, std::size(type_zone_handlers)},
      {"Erase", &edge_erase_menu, std::size(edge_erase_handlers)},
  };
  // The span refers to the static array and stays valid after the return.
  return tables;
}

}  // namespace routing
