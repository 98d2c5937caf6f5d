#pragma once
// The passes of a plot: which board objects belong to the chosen item and
// which primitive draws each of them.
#include <cstdint>

namespace plot {

// Layer codes a via reaches: lower..upper of its two layer codes, by kind
// (through: every layer; buried: lower..upper; blind: 0..upper when
// T - upper >= lower, otherwise lower..T, T the component-side layer). False
// for a record that is no via.
bool via_layer_range(uint8_t point_kind, uint8_t layer_a, uint8_t layer_b, uint8_t* from,
                     uint8_t* to);

void plot_layer_pass();
void plot_silk_screen_pass();
void plot_solder_mask_pass();
void plot_drill_template_pass();
void plot_board_edge_pass();

// What the item setting names: its passes, and the board edge (every item
// but the drill template, whose output holds the holes alone).
void plot_item();

}  // namespace plot
