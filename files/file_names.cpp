/*
 * Holds one process-wide current file name, which typing, copying and recalling all overwrite, and
 * three slots that keep copies of it. A slot counts as empty while its first byte is zero.
 */
#include "files/file_names.h"

#include <cstring>

#include "display/screen_services.h"
#include "shell/input.h"
#include "shell/messages.h"

namespace files {
namespace {

constexpr uint8_t kInputMark = 0x7F;
constexpr uint8_t kNameColour = 7;

}  // namespace

FileNames& file_names() {
  static FileNames names;
  return names;
}

bool read_name() {
  FileNames& f = file_names();
  const int16_t column = shell::message_state().input_column;
  int n = 0;
  screen::draw_character(column, 0, kInputMark, kNameColour, 0);
  while (n < kNameChars) {
    const uint8_t ch = uint8_t(shell::wait_key());
    if (ch == 13) break;
    if (ch == 8) {
      if (n == 0) continue;
      // The mark stands one place after the last character: with three typed, n drops to 2, offset
      // 3 is blanked and the mark moves to offset 2.
      --n;
      screen::draw_character(int16_t(column + n + 1), 0, ' ', kNameColour, 0);
      screen::draw_character(int16_t(column + n), 0, kInputMark, kNameColour, 0);
      continue;
    }
    if (ch < 0x20) continue;
    f.current[n] = char(ch);
    screen::draw_character(int16_t(column + n), 0, ch, kNameColour, 0);
    ++n;
    if (n < kNameChars) screen::draw_character(int16_t(column + n), 0, kInputMark, kNameColour, 0);
  }
  // Stored even when nothing was typed, so an empty entry clears the earlier name.
  f.current[n] = 0;
  return n != 0;
}

void set_current_name(const char* name) {
  FileNames& f = file_names();
  std::strncpy(f.current, name, kNameChars);
  // strncpy adds no zero when the name fills all 31 characters.
  f.current[kNameChars] = 0;
}

void remember_name(NameSlot slot) {
  std::memcpy(file_names().remembered[slot], file_names().current, kNameBytes);
}

bool recall_name(NameSlot slot) {
  FileNames& f = file_names();
  if (f.remembered[slot][0] == 0) return false;
  std::memcpy(f.current, f.remembered[slot], kNameBytes);
  return true;
}

}  // namespace files
