#pragma once
// Menus of the view commands: Zoom with Select Scale, Units, Layer, Tag, Jump,
// the Find bar and Conditions. Most command bars offer Find, Jump, Layer,
// Units and Zoom, so their openers are shared here.
#include <span>

#include "shell/menu.h"
#include "shell/menu_table_builder.h"

namespace shell {

extern MenuDescriptor zoom_menu;          // "Zoom (Present Scale=000)", scale at character 20
extern MenuDescriptor select_scale_menu;  // "Select Scale"
extern MenuDescriptor units_menu;
extern MenuDescriptor layer_menu;  // 16 items; opened with item_count = number of layers
extern MenuDescriptor tag_menu;
extern MenuDescriptor jump_menu;  // hidden items 9 "X location" and 10 "Y location"
extern MenuDescriptor find_bar_menu;
extern MenuDescriptor conditions_menu;  // seven lines, hidden item 8

// Handlers that open the view menus, for the main menu and every bar.
void open_zoom_menu();
void open_units_menu();
void open_layer_menu();
void open_tag_menu();
void open_jump_menu();
void open_find_bar();
void open_conditions_menu();

std::span<const MenuTableEntry> view_menu_tables();

}  // namespace shell
