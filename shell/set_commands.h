#pragma once
// The Set menu's commands: the yes/no settings, automatic back-ups, colours,
// the readout's place, the grid, the number of layers, the via type and the
// working layers. The handlers are the ones the Set menu tables name.
#include <cstdint>

namespace shell {

// The grid pitches of "Grid Size", in mils.
constexpr uint16_t kGridChoices[] = {5, 10, 20, 25, 50, 100};
// Back-up counts (files minus 1) of "Number of Backups?" 1, 2, 4, 8.
constexpr uint16_t kBackUpCounts[] = {0, 1, 3, 7};

// Moves the readout to the text cell under the cursor (row = y / 10,
// column = x / 8) and redraws; a row of 0 or 1 is refused silently.
void place_readout();

// Makes `grid` mils the grid: recomputes the macro step and tells the
// auto-router when the grid grew past the grid of its last routing while
// the board has tracks.
void set_grid(uint16_t grid);

// Colour-table entry of an item of the colour lists ("Item", "Module",
// "Layer", "Via"), or -1 for the items that open a further list.
int colour_entry_of(const void* menu, uint16_t item);
// Stores `colour` in colour-table entry `entry` (and in the configuration
// area), then brings the screen up to date: the grid alone for entry 0,
// otherwise the whole board.
void set_colour(int entry, uint8_t colour);

// Handlers.
void open_set_number_of_layers();  // refused while the board has tracks
void open_set_grid();
void autopan_yes();
void autopan_no();
void back_up_yes();
void back_up_no();
void back_up_count_select();
void color_item_select();  // an item of "Item", "Module", "Layer" or "Via"
void color_item_layer();
void color_select();  // an item of "Color"
void error_bell_yes();
void error_bell_no();
void frame_place_readout();
void grid_size_select();
void number_of_layers_select();
void via_type_through();
void via_type_buried();
void via_type_blind();
void first_active_layer_select();
void second_active_layer_select();
void x_on_grid_yes();
void x_on_grid_no();

}  // namespace shell
