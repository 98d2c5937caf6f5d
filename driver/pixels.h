#pragma once
// Pixels and spans through the EGA: every drawing operation programs the
// map mask and function select once, then for each byte reads it (loading
// the latches) and writes the mask of the pixels it changes. Runs of whole
// bytes go to the card as one read-modify-write run.
#include <cstdint>

#include "driver_state.h"

namespace grdrva {

constexpr uint16_t kBytesPerRow = 80;

// Byte offset of the first pixel of a screen row.
inline uint16_t row_offset(int32_t y) { return uint16_t(y * kBytesPerRow); }

namespace pixels_detail {
// The end of the last operation (the card back to all planes, write mode 0
// and the or function) waits until the next operation needs other
// registers, anything else reaches for the card, or the driver call
// returns: operations in a row with the same planes and function, such as
// a list of lines in one colour, program the card once. Nothing else
// reaches the card during a driver call, so whenever anyone can look, the
// card is as with every end written at once.
struct EndingOperation {
  bool pending = false;
  uint8_t planes = 0, function = 0;
};
extern EndingOperation g_ending;
}  // namespace pixels_detail

// One drawing operation. The constructor programs the card; after the
// destructor the card goes back to write mode 0, function or, all planes:
// at once when the next operation needs other registers or something else
// reaches for the card, and at the latest at end_drawing_operations().
class PlaneOp {
 public:
  // Draws with the hardware colour and draw function of the driver state.
  static PlaneOp pen() { return PlaneOp(state().hardware_colour, state().draw_function); }
  // All four planes with the and function: masked pixels become colour 0.
  static PlaneOp clear();
  // All four planes with exclusive-or: colour c becomes 15 - c.
  static PlaneOp invert();

  PlaneOp(const PlaneOp&) = delete;
  PlaneOp& operator=(const PlaneOp&) = delete;
  PlaneOp(PlaneOp&& other) noexcept
      : planes_(other.planes_), function_(other.function_), invert_(other.invert_) {
    other.active_ = false;
  }
  ~PlaneOp() {
    if (active_) pixels_detail::g_ending = {true, planes_, function_};
  }

  // Changes the pixels of `mask` in the byte at `offset`.
  void put(uint16_t offset, uint8_t mask) const;
  // False when the operation reaches no plane: nothing it puts changes.
  bool draws() const { return planes_ != 0; }
  // Room for `count` bytes (at most 1,024) of put_reserved(), which then
  // needs no checks: the mask is not 0, the operation draws().
  void reserve(uint32_t count) const;
  void put_reserved(uint16_t offset, uint8_t mask) const;
  // Pixel (x, y) when it lies inside `clip`.
  void pixel(int32_t x, int32_t y, const Box& clip) const;
  // Pixels x1..x2 of row y, cut to `clip`: edge masks and whole bytes.
  void span(int32_t y, int32_t x1, int32_t x2, const Box& clip) const;
  // span() of pixels known to lie on the screen (x1 <= x2).
  void span_inside(int32_t y, int32_t x1, int32_t x2) const;
  // span() for rows y1..y2: the left edge bytes, the whole bytes between
  // and the right edge bytes, each as one block of rows.
  void block(int32_t y1, int32_t y2, int32_t x1, int32_t x2, const Box& clip) const;
  // Bits of a 1-bit image row (bit 7 leftmost) with its first pixel at
  // (x, y), cut to `clip`.
  void bits(int32_t x, int32_t y, const uint8_t* row, int bytes, const Box& clip) const;

 private:
  PlaneOp(uint8_t planes, uint8_t function)
      : planes_(planes), function_(function), invert_(function == kFunctionAnd ? 0xFF : 0x00) {
    pixels_detail::EndingOperation& ending = pixels_detail::g_ending;
    if (ending.pending && ending.planes == planes && ending.function == function) {
      ending.pending = false;  // the card holds these registers still
      return;
    }
    program_card();
  }
  void whole_bytes(uint16_t offset, int32_t count) const;
  // Ends the last operation and programs the card for this one.
  void program_card() const;
  // The CPU data that changes the pixels of `mask` with this operation's function.
  uint8_t data_for(uint8_t mask) const;
  uint8_t planes_;
  uint8_t function_;
  uint8_t invert_;  // FF for the and function, which keeps what the data has set
  bool active_ = true;
};

// Writes what the operations of this driver call have left pending: their
// bytes and the card's registers after the last one. The function entry
// calls it before every return to the caller.
void end_drawing_operations();

// Byte copies inside video memory through the latches (write mode 1): a
// read loads all four planes' bytes, the next write puts them back elsewhere.
class LatchCopy {
 public:
  LatchCopy();
  LatchCopy(const LatchCopy&) = delete;
  LatchCopy& operator=(const LatchCopy&) = delete;
  ~LatchCopy();
  void copy(uint16_t from, uint16_t to) const;
  // copy() of `count` bytes in ascending order.
  void copy_run(uint16_t from, uint16_t to, uint16_t count) const;
};

// What the screen shows in one byte, as one bit per pixel: set where any
// plane is set (colour compare against colour 0, read mode 1).
class AnyPlaneReader {
 public:
  AnyPlaneReader();
  AnyPlaneReader(const AnyPlaneReader&) = delete;
  AnyPlaneReader& operator=(const AnyPlaneReader&) = delete;
  ~AnyPlaneReader();
  uint8_t read(uint16_t offset) const;
};

}  // namespace grdrva
