/*
 * The menu commands for capturing, deleting, listing, reading and writing macros, working on the
 * one buffer in macro_state(), where definitions follow one another and `end` marks the used
 * length. Commands that change the buffer close a running capture first. The key dialogues set
 * kMacroDialogue while they wait for keys, and each way out has to leave that state again.
 */
#include "shell/macro_commands.h"

#include <cstring>

#include "files/file_services.h"
#include "config/configuration_area.h"
#include "display/board_redraw.h"
#include "display/screen_services.h"
#include "platform/bios.h"
#include "platform/dos.h"
#include "shell/bells.h"
#include "shell/input.h"
#include "shell/macros.h"
#include "shell/menu_engine.h"
#include "shell/messages.h"

namespace shell {
namespace {

constexpr uint8_t kEnterCharacter = 13;
constexpr int kKeyNameFieldChars = 16;  // the longest key name, padded

MessageRecord kCaptureQuestion{0, 0, 5, 0, "Capture Macro?          $"};
MessageRecord kDeleteQuestion{0, 0, 5, 0, "Delete Macro?           $"};
MessageRecord kChosenKeyName{0, 15, 5, 0, "$"};
MessageRecord kCannotBeDefined{-1, 1, 14, 0, "Key Can Not Be Defined as Macro $"};
MessageRecord kMacroBufferFull{-1, 1, 14, 0, "Macro Buffer Full! $"};
MessageRecord kWritePrompt{0, 0, 7, 0, "Write Macro File? $"};
MessageRecord kReadPrompt{0, 0, 7, 0, "Read Macro File? $"};
const char kContinuePrompt[] = "\r\nType Any Key to Continue ... $";

// Shows `name` beside the question, blank-padded so that a shorter name
// covers a longer one shown before.
void show_chosen_key(const char* name) {
  // A five-letter name is followed by eleven blanks and the closing '$' at index 16; a name longer
  // than the field moves the '$' behind itself.
  const size_t n = std::strlen(name);
  std::memset(kChosenKeyName.text, ' ', kKeyNameFieldChars);
  std::memcpy(kChosenKeyName.text, name, n);
  kChosenKeyName.text[n > kKeyNameFieldChars ? n : kKeyNameFieldChars] = '$';
  print_message(kChosenKeyName);
}

// Only the character byte counts, so the left mouse button, which arrives as 0x1C0D, confirms too.
bool is_enter(uint16_t key) { return uint8_t(key) == kEnterCharacter; }

// The end of a macro dialogue: idle, the lines cleared, the list back.
void end_dialogue() {
  macro_state().state = kMacroIdle;
  clear_top_line();
  clear_message_lines();
  show_menu();
}

// Reads the open file into the buffer when it is shorter than the buffer,
// then closes it. False, the buffer as it was, when it is too large or the
// read fails.
bool load_open_file() {
  const uint32_t size = files::open_file_size();
  // A file exactly as long as the buffer is refused as well.
  if (size >= kMacroBufferBytes) {
    files::close();
    return false;
  }
  static uint8_t incoming[kMacroBufferBytes];
  // Read into a separate array, so that a failed read leaves the present macros untouched.
  const bool read = files::read(incoming, uint16_t(size));
  files::close();
  if (!read) return false;
  MacroState& m = macro_state();
  // Closed only once the new contents are certain, and before they replace the buffer the capture
  // writes to.
  end_capture();
  std::memcpy(m.buffer, incoming, size);
  m.end = uint16_t(size);
  m.position = 0;
  return true;
}

}  // namespace

void capture_macro() {
  // A capture still running is closed first, so that it keeps its end mark.
  end_capture();
  MacroState& m = macro_state();
  const char* name = nullptr;
  for (;;) {
    m.state = kMacroDialogue;
    hide_menu();
    clear_message_lines();
    print_message(kCaptureQuestion);
    name = extended_key_name(wait_key());
    MacroDefinition existing;
    // A key that already has a macro is refused like a key without a name; its macro has to be
    // deleted first.
    if (name == nullptr || find_definition(name, &existing)) {
      m.state = kMacroIdle;
      error_beep();
      print_message(kCannotBeDefined);
      end_dialogue();
      leave_menu();
      return;
    }
    show_chosen_key(name);
    // Any other key only rejects the choice: after F1 and then F2 the question is asked afresh,
    // and F2 has not been chosen.
    if (is_enter(wait_key())) break;
  }
  if (!begin_capture(name)) {
    m.state = kMacroIdle;
    print_message(kMacroBufferFull);
    error_beep();
    end_dialogue();
    leave_menu();
    return;
  }
  // end_dialogue is not used on this path, because it would set the state to idle and end the
  // capture just begun.
  clear_top_line();
  show_menu();
  leave_menu();
}

void delete_macro() {
  end_capture();
  MacroState& m = macro_state();
  m.state = kMacroDialogue;
  hide_menu();
  for (;;) {
    print_message(kDeleteQuestion);
    const char* name = extended_key_name(wait_key());
    // A key without an extended name leaves the dialogue with nothing deleted.
    if (name == nullptr) break;
    show_chosen_key(name);
    if (!is_enter(wait_key())) continue;
    MacroDefinition d;
    if (find_definition(name, &d)) {
      // With 100 bytes used and the definition at 20 to 50, bytes 50 to 99 move down to 20 and
      // `end` becomes 70. The ranges can overlap, hence memmove.
      std::memmove(m.buffer + d.start, m.buffer + d.end, size_t(m.end - d.end));
      m.end = uint16_t(m.end - (d.end - d.start));
    }
    break;
  }
  end_dialogue();
}

void erase_all_macros() {
  end_capture();
  MacroState& m = macro_state();
  // Only the used length is reset; the old bytes stay but no longer count.
  m.end = 0;
  m.position = 0;
  leave_menu();
}

void list_macros() {
  screen::close_graphics();
  bios::set_video_mode(bios::kTextMode);
  const MacroState& m = macro_state();
  MacroDefinition d;
  // Each search starts where the previous definition ended, until none is left.
  for (uint16_t at = 0; next_definition(at, &d); at = d.end) {
    // Room for the line break, a name as long as the whole buffer, and the '$' that ends a DOS
    // string.
    char line[2 + kMacroBufferBytes + 1];
    line[0] = '\r';
    line[1] = '\n';
    std::memcpy(line + 2, m.buffer + d.start, d.name_length);
    line[2 + d.name_length] = '$';
    dos::print_string(line);
  }
  dos::print_string(kContinuePrompt);
  wait_key();
  // Graphics must be back before the board and menu are drawn; the capture marker is then put back
  // separately.
  screen::init_graphics();
  display::redraw();
  redraw_current_menu();
  if (macro_capturing()) show_macro_marker();
}

void read_macro_file() {
  hide_menu();
  clear_message_lines();
  print_message(kReadPrompt);
  // load_open_file closes the file on success and on failure, so nothing is left to close here.
  if (files::open_with_prompt() != files::kSucceeded || !load_open_file()) error_beep();
  show_menu();
  clear_message_lines();
}

void write_macro_file() {
  hide_menu();
  clear_message_lines();
  print_message(kWritePrompt);
  const MacroState& m = macro_state();
  if (files::create_with_prompt(m.end) == files::kSucceeded) {
    // Only the used bytes are written, with no header, which is the form load_open_file reads
    // back.
    files::write(m.buffer, m.end);
    files::close();
  }
  show_menu();
}

void read_startup_macro_file() {
  uint8_t* area = config::configuration_area();
  if (area == nullptr) return;
  char name[config::kStartupMacroFile.width + 1];
  config::ConfigurationArea(area).copy_text(config::kStartupMacroFile, name);
  // No configured name is a normal start and stays silent; a named file that cannot be opened or
  // loaded beeps.
  if (name[0] == 0) return;
  if (!files::open_named(name) || !load_open_file()) error_beep();
}

}  // namespace shell
