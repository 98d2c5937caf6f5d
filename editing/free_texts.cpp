/*
 * Creates, alters and deletes the text records in the board's buffers and keeps the screen in step
 * with them. Changes to an existing text go through one of two templates, one for free texts and
 * one for name texts inside modules. Each checks that the offset still starts a record of its
 * kind, then erases, changes and redraws it. The order matters because drawing is by exclusive-or:
 * a text vanishes only when drawn with the values it had on screen.
 */
#include "editing/free_texts.h"

#include <cstring>

#include "board/board_operations.h"
#include "board/board_walk.h"
#include "display/item_drawers.h"
#include "editing/text_settings.h"

namespace editing {
namespace {

constexpr uint8_t kErase = 1;

// Erases, changes and draws a free text.
template <class Change>
void change_free_text(uint16_t text, Change change) {
  // An offset that no longer starts a record, say after a deletion moved the buffer down, is
  // ignored without a message.
  if (!is_free_text(text)) return;
  display::draw_free_text(text, kErase);
  change(board::free_text_at(text));
  display::draw_free_text(text, 0);
}

template <class Change>
void change_name_text(uint16_t text, Change change) {
  // Name texts lie inside module records, so the owning module is found first and its names are
  // walked; an offset elsewhere in the module is refused.
  const uint16_t module = board::module_containing(text);
  if (module == board::kNoRecord) return;
  bool found = false;
  for (uint16_t t = board::first_name_text(module); t != board::kNoRecord && !found;
       t = board::next_name_text(module, t)) {
    found = t == text;
  }
  if (!found) return;
  display::draw_name_text(text, kErase);
  change(board::name_text_at(text));
  display::draw_name_text(text, 0);
}

}  // namespace

uint16_t create_free_text(const uint8_t* characters, uint8_t count, int16_t y, int16_t x) {
  // Checked before the copy, which would otherwise run past the characters' part of the local
  // record.
  if (count == 0 || count > board::kFreeTextMostChars) return board::kNoRecord;
  const TextSettings& s = text_settings();
  uint8_t record[board::kFreeTextFieldBytes + board::kFreeTextMostChars] = {};
  // A view over the local array: the setters fill it in place, and nothing reaches the board until
  // the append succeeds.
  const board::FreeText t{{record, 0}};
  t.set_char_count(count);
  t.set_size(int16_t(s.height), int16_t(s.width));
  t.set_rotation(s.rotation);
  t.set_mirror(s.mirror);
  t.set_layer_and_type(board::board_state().current_layer, s.type);
  t.set_position(y, x);
  std::memcpy(t.characters(), characters, count);
  if (!board::append_free_text(record)) return board::kNoRecord;
  // The append made the new record the current text, so its offset is read from there.
  const uint16_t text = board::board_state().current_text;
  display::draw_free_text(text, 0);
  return text;
}

bool is_free_text(uint16_t text) {
  for (uint16_t t = board::first_free_text(); t != board::kNoRecord; t = board::next_free_text(t))
    if (t == text) return true;
  return false;
}

void move_free_text(uint16_t text, int16_t y, int16_t x) {
  change_free_text(text, [&](board::FreeText t) { t.set_position(y, x); });
}
void rotate_free_text(uint16_t text) {
  // Quarter turns run from 0 to 3: 3 + 1 = 4, and 4 & 3 = 0.
  change_free_text(text,
                   [](board::FreeText t) { t.set_rotation(uint8_t((t.rotation() + 1) & 3)); });
}
void mirror_free_text(uint16_t text) {
  change_free_text(text, [](board::FreeText t) { t.set_mirror(t.mirror() == 1 ? 0 : 1); });
}
void set_free_text_height(uint16_t text, uint16_t height) {
  change_free_text(text,
                   [&](board::FreeText t) { t.set_size(int16_t(height), t.horizontal_size()); });
}
void set_free_text_width(uint16_t text, uint16_t width) {
  change_free_text(text, [&](board::FreeText t) { t.set_size(t.vertical_size(), int16_t(width)); });
}
void set_free_text_type(uint16_t text, uint8_t type) {
  // Layer and type are written together, so the stored layer is read and handed back.
  change_free_text(text, [&](board::FreeText t) { t.set_layer_and_type(t.layer_code(), type); });
}

bool delete_free_text(uint16_t text) {
  if (!is_free_text(text)) return false;
  // Must precede the removal, after which this offset no longer holds the text to be erased.
  display::draw_free_text(text, kErase);
  return board::remove_free_text(text);
}

void move_name_text(uint16_t text, int16_t y, int16_t x) {
  change_name_text(text, [&](board::NameText t) { t.set_position(y, x); });
}
void rotate_name_text(uint16_t text) {
  change_name_text(
      text, [](board::NameText t) { t.set_orientation(uint8_t((t.orientation() + 1) & 3)); });
}
void set_name_text_height(uint16_t text, uint16_t height) {
  change_name_text(text,
                   [&](board::NameText t) { t.set_size(int16_t(height), t.horizontal_size()); });
}
void set_name_text_width(uint16_t text, uint16_t width) {
  change_name_text(text, [&](board::NameText t) { t.set_size(t.vertical_size(), int16_t(width)); });
}

}  // namespace editing
