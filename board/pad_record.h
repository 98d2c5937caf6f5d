#pragma once
// A pad record: 24 bytes in the module record's pad section. A pad is named
// everywhere by the module-buffer offset of its record, the pad reference.
#include <cstdint>

#include "board/record_view.h"

namespace board {

constexpr uint16_t kPadRecordBytes = 24;
constexpr int kPadNameChars = 4;
constexpr int kNetNameChars = 8;

enum PadType : uint8_t {
  kCirclePad = 1,
  kRectanglePad = 2,
  kOvalPad = 3,
  kSmdPad = 4,
  kConnectorPad = 5,
  kTextPad = 6,  // drawn as the glyph of the first character of its net name
};
// The low four bits of the sides byte.
enum PadSides : uint8_t { kComponentPad = 1, kSolderPad = 2, kBothSidesPad = 3 };
constexpr uint8_t kPadSidesMask = 0x0F;
constexpr uint8_t kPadVisitedBit = 0x80;  // set while the netlist compile walks

// The one rule for a blank net name, a pad on no net, wherever net names
// are written, compiled or routed: a zero first byte, or all eight bytes
// spaces or zeros.
inline bool is_blank_net_name(const uint8_t* name) {
  if (name[0] == 0) return true;
  for (int i = 0; i < kNetNameChars; ++i)
    if (name[i] != ' ' && name[i] != 0) return false;
  return true;
}

struct PadRecord : RecordView {
  static constexpr uint32_t kPadName = 0, kNetName = 4, kType = 12, kVertical = 13,
                            kHorizontal = 15, kOrientation = 17, kSides = 18, kDrill = 19, kY = 20,
                            kX = 22;

  uint8_t* pad_name() const { return at(kPadName); }  // 4 characters
  uint8_t* net_name() const { return at(kNetName); }  // 8 characters
  bool on_net() const { return !is_blank_net_name(net_name()); }
  uint8_t type() const { return byte(kType); }
  void set_type(uint8_t v) const { set_byte(kType, v); }
  int16_t vertical_size() const { return coordinate(kVertical); }
  int16_t horizontal_size() const { return coordinate(kHorizontal); }
  void set_size(int16_t vertical, int16_t horizontal) const {
    set_coordinate(kVertical, vertical);
    set_coordinate(kHorizontal, horizontal);
  }
  // Library: 0 horizontal, 1 vertical; on the board plus the module's turns,
  // modulo 4. Odd values swap the two dimensions.
  uint8_t orientation() const { return byte(kOrientation); }
  void set_orientation(uint8_t v) const { set_byte(kOrientation, v); }
  uint8_t sides_byte() const { return byte(kSides); }
  void set_sides_byte(uint8_t v) const { set_byte(kSides, v); }
  uint8_t sides() const { return uint8_t(byte(kSides) & kPadSidesMask); }
  bool visited() const { return (byte(kSides) & kPadVisitedBit) != 0; }
  void set_visited(bool on) const {
    set_byte(kSides, uint8_t(on ? byte(kSides) | kPadVisitedBit : byte(kSides) & ~kPadVisitedBit));
  }
  uint8_t drill() const { return byte(kDrill); }  // mils
  void set_drill(uint8_t v) const { set_byte(kDrill, v); }
  int16_t y() const { return coordinate(kY); }
  int16_t x() const { return coordinate(kX); }
  void set_position(int16_t y, int16_t x) const {
    set_coordinate(kY, y);
    set_coordinate(kX, x);
  }
};

}  // namespace board
