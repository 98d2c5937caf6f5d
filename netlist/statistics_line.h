#pragma once
// The statistics line on the two bottom rows: labels on the second-last,
// the figures of netlist_state().statistics below them on the last.
namespace netlist {

// Prints every label and every figure: counts in 5-digit fields (leading
// zeros blanked) from the column after the label's, right-aligned under
// it, in the label's colour; Length from the label's column, in whole
// inches with the inch sign, or in whole centimetres with "cm".
void show_statistics_line();

}  // namespace netlist
