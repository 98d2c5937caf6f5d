#pragma once
// The 8-byte point record of the edge, zone and track buffers. A record whose
// join flag is 1 is joined by a straight line to the record before it; a join
// flag of 0 starts a new run.
#include <cstdint>

#include "board/record_view.h"

namespace board {

constexpr uint16_t kPointRecordBytes = 8;

// Point kinds of the track buffer. The via codes are the Via Type choices,
// the fill codes the zone types.
enum PointKind : uint8_t {
  kTrackPoint = 0,
  kBuriedVia = 1,
  kBlindVia = 2,
  kThroughVia = 3,
  kCopperFill = 4,
  kForbiddenFill = 5,
  kNoViaFill = 6,
};

struct PointRecord : RecordView {
  static constexpr uint32_t kFlags = 0, kWidth = 1, kY = 2, kX = 4, kReference = 6;

  // Byte 0: bit 0 join flag; bits 1-3 point kind (tracks); bits 4-7 layer
  // code (tracks and zones). Edge records use bit 0 only.
  uint8_t flags() const { return byte(kFlags); }
  void set_flags(uint8_t v) const { set_byte(kFlags, v); }
  uint8_t join_flag() const { return uint8_t(byte(kFlags) & 1); }
  void set_join_flag(uint8_t v) const { set_byte(kFlags, uint8_t((byte(kFlags) & ~1) | (v & 1))); }
  uint8_t point_kind() const { return uint8_t((byte(kFlags) >> 1) & 7); }
  void set_point_kind(uint8_t v) const {
    set_byte(kFlags, uint8_t((byte(kFlags) & ~0x0E) | ((v & 7) << 1)));
  }
  uint8_t layer_code() const { return uint8_t(byte(kFlags) >> 4); }
  void set_layer_code(uint8_t v) const {
    set_byte(kFlags, uint8_t((byte(kFlags) & 0x0F) | (v << 4)));
  }
  // Track width, or via size at a via; 0 marks the record for removal.
  uint8_t width() const { return byte(kWidth); }
  void set_width(uint8_t v) const { set_byte(kWidth, v); }
  int16_t y() const { return coordinate(kY); }
  int16_t x() const { return coordinate(kX); }
  void set_position(int16_t y, int16_t x) const {
    set_coordinate(kY, y);
    set_coordinate(kX, x);
  }
  // Tracks: module-buffer offset of a pad of the track's net, 0 for none.
  // Fill records: the zone's identifier.
  uint16_t reference_word() const { return word(kReference); }
  void set_reference_word(uint16_t v) const { set_word(kReference, v); }
};

// The flags byte of a track record.
constexpr uint8_t track_flags(uint8_t join_flag, uint8_t point_kind, uint8_t layer_code) {
  return uint8_t((join_flag & 1) | ((point_kind & 7) << 1) | (layer_code << 4));
}

}  // namespace board
