#pragma once
// The Routing bar and its list, the bar and list while a track is drawn, the
// Inquire, Show and Highlight bars, and the route parameter menus: Set Width,
// Isolation, "Clean Up?" and "Erase All Tracks?".
#include <span>

#include "shell/menu.h"
#include "shell/menu_table_builder.h"

namespace routing {

// Items 11..15 (Find, Layer, Jump, Units, Zoom) have a single blank as their
// text on the bar and act only by their keys; the list shows them by name.
extern shell::MenuDescriptor routing_bar_menu;
extern shell::MenuDescriptor routing_list_menu;
extern shell::MenuDescriptor routing_drawing_bar_menu;  // while a track is drawn
extern shell::MenuDescriptor routing_drawing_list_menu;
extern shell::MenuDescriptor inquire_bar_menu;    // modal
extern shell::MenuDescriptor show_bar_menu;       // modal
extern shell::MenuDescriptor highlight_bar_menu;  // modal
extern shell::MenuDescriptor set_width_menu;
extern shell::MenuDescriptor isolation_menu;
extern shell::MenuDescriptor clean_up_menu;          // "Clean Up?"
extern shell::MenuDescriptor erase_all_tracks_menu;  // "Erase All Tracks?"

// Opens Set Width (with the parameter panel), offered by Routing, Auto
// Route, Routes Width and Zone.
void open_set_width();

std::span<const shell::MenuTableEntry> routing_menu_tables();

}  // namespace routing
