/*
 * Finds the text under a board point by testing boxes worked out from each text's centre, size,
 * rotation and length, not from its strokes. Both searches walk the board's records and stop at
 * the first hit, so of two overlapping texts the earlier record wins.
 */
#include "editing/text_hit_test.h"

#include "board/board_walk.h"

namespace editing {

bool text_box_contains(int16_t centre_y, int16_t centre_x, int16_t vertical, int16_t horizontal,
                       uint8_t rotation, uint16_t characters, int16_t y, int16_t x) {
  const int32_t half_height = vertical / 2;
  // Each character takes one and a half widths: width 50 and 8 characters give 75 x 8 / 2 = 300 to
  // either side of the centre. The product is widened because 255 characters can pass 16 bits.
  const int32_t half_length = (int32_t(horizontal + horizontal / 2) * characters) / 2;
  // Odd rotations read along Y, so the two half extents change places.
  const bool across = (rotation & 1) != 0;
  const int32_t half_y = across ? half_length : half_height;
  const int32_t half_x = across ? half_height : half_length;
  return centre_y - half_y <= y && y <= centre_y + half_y && centre_x - half_x <= x &&
         x <= centre_x + half_x;
}

uint16_t find_free_text_at(int16_t y, int16_t x) {
  const uint8_t layer = board::board_state().current_layer;
  for (uint16_t t = board::first_free_text(); t != board::kNoRecord; t = board::next_free_text(t)) {
    const board::FreeText text = board::free_text_at(t);
    if (text.text_type() == board::kCopperText && text.layer_code() != layer) continue;
    // Without the substitute a count of 0 would give a box of no length, nearly impossible to hit.
    const uint16_t n = text.char_count() == 0 ? board::kNameTextChars : text.char_count();
    if (text_box_contains(text.y(), text.x(), text.vertical_size(), text.horizontal_size(),
                          text.rotation(), n, y, x)) {
      return t;
    }
  }
  return board::kNoRecord;
}

uint16_t find_name_text_at(int16_t y, int16_t x) {
  for (uint16_t m = board::first_module(); m != board::kNoRecord; m = board::next_module(m)) {
    for (uint16_t t = board::first_name_text(m); t != board::kNoRecord;
         t = board::next_name_text(m, t)) {
      const board::NameText text = board::name_text_at(t);
      if (text_box_contains(text.y(), text.x(), text.vertical_size(), text.horizontal_size(),
                            text.orientation(), board::kNameTextChars, y, x)) {
        return t;
      }
    }
  }
  return board::kNoRecord;
}

}  // namespace editing
