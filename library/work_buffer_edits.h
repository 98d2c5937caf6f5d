#pragma once
// Finding, adding and removing the records of the library work buffer:
// pads, name texts and outline points. Every addition tests its section's
// limit first and changes nothing when it is refused; the commands show
// the message or sound the bell.
#include <cstdint>

#include "board/name_text.h"
#include "board/pad_record.h"

namespace library {

enum class AddResult : uint8_t {
  kAdded,
  kFull,      // the section's limit is reached
  kOccupied,  // the same kind of record already stands exactly there
};

// True for kAdded; otherwise shows why the record was refused (the buffer
// full error for a full section, the error bell for a taken spot).
bool added_or_refusal_shown(AddResult result);

// The first pad whose centre lies strictly closer than half its size to
// (y, x) in both coordinates (sizes exchanged for an odd orientation) and
// whose sides fit the current layer: "Both" always, "Component" only on the
// component-side layer, "Solder" and any other value only on layer 1. Its
// work-buffer offset, or kNoRecord.
uint16_t pad_under_point(int16_t y, int16_t x, uint8_t layer_code, uint8_t component_layer_code);
// Appends a copy of `pad` centred on (y, x): refused at 511 pads, and when
// a pad with the same sides value already has its centre exactly there.
AddResult add_pad(board::PadRecord pad, int16_t y, int16_t x);
// Removes the pad at `offset`; the pads after it move down by 24 bytes.
void remove_pad(uint16_t offset);

// Pick tolerance of a name text: 15 mils from its centre on both axes.
constexpr int16_t kNamePickMils = 15;
// The first name text within 15 mils of (y, x) on both axes (edges
// included), or kNoRecord.
uint16_t name_text_near(int16_t y, int16_t x);
// Appends the template's text (8 characters), sizes, orientation and
// reading side centred on (y, x), its reserved bytes zero: refused at 31
// name texts, and when a name text already has its centre exactly there.
AddResult add_name_text(board::NameText name, int16_t y, int16_t x);
void remove_name_text(uint16_t offset);

// Outline points: join flag 0 starts a polyline, 1 joins the point to the
// one before it.
// True while a point may be added (the outline ends before byte 1,236).
bool outline_has_room();
// A new polyline at (y, x): a start point and a joined end point on it.
bool begin_outline_run(int16_t y, int16_t x);
// One more joined point at (y, x).
bool append_outline_point(int16_t y, int16_t x);
// Offset of the last outline point, or kNoRecord.
uint16_t last_outline_point();
void remove_last_outline_point();

// Nearness of Erase Outline.
constexpr int16_t kOutlinePickMils = 50;
constexpr int32_t kDiagonalPickMeasure = 10;
// The first segment (a point followed by a point with join flag 1) near
// (y, x): a segment of zero length within 50 mils of its point on both
// axes; a horizontal one when X lies from its smaller end X (included) to
// its larger (excluded) and Y within 50 mils; a vertical one likewise with
// the axes exchanged; any other when the cursor lies within the span of its
// longer axis (above the smaller end, up to the larger included) and
// |(X2 - X1)(Y - Y1) / 1000 - (X - X1)(Y2 - Y1) / 1000| <= 10, each
// quotient truncated toward zero. The offset of the segment's second point,
// or kNoRecord.
uint16_t outline_segment_near(int16_t y, int16_t x);
// Breaks the polyline before the point at `second`: its join flag becomes 0.
void break_outline_at(uint16_t second);

}  // namespace library
