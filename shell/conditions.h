#pragma once
// The Conditions list: the free space of the board's buffers, of the macro
// buffer and of DOS memory, and the grid; and the grid texts it shares with
// the Grid Size menu.
namespace shell {

// Writes the seven lines of "Conditions" from the current fill states.
void fill_conditions_lines();
// Writes the grid, in millimetres and in inches, into the Grid Size title
// and the grid line of Conditions.
void update_grid_texts();

}  // namespace shell
