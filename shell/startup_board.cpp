#include "shell/startup_board.h"

#include <cstring>

#include "board/board_file.h"
#include "files/file_names.h"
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
#include "shell/view_commands.h"
#include "shell/view_settings.h"

namespace shell {
namespace {

constexpr int kFcbNameChars = 8;
constexpr int kFcbExtensionChars = 3;
constexpr int kNameCharsKept = 7;  // the eighth character of the name field is lost
constexpr uint16_t kStartupScale = 5;

char ascii_upper(uint8_t c) { return char(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c); }

// Characters that end a name or an extension in the file-control-block
// split of the command line.
bool ends_fcb_field(uint8_t c) {
  if (c <= ' ') return true;
  for (const char* t = ".\"/\\[]:|<>+=;,"; *t != 0; ++t)
    if (c == uint8_t(*t)) return true;
  return false;
}

}  // namespace

void command_line_board_name(const uint8_t* tail, char* out) {
  out[0] = 0;
  const int end = 1 + tail[0];
  int at = 1;
  while (at < end && (tail[at] == ' ' || tail[at] == '\t')) ++at;
  if (at >= end || tail[at] == '/') return;          // no parameter, or a switch
  if (at + 1 < end && tail[at + 1] == ':') at += 2;  // a drive, not part of the name
  // The name field and the extension field, padded with spaces, as DOS
  // splits the first parameter into the program's file control block.
  char name[kFcbNameChars], extension[kFcbExtensionChars];
  std::memset(name, ' ', sizeof name);
  std::memset(extension, ' ', sizeof extension);
  for (int n = 0; at < end && !ends_fcb_field(tail[at]); ++at)
    if (n < kFcbNameChars) name[n++] = ascii_upper(tail[at]);
  if (at < end && tail[at] == '.') {
    ++at;
    for (int n = 0; at < end && !ends_fcb_field(tail[at]); ++at)
      if (n < kFcbExtensionChars) extension[n++] = ascii_upper(tail[at]);
  }
  if (name[0] == ' ') return;
  int length = kNameCharsKept;
  while (length > 0 && name[length - 1] == ' ') --length;
  std::memcpy(out, name, size_t(length));
  int ext = kFcbExtensionChars;
  while (ext > 0 && extension[ext - 1] == ' ') --ext;
  if (ext > 0) {
    out[length++] = '.';
    std::memcpy(out + length, extension, size_t(ext));
    length += ext;
  }
  out[length] = 0;
}

void show_loaded_board() {
  set_layer_count(uint8_t(board::board_state().layer_count_code + 1));
  zoom_auto_view();
}

void load_startup_board() {
  files::file_names().startup_quiet = true;
  read_startup_macro_file();
  char name[kCommandLineNameBytes];
  command_line_board_name(dos::command_tail(), name);
  board::BoardLoad loaded = board::BoardLoad::kUnchanged;
  if (name[0] != 0) loaded = board::load_board_named(name);
  // A board that was read, or a file that was no board file (the board is
  // then empty), needs no prompt; a missing or unreadable one does.
  if (loaded != board::BoardLoad::kLoaded) loaded = board::load_board();
  if (loaded == board::BoardLoad::kLoaded) {
    show_loaded_board();
  } else {
    CursorView& v = cursor_view();
    v.scale = kStartupScale;
    compute_macro_step();
    display::redraw();
  }
  files::file_names().startup_quiet = false;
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
  set_current_layer(uint8_t(v.layer_count - 1));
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
