#include "shell/startup_board.h"

#include <cstring>

#include "board/file_names.h"
#include "config/configuration_area.h"
#include "display/board_redraw.h"
#include "platform/dos.h"
#include "platform/key_names.h"
#include "shell/bells.h"
#include "shell/cursor_view.h"
#include "shell/macro_commands.h"
#include "shell/macros.h"
#include "shell/menu_engine.h"
#include "shell/menu_tables_quit.h"
#include "shell/messages.h"
#include "shell/readout.h"

namespace shell {
namespace {

MessageRecord kLoadBoardPrompt{0, 0, 7, 0, "Load Board? $"};

// The first word of the command tail, or an empty text when the tail names
// no board (it is blank or begins with a slash).
void command_line_board(char* out, int size) {
  const uint8_t* tail = dos::command_tail();
  int at = 1;
  const int end = 1 + tail[0];
  while (at < end && tail[at] == ' ') ++at;
  int n = 0;
  if (at < end && tail[at] != '/') {
    while (at < end && tail[at] != ' ' && tail[at] != '/' && tail[at] != 13 && n < size - 1)
      out[n++] = char(tail[at++]);
  }
  out[n] = 0;
}

}  // namespace

void load_startup_board() {
  board::file_names().startup_quiet = true;
  read_startup_macro_file();
  char name[board::kNameBytes];
  command_line_board(name, sizeof name);
  bool loaded = false;
  if (name[0] != 0) {
    board::set_current_name(name);
    // Board files are read by the board file code; until a board was
    // read the name is kept as the board's name.
    board::remember_name(board::kBoardSlot);
    error_beep();
  }
  if (!loaded) {
    print_message(kLoadBoardPrompt);
    if (board::read_name()) {
      board::remember_name(board::kBoardSlot);
    }
    error_beep();
    CursorView& v = cursor_view();
    v.scale = 5;
    compute_macro_step();
    display::redraw();
  }
  board::file_names().startup_quiet = false;
}

void show_current_layer() {
  CursorView& v = cursor_view();
  uint8_t* area = config::configuration_area();
  if (area != nullptr) {
    const uint8_t highest = uint8_t(v.layer_count - 1);
    uint8_t* working = area + config::kWorkingLayers.offset;
    if (working[0] > highest) working[0] = 0;
    if (working[1] > highest) working[1] = highest;
  }
  v.current_layer = uint8_t(v.layer_count - 1);
  show_layer_readout();
}

void run_startup_macro() {
  uint8_t* area = config::configuration_area();
  if (area == nullptr) return;
  char name[config::kStartupMacroName.width + 1];
  config::ConfigurationArea(area).copy_text(config::kStartupMacroName, name);
  if (name[0] == 0) return;
  char braced[sizeof name + 2];
  braced[0] = '{';
  std::strcpy(braced + 1, name);
  std::strcat(braced, "}");
  const uint16_t code = keys::code_for_name(braced);
  if (code != 0) type_key(code);
}

void ask_abandon_program() {
  // A second close while the question is open leaves it as it is.
  if (menu_engine().current != &abandon_program_menu) open_submenu(abandon_program_menu);
}

}  // namespace shell
