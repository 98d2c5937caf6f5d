/*
 * Reads and writes one free text in place through a RecordView, so the setters are const: they
 * change the buffer, not the view. The character count alone fixes the record's length, and with
 * it where the next text begins.
 */
#pragma once
// A free text placed directly on the board: 24 bytes of fields followed by
// its characters, back to back in the text buffer.
#include <cstdint>

#include "board/record_view.h"

namespace board {

constexpr uint16_t kFreeTextFieldBytes = 24;
constexpr uint8_t kFreeTextMostChars = 60;
enum FreeTextType : uint8_t { kSilkText = 0, kCopperText = 1 };

struct FreeText : RecordView {
  // The sizes start at odd offsets, 13 and 15, so the fields follow no natural alignment.
  static constexpr uint32_t kCharCount = 12, kVertical = 13, kHorizontal = 15, kRotation = 17,
                            kMirror = 18, kLayerAndType = 19, kY = 20, kX = 22, kCharacters = 24;

  uint8_t char_count() const { return byte(kCharCount); }  // 1 to 60
  // Moves no bytes: a new count shifts the place where the walk looks for the following text.
  void set_char_count(uint8_t v) const { set_byte(kCharCount, v); }
  // Five characters give 29 bytes, so the next record may start at an odd offset.
  uint16_t record_length() const { return uint16_t(kFreeTextFieldBytes + char_count()); }
  int16_t vertical_size() const { return coordinate(kVertical); }
  int16_t horizontal_size() const { return coordinate(kHorizontal); }
  void set_size(int16_t vertical, int16_t horizontal) const {
    set_coordinate(kVertical, vertical);
    set_coordinate(kHorizontal, horizontal);
  }
  uint8_t rotation() const { return byte(kRotation); }
  void set_rotation(uint8_t v) const { set_byte(kRotation, v); }
  // 1 reads normally, 0 mirrored.
  uint8_t mirror() const { return byte(kMirror); }
  void set_mirror(uint8_t v) const { set_byte(kMirror, v); }
  uint8_t layer_code() const { return uint8_t(byte(kLayerAndType) >> 4); }
  uint8_t text_type() const { return uint8_t(byte(kLayerAndType) & 0x0F); }
  void set_layer_and_type(uint8_t layer_code, uint8_t text_type) const {
    // Layer 3 with type 1 is stored as 0x31. Only the low four bits of either value are kept.
    set_byte(kLayerAndType, uint8_t((layer_code << 4) | (text_type & 0x0F)));
  }
  int16_t y() const { return coordinate(kY); }
  int16_t x() const { return coordinate(kX); }
  void set_position(int16_t y, int16_t x) const {
    set_coordinate(kY, y);
    set_coordinate(kX, x);
  }
  uint8_t* characters() const { return at(kCharacters); }
};

}  // namespace board
