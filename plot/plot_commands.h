#pragma once
// The commands of the Plot menus. Each is a handler of its item (the tables
// are in menu_tables_plot.cpp) and works on the plot settings.
namespace plot {

// Quit > Plot: the serial settings from the saved port settings, the paper
// size and the driver name (photo-plotter mode for a name beginning with
// "G"), the paper extents, the status panel, plot mode on, the Plot list.
void open_plot_menu();

// Item to Plot > Layer and Drill Template > Layers: the lists with as many
// items as the board has layers (layer pairs).
void open_plot_layer_list();
void open_drill_layers_list();

void plot_scale_select();
void plot_window_place();
void plot_window_rotate();
void paper_size_select();
void plot_layer_select();
void plot_board_select();
void plot_mode_select();
void silk_side_component();
void silk_side_solder();
void silk_content_select();
void solder_mask_guard();
void solder_mask_side();
void drill_type_select();
void drill_layers_select();
void drill_pads_diameter();
void drill_via_diameter();
void pen_select();
void destination_serial();
void destination_parallel();
void destination_disk();
void serial_channel_select();
void baud_rate_select();
void parity_select();
void word_length_select();
void stop_bits_select();
void parallel_channel_select();

// Quit > Report > Gerber Tool.
void report_gerber_tool();

}  // namespace plot
