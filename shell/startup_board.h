#pragma once
// The start-up steps after the opening screen that bring in the user's
// material: the start-up board, the current layer, the start-up macro.

namespace shell {

// The board named on the command line, or the one typed at "Load Board? ";
// with no board the empty board is drawn at scale 5.
void load_startup_board();
// Clamps the working layers to the board's layers, makes the highest layer
// current and shows it.
void show_current_layer();
// Runs the configured start-up macro, if one is named.
void run_startup_macro();
// The window was closed: ask "Abandon Program?".
void ask_abandon_program();
// Sets the YES/NO texts of the Set menu from the settings.
void set_yes_no_texts();

}  // namespace shell
