#pragma once
// The common base of the record views: a buffer, the byte offset of one
// record in it, and field access by the field's offset in the record.
#include <cstdint>

#include "board/byte_helpers.h"

namespace board {

struct RecordView {
  uint8_t* buf;
  uint32_t off;  // byte offset of the record (the track buffer exceeds 64 KB)

  uint8_t* at(uint32_t field) const { return buf + off + field; }
  uint8_t byte(uint32_t field) const { return buf[off + field]; }
  void set_byte(uint32_t field, uint8_t v) const { buf[off + field] = v; }
  uint16_t word(uint32_t field) const { return le16(at(field)); }
  void set_word(uint32_t field, uint16_t v) const { put_le16(at(field), v); }
  int16_t coordinate(uint32_t field) const { return le16_signed(at(field)); }
  void set_coordinate(uint32_t field, int16_t v) const { put_le16_signed(at(field), v); }
};

}  // namespace board
