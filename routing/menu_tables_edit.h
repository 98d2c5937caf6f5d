#pragma once
// The Edit bar and list, the main menu's Delete list with the object Delete
// bar, the Delete and Routes Width lists for a track segment, and the two
// "Select Item" lists offered when several kinds of object lie at the cursor.
#include <span>

#include "shell/menu.h"
#include "shell/menu_table_builder.h"

namespace routing {

extern shell::MenuDescriptor edit_bar_menu;  // modal; Enter opens edit_list_menu
extern shell::MenuDescriptor edit_list_menu;
extern shell::MenuDescriptor delete_menu;             // main menu: Object, Block
extern shell::MenuDescriptor delete_object_bar_menu;  // modal "Delete"
extern shell::MenuDescriptor delete_route_menu;       // Segment, Track, Net, Zone
extern shell::MenuDescriptor routes_width_menu;
extern shell::MenuDescriptor edit_select_item_menu;    // Pad, Text, Route, Name
extern shell::MenuDescriptor delete_select_item_menu;  // Text, Route, Edge, Module, Zone, Block

std::span<const shell::MenuTableEntry> edit_menu_tables();

}  // namespace routing
