/*
 * Edits three packed arrays of the library work buffer, for pads, name texts and outline points,
 * each running from a fixed start to an end offset held in the board state. Records are named by
 * byte offset. An addition checks the limit, writes at the end offset and only then moves it on.
 * Removing a pad or a name text closes the gap, so offsets of later records in that section are
 * stale afterwards. The searches run from the start and return the first match in buffer order.
 */
#include "library/work_buffer_edits.h"

#include <cstdlib>
#include <cstring>

#include "board/board_buffers.h"
#include "board/module_record.h"
#include "board/pad_hit_test.h"
#include "library/editor_state.h"
#include "shell/bells.h"
#include "shell/prompts.h"

namespace library {
namespace {

board::BoardState& state() { return board::board_state(); }

// Removes `bytes` at `offset` from a section ending at `end`.
void close_gap(uint16_t offset, uint16_t bytes, uint16_t& end) {
  uint8_t* buf = work_buffer();
  // memmove, as source and target may overlap. With three 24-byte pads from s, removing the second
  // moves 72 - 24 - 24 = 24 bytes and sets the end to s + 48; removing the last moves nothing.
  std::memmove(buf + offset, buf + offset + bytes, size_t(end - offset - bytes));
  end = uint16_t(end - bytes);
}

bool sides_fit_layer(uint8_t sides, uint8_t layer_code, uint8_t component_layer_code) {
  if (sides == board::kBothSidesPad) return true;
  if (sides == board::kComponentPad) return layer_code == component_layer_code;
  // The header's layer 1 has code 0 here.
  return layer_code == 0;
}

// Worked in 32 bits, because the difference of two int16_t values can reach 65535.
int32_t distance(int16_t a, int16_t b) { return std::abs(int32_t(a) - int32_t(b)); }

// From the smaller of a and b (included) to the larger (excluded).
bool in_half_open_span(int16_t v, int16_t a, int16_t b) {
  const int16_t low = a < b ? a : b, high = a < b ? b : a;
  // Between 10 and 30 this accepts 10 but not 30, so two segments in line that meet end to end do
  // not both claim the shared point. Equal ends accept nothing.
  return v >= low && v < high;
}

// Above the smaller of a and b, up to the larger (included).
bool in_span_above_low(int16_t v, int16_t a, int16_t b) {
  const int16_t low = a < b ? a : b, high = a < b ? b : a;
  return v > low && v <= high;
}

bool segment_near(board::OutlinePoint a, board::OutlinePoint b, int16_t y, int16_t x) {
  const int16_t y1 = a.y(), x1 = a.x(), y2 = b.y(), x2 = b.x();
  // Must come first, because the spans of the later tests are empty when both ends coincide.
  if (y1 == y2 && x1 == x2)
    return distance(y, y1) < kOutlinePickMils && distance(x, x1) < kOutlinePickMils;
  if (y1 == y2) return in_half_open_span(x, x1, x2) && distance(y, y1) < kOutlinePickMils;
  if (x1 == x2) return in_half_open_span(y, y1, y2) && distance(x, x1) < kOutlinePickMils;
  const bool along_x = distance(x2, x1) >= distance(y2, y1);
  if (along_x ? !in_span_above_low(x, x1, x2) : !in_span_above_low(y, y1, y2)) return false;
  // 32-bit products of 17-bit differences cannot overflow; C++ division
  // truncates toward zero.
  const int32_t first = (int32_t(x2) - x1) * (int32_t(y) - y1) / 1000;
  const int32_t second = (int32_t(x) - x1) * (int32_t(y2) - y1) / 1000;
  // From (0, 0) to X 1000, Y 500 with the cursor at X 400, Y 210, the values 210 and 200 differ by
  // 10 and hit; Y 211 misses. The measure grows with the segment's length, so a segment only 100
  // long in X tolerates roughly ten times that offset in Y.
  return std::abs(first - second) <= kDiagonalPickMeasure;
}

}  // namespace

uint16_t pad_under_point(int16_t y, int16_t x, uint8_t layer_code, uint8_t component_layer_code) {
  for (uint16_t p = board::kLibraryPadStart; p < state().library_pad_end;
       p = uint16_t(p + board::kPadRecordBytes)) {
    const board::PadRecord pad = work_pad(p);
    if (sides_fit_layer(pad.sides(), layer_code, component_layer_code) &&
        board::pad_covers_point(pad, y, x))
      return p;
  }
  return board::kNoRecord;
}

bool added_or_refusal_shown(AddResult result) {
  switch (result) {
    case AddResult::kFull:
      shell::buffer_full_error();
      return false;
    case AddResult::kOccupied:
      shell::error_beep();
      return false;
    case AddResult::kAdded:
      break;
  }
  return true;
}

AddResult add_pad(board::PadRecord pad, int16_t y, int16_t x) {
  // Tested before the search, so a full section reports kFull even when the spot is taken as well.
  if (pad_count() >= kPadLimit) return AddResult::kFull;
  uint16_t& end = state().library_pad_end;
  for (uint16_t p = board::kLibraryPadStart; p < end; p = uint16_t(p + board::kPadRecordBytes)) {
    const board::PadRecord other = work_pad(p);
    // Pads with different sides values may share a centre, such as one on each face of the board.
    if (other.y() == y && other.x() == x && other.sides() == pad.sides())
      return AddResult::kOccupied;
  }
  std::memcpy(work_buffer() + end, pad.at(0), board::kPadRecordBytes);
  // The position goes into the new copy, not into the source pad; end must still be the copy's
  // offset here, so it moves on last.
  work_pad(end).set_position(y, x);
  end = uint16_t(end + board::kPadRecordBytes);
  return AddResult::kAdded;
}

void remove_pad(uint16_t offset) {
  close_gap(offset, board::kPadRecordBytes, state().library_pad_end);
}

uint16_t name_text_near(int16_t y, int16_t x) {
  for (uint16_t t = board::kLibraryNameTextStart; t < state().library_name_text_end;
       t = uint16_t(t + board::kNameTextBytes)) {
    const board::NameText text = work_name_text(t);
    if (distance(y, text.y()) <= kNamePickMils && distance(x, text.x()) <= kNamePickMils) return t;
  }
  return board::kNoRecord;
}

AddResult add_name_text(board::NameText name, int16_t y, int16_t x) {
  if (name_text_count() >= kNameTextLimit) return AddResult::kFull;
  uint16_t& end = state().library_name_text_end;
  for (uint16_t t = board::kLibraryNameTextStart; t < end;
       t = uint16_t(t + board::kNameTextBytes)) {
    const board::NameText other = work_name_text(t);
    if (other.y() == y && other.x() == x) return AddResult::kOccupied;
  }
  std::memcpy(work_buffer() + end, name.at(0), board::kNameTextBytes);
  const board::NameText added = work_name_text(end);
  // A new name text holds zeros in its reserved bytes, also when the
  // template was taken from a loaded module's name text by Delete.
  std::memset(added.at(0), 0, board::NameText::kText);
  added.set_byte(board::NameText::kReserved, 0);
  added.set_char_count(board::kNameTextChars);
  added.set_position(y, x);
  end = uint16_t(end + board::kNameTextBytes);
  return AddResult::kAdded;
}

void remove_name_text(uint16_t offset) {
  close_gap(offset, board::kNameTextBytes, state().library_name_text_end);
}

bool outline_has_room() { return state().library_outline_end < kOutlineAddLimit; }

namespace {

void append_point(uint16_t join_flag, int16_t y, int16_t x) {
  uint16_t& end = state().library_outline_end;
  const board::OutlinePoint point = work_outline_point(end);
  point.set_join_flag(join_flag);
  point.set_position(y, x);
  end = uint16_t(end + board::kOutlinePointBytes);
}

}  // namespace

bool begin_outline_run(int16_t y, int16_t x) {
  if (!outline_has_room()) return false;
  // One room test covers both points, so a run begun just under kOutlineAddLimit can end beyond
  // it. The two points form a zero-length segment that outline_segment_near can already find.
  append_point(0, y, x);
  append_point(1, y, x);
  return true;
}

bool append_outline_point(int16_t y, int16_t x) {
  if (!outline_has_room()) return false;
  append_point(1, y, x);
  return true;
}

uint16_t last_outline_point() {
  const uint16_t end = state().library_outline_end;
  if (end < board::kLibraryOutlineStart + board::kOutlinePointBytes) return board::kNoRecord;
  return uint16_t(end - board::kOutlinePointBytes);
}

void remove_last_outline_point() {
  uint16_t& end = state().library_outline_end;
  if (end >= board::kLibraryOutlineStart + board::kOutlinePointBytes)
    end = uint16_t(end - board::kOutlinePointBytes);
}

uint16_t outline_segment_near(int16_t y, int16_t x) {
  const uint16_t end = state().library_outline_end;
  for (uint16_t p = board::kLibraryOutlineStart; p + 2 * board::kOutlinePointBytes <= end;
       p = uint16_t(p + board::kOutlinePointBytes)) {
    const uint16_t second = uint16_t(p + board::kOutlinePointBytes);
    const board::OutlinePoint b = work_outline_point(second);
    // A clear flag means b starts another polyline, so no segment joins the two points.
    if ((b.join_flag() & 1) == 0) continue;
    if (segment_near(work_outline_point(p), b, y, x)) return second;
  }
  return board::kNoRecord;
}

// Both points stay in the buffer: points 1-2-3-4 broken at 3 become the polylines 1-2 and 3-4.
void break_outline_at(uint16_t second) { work_outline_point(second).set_join_flag(0); }

}  // namespace library
