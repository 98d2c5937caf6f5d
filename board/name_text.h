#pragma once
// A name text of a module (its name or reference, its type, ...): 24 bytes
// in the module record's name-text section.
#include <cstdint>

#include "board/record_view.h"

namespace board {

constexpr uint16_t kNameTextBytes = 24;
constexpr int kNameTextChars = 8;

struct NameText : RecordView {
  static constexpr uint32_t kText = 4, kCharCount = 12, kVertical = 13, kHorizontal = 15,
                            kOrientation = 17, kReadingSide = 18, kReserved = 19, kY = 20,
                            kX = 22;

  // 8 characters, space padded; drawn up to the first space.
  uint8_t* text() const { return at(kText); }
  uint8_t char_count() const { return byte(kCharCount); }  // always 8
  void set_char_count(uint8_t v) const { set_byte(kCharCount, v); }
  int16_t vertical_size() const { return coordinate(kVertical); }      // character height
  int16_t horizontal_size() const { return coordinate(kHorizontal); }  // character width
  void set_size(int16_t vertical, int16_t horizontal) const {
    set_coordinate(kVertical, vertical);
    set_coordinate(kHorizontal, horizontal);
  }
  uint8_t orientation() const { return byte(kOrientation); }
  void set_orientation(uint8_t v) const { set_byte(kOrientation, v); }
  // 1 reads normally (component side), 0 mirrored (solder side).
  uint8_t reading_side() const { return byte(kReadingSide); }
  void set_reading_side(uint8_t v) const { set_byte(kReadingSide, v); }
  int16_t y() const { return coordinate(kY); }
  int16_t x() const { return coordinate(kX); }
  void set_position(int16_t y, int16_t x) const {
    set_coordinate(kY, y);
    set_coordinate(kX, x);
  }
};

}  // namespace board
