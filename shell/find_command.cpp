/*
 * Looks up a module by the start of a name text and remembers the hit in the view settings, so
 * that an empty answer can go on from there. The dialogue reads the key, picks the starting module
 * and runs the search; the Find bar's handler adds the jump and restores the bar.
 */
#include "shell/find_command.h"

#include <cstring>

#include "board/board_walk.h"
#include "display/screen_services.h"
#include "shell/bells.h"
#include "shell/cursor_view.h"
#include "shell/menu_engine.h"
#include "shell/messages.h"
#include "shell/prompts.h"
#include "shell/view_settings.h"

namespace shell {
namespace {

MessageRecord kFindPrompt{0, 0, 7, 0, "Find: $"};
MessageRecord kNotFound{0, 0, 14, 0, "Not Found$"};

// Clearing this bit turns 'a' (0x61) into 'A' (0x41). It also makes '{' (0x7B) equal to '['
// (0x5B).
constexpr uint8_t kCaseBit = 0x20;

bool same_letters(const uint8_t* text, const char* key, uint8_t length) {
  for (uint8_t i = 0; i < length; ++i)
    if ((text[i] & ~kCaseBit) != (uint8_t(key[i]) & ~kCaseBit)) return false;
  return true;
}

}  // namespace

FindHit search_module_name(const char* key, uint8_t length, uint16_t start_module) {
  using namespace board;
  if (length == 0 || length > kFindKeyChars) return {kNoFind, kNoFind};
  if (module_starting_at(start_module) == kNoRecord) return {kNoFind, kNoFind};
  // Only the beginning has to match, so the key R1 also finds R10 if that comes first in the
  // buffer.
  for (uint16_t m = start_module; m != kNoRecord; m = next_module(m)) {
    for (uint16_t t = first_name_text(m); t != kNoRecord; t = next_name_text(m, t)) {
      if (same_letters(name_text_at(t).text(), key, length)) return {m, t};
    }
  }
  return {kNoFind, kNoFind};
}

FindHit find_module_dialogue(const MessageRecord& prompt) {
  ViewSettings& s = view_settings();
  screen::restore_area();
  clear_top_line();
  print_message(prompt);
  // Byte 0 passes the limit in, byte 1 returns the number of characters typed, and the characters
  // start at byte 2.
  uint8_t buffer[2 + kFindKeyChars + 1] = {kFindKeyChars};
  read_line(0, uint8_t(message_length(prompt)), buffer);
  const uint8_t typed = buffer[1];

  uint16_t start = board::first_module();
  if (typed != 0) {
    std::memset(s.last_find_key, ' ', kFindKeyChars);
    std::memcpy(s.last_find_key, buffer + 2, typed);
    s.last_find_length = typed;
  } else if (s.last_find_module != kNoFind &&
             s.last_find_records == board::board_state().records_reordered) {
    // Continue after the module found last, with the key used then.
    start = board::next_module(s.last_find_module);
  } else {
    // A zero length makes the search find nothing, so an empty answer with no usable earlier find
    // ends in "Not Found".
    s.last_find_length = 0;
  }
  FindHit hit{kNoFind, kNoFind};
  // After the last module there is no start and the search is skipped. The remembered module
  // stays, so another empty answer ends the same way.
  if (start != board::kNoRecord)
    hit = search_module_name(s.last_find_key, s.last_find_length, start);
  if (hit.module == kNoFind) {
    print_message(kNotFound);
    error_beep();
    return hit;
  }
  s.last_find_module = hit.module;
  s.last_find_text = hit.text;
  // An offset is usable only while the records keep their places; a changed value here stops the
  // next empty answer from continuing at it.
  s.last_find_records = board::board_state().records_reordered;
  return hit;
}

void find_module() {
  const FindHit hit = find_module_dialogue(kFindPrompt);
  if (hit.module != kNoFind) {
    const board::ModuleHeader m = board::module_at(hit.module);
    CursorView& v = cursor_view();
    // move_cursor_to sets the view and the screen position but not the board position, so that is
    // stored here.
    v.cursor_board_y = m.anchor_y();
    v.cursor_board_x = m.anchor_x();
    move_cursor_to(m.anchor_y(), m.anchor_x());
  }
  if (MenuDescriptor* bar = menu_engine().current) bar->current_item = 1;
  clear_top_line();
  show_menu();
}

}  // namespace shell
