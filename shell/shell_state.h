#pragma once
// Shell state that lives from start-up to exit.
#include <cstdint>

namespace shell {

struct ShellState {
  uint8_t edit_mode = 0;   // which interactive operation the cursor drives
  uint8_t workspace = 1;   // 1 = the board, 0 = the library editor's module
  bool plotter_driver_present = false;
  uint16_t free_system_memory = 0;  // paragraphs
  int16_t board_area[4] = {};       // x min, x max, y min, y max
  uint8_t row_height = 10;
  int16_t menu_floor = 0;
};
ShellState& shell_state();

// After start-up: the editor's first menu and the main loop. Never returns.
[[noreturn]] void run_editor();

}  // namespace shell
