#pragma once
// The Plot menu and its sub-menus: scale, plot window and paper size, the
// item to plot with its choices and the Pen menu, the destination, and the
// port settings lists.
#include <span>

#include "shell/menu.h"
#include "shell/menu_table_builder.h"

namespace plot {

extern shell::MenuDescriptor plot_menu;
extern shell::MenuDescriptor plot_scale_menu;      // "Scale"
extern shell::MenuDescriptor plot_window_menu;     // "Window"
extern shell::MenuDescriptor plot_place_bar_menu;  // "Place": Enter sets the window origin
extern shell::MenuDescriptor paper_size_menu;      // "Size"
extern shell::MenuDescriptor item_to_plot_menu;    // "Item to Plot"
extern shell::MenuDescriptor plot_layer_menu;      // "Layer": 16 items, opened with the layer count
extern shell::MenuDescriptor plot_board_menu;      // "Board": Pads, Tracks, All
extern shell::MenuDescriptor plot_mode_menu;       // "Mode": Filled, Sketch
extern shell::MenuDescriptor silk_screen_menu;     // "Silk Screen": the side
extern shell::MenuDescriptor silk_component_side_menu;  // "Component Side": the silk content
extern shell::MenuDescriptor silk_solder_side_menu;     // "Solder Side": the silk content
extern shell::MenuDescriptor solder_mask_menu;          // "Solder Mask"
extern shell::MenuDescriptor drill_template_menu;       // "Drill Template"
extern shell::MenuDescriptor drill_type_menu;           // "Type": the drill symbol
extern shell::MenuDescriptor drill_layers_menu;    // "Layers": 15 pairs, opened with layers - 1
extern shell::MenuDescriptor pen_menu;             // "Pen"
extern shell::MenuDescriptor destination_menu;     // "Destination"
extern shell::MenuDescriptor serial_menu;          // "Serial": the port settings
extern shell::MenuDescriptor serial_channel_menu;  // "Channel"
extern shell::MenuDescriptor baud_rate_menu;       // "Baud Rate"
extern shell::MenuDescriptor parity_menu;          // "Parity"
extern shell::MenuDescriptor word_length_menu;     // "Word Length"
extern shell::MenuDescriptor stop_bits_menu;       // "Stop Bits"
extern shell::MenuDescriptor parallel_menu;        // "Parallel": the channel

std::span<const shell::MenuTableEntry> plot_menu_tables();

}  // namespace plot
