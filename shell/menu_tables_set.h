#pragma once
// The Set menu and its sub-menus: the yes/no settings, back-ups, colours,
// readout frame, grid, number of layers, via type and working layers.
#include <span>

#include "shell/menu.h"
#include "shell/menu_table_builder.h"

namespace shell {

// Items Autopan, Back Up, Error Bell and X on Grid carry a "YES"/"NO " field
// at character 14 of their text, as do the three items of Select Via Type.
constexpr int kYesNoFieldAt = 14;

extern MenuDescriptor set_menu;
extern MenuDescriptor pan_at_screen_edge_menu;   // "Pan at screen edge?"
extern MenuDescriptor auto_back_up_menu;         // "Auto Back Up?"
extern MenuDescriptor number_of_backups_menu;    // "Number of Backups?"
extern MenuDescriptor color_item_menu;           // "Item"
extern MenuDescriptor color_module_menu;         // "Module": the pad, outline and text colours
extern MenuDescriptor color_layer_menu;          // "Layer": 16 items, opened with the layer count
extern MenuDescriptor color_via_menu;            // "Via"
extern MenuDescriptor color_menu;                // "Color": the 16 colour names
extern MenuDescriptor error_bell_menu;           // "Error Bell"
extern MenuDescriptor frame_bar_menu;            // "Frame"
extern MenuDescriptor grid_size_menu;            // "Grid Size 000.00 mm / 00.000 \""
extern MenuDescriptor number_of_layers_menu;     // "Number of Layers (000)", digits at 18
extern MenuDescriptor select_via_type_menu;      // "Select Via Type"
extern MenuDescriptor first_active_layer_menu;   // "First Active Layer (000)", digits at 20
extern MenuDescriptor second_active_layer_menu;  // "Second Active Layer (000)", digits at 21
extern MenuDescriptor cursor_on_grid_menu;       // "Cursor on grid?"

// Opens "First Active Layer (000)": the working-layers command, also offered
// by the Routing bar and the Auto Route menu.
void open_working_layers();

std::span<const MenuTableEntry> set_menu_tables();

}  // namespace shell
