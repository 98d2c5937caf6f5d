#pragma once
// The primitive operations on the board's buffers: resetting, hit testing,
// layer masks, free space, and adding and removing records with their
// capacity checks. Every refusal gives "Buffer Capacity Exceeded !!!" with
// the error beep and a key wait, and changes nothing; the result is the flag.
#include <cstdint>

#include "board/board_buffers.h"
#include "board/pad_record.h"

namespace board {

// Module end 48, text end 0, no edge, zone or track records, the net
// buffer's regions empty. The board header and the layer count code stay.
// The current and picked module and the current text pointed into the
// emptied buffers and become kNoRecord.
void reset_board();

// The first module, in buffer order, whose bounding box widened by
// kModuleHitMarginMils holds (y, x): low edges included, high edges
// excluded. The widened box is computed in 16 bits. kNoRecord when none.
constexpr int16_t kModuleHitMarginMils = 20;
uint16_t module_at_point(int16_t y, int16_t x);

// The layers a pad exists on, one bit per layer code: "Solder" layer 1 only,
// "Both" all 16 layers, "Component" and any other value the component-side
// layer (layer code = layer count code).
uint16_t pad_layer_mask(PadRecord pad);

// The free-space figures of the Conditions list, in bytes. Each is computed
// in 16 bits (the module figure wraps when records reach past 63,488),
// except the track figure, which needs 32.
struct FreeSpace {
  uint16_t edge;
  uint16_t module;
  uint16_t text;
  uint32_t track;
  uint16_t macro;
};
FreeSpace free_space();

// Copies a complete module record of `length` bytes to module end, advances
// module end and makes the new record the current module. Refused when
// module end + length would reach 63,536. False without a message for a
// length shorter than a module header. The bytes may be a record of the
// module buffer itself (a block copy).
bool append_module_image(const uint8_t* bytes, uint16_t length);

// Removes the module record at `module`: closes the gap, lowers every track
// reference word past the record by its length and clears those that
// pointed into it. The current and picked module become kNoRecord. The
// compiled netlist, whose pad references no longer hold, is emptied. False,
// changing nothing, when no module record starts there.
bool remove_module(uint16_t module);

// Appends a free text (24 bytes and the characters its count byte gives)
// at text end and makes it the current text. Refused when 1,920 or more
// bytes are in use or the record would not fit in the 2,000.
bool append_free_text(const uint8_t* record);
// Removes the free text at `text` and closes the gap; the current text
// becomes kNoRecord. False when no free text starts there.
bool remove_free_text(uint16_t text);

// True when `records` more point records fit the buffer's capacity
// (125 edge or zone records, the track capacity). No message.
bool room_for_points(PointBuffer which, uint16_t records);
// The same with the capacity message on refusal.
bool check_room_for_points(PointBuffer which, uint16_t records);

struct PointValue {
  uint8_t flags;  // join flag, point kind, layer code as the buffer uses them
  uint8_t width;  // 0 in edge and zone records
  int16_t y, x;
  uint16_t reference_word;
};
// Appends one record at the buffer's end; refused when it is full.
bool append_point(PointBuffer which, const PointValue& value);
// Removes `count` records from index `first`, moving the later ones down.
// Indexes past the count are ignored.
void remove_points(PointBuffer which, uint16_t first, uint16_t count);

// Writes the fill states into the board header (magic, layer count code,
// section offsets and counts) as a board file carries them.
void fill_board_header();

// One quarter turn of (y, x) about (0, 0): (x, -y), clockwise on the screen.
inline void turn_quarter(int16_t* y, int16_t* x) {
  const int16_t old_y = *y;
  *y = *x;
  *x = wrap16_signed(-int32_t(old_y));  // -32768 stays -32768, as in 16 bits
}

}  // namespace board
