#pragma once
// The start-up steps after the opening screen that bring in the user's
// material: the start-up board, the current layer, the start-up macro.
#include <cstdint>

namespace shell {

// Room for the board name of the command line: seven name characters, ".",
// three extension characters and the zero.
constexpr int kCommandLineNameBytes = 13;

// The board file the command tail names (length byte, then the text): the
// first parameter as DOS splits it into an 8-character name field and a
// 3-character extension field, given as the first seven characters of the
// name, "." and the extension, without their padding (no "." without an
// extension); upper case, as DOS makes it. An empty text when the tail
// names no board (it is blank or its first parameter is a switch).
void command_line_board_name(const uint8_t* tail, char* out);

// The board named on the command line, or else the one typed at "Load
// Board? "; a board that was read is fitted into view, with none the empty
// board is drawn at scale 5. Quiet about missing files meanwhile.
void load_startup_board();
// After a board was read: its number of layers becomes the editor's, and
// Zoom Auto fits the view to it and draws it.
void show_loaded_board();
// Clamps the working layers to the board's layers, makes the highest layer
// current and shows it.
void show_current_layer();
// Runs the configured start-up macro, if one is named.
void run_startup_macro();
// The window was closed: ask "Abandon Program?".
void ask_abandon_program();

}  // namespace shell
