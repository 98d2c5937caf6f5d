/*
 * Edits the shared board state in place: module records and free texts lie back to back in byte
 * buffers, point records in fixed-size slots, and an end offset or count marks where each buffer's
 * used part stops. Appending checks capacity, writes past that mark and then advances it; removing
 * slides the later bytes down, zeroes the freed tail and pulls the mark back. Offsets serve as
 * record identities, so a removal invalidates those held for later records. The header fields are
 * derived from the marks by a separate step, which has to follow the last edit before a save.
 */
#include "board/board_operations.h"

#include <cstring>

#include "board/board_walk.h"
#include "shell/macros.h"
#include "shell/prompts.h"

namespace board {

void reset_board() { reset_fill_states(board_state()); }

uint16_t module_at_point(int16_t y, int16_t x) {
  for (uint16_t m = first_module(); m != kNoRecord; m = next_module(m)) {
    const ModuleHeader h = module_at(m);
    const int16_t y_low = wrap16_signed(h.y_min() - kModuleHitMarginMils);
    const int16_t y_high = wrap16_signed(h.y_max() + kModuleHitMarginMils);
    const int16_t x_low = wrap16_signed(h.x_min() - kModuleHitMarginMils);
    const int16_t x_high = wrap16_signed(h.x_max() + kModuleHitMarginMils);
    if (y_low <= y && y < y_high && x_low <= x && x < x_high) return m;
  }
  return kNoRecord;
}

uint16_t pad_layer_mask(PadRecord pad) {
  switch (pad.sides()) {
    case kSolderPad:
      return 0x0001;
    case kBothSidesPad:
      return 0xFFFF;
    default:
      // The mask keeps the shift within 0 to 15, so the bit fits the 16-bit result: code 3 gives
      // 0x0008.
      return uint16_t(1u << (board_state().layer_count_code & 0x0F));
  }
}

FreeSpace free_space() {
  const BoardState& s = board_state();
  FreeSpace f;
  f.edge = wrap16(kEdgeCapacity * kPointRecordBytes - kPointRecordBytes * s.edge_count);
  f.module = wrap16(kModuleFreeBase - s.module_end);
  f.text = wrap16(kTextBufferBytes - s.text_end);
  f.track = uint32_t(s.track_capacity - s.track_count) * kPointRecordBytes;
  f.macro = wrap16(shell::kMacroBufferBytes - shell::macro_state().end);
  return f;
}

bool append_module_image(const uint8_t* bytes, uint16_t length) {
  if (length < kModuleHeaderBytes) return false;
  BoardState& s = board_state();
  // Counted in 32 bits: a 16-bit sum could wrap past the limit.
  if (uint32_t(s.module_end) + length >= kModuleRecordsLimit) {
    shell::buffer_full_error();
    return false;
  }
  std::memmove(s.module_buffer.data() + s.module_end, bytes, length);
  // Taken before module end advances, because the old end is where the new record starts.
  s.current_module = s.module_end;
  s.module_end = uint16_t(s.module_end + length);
  return true;
}

bool remove_module(uint16_t module) {
  // Walking the chain accepts only true record starts; an offset inside a record would have its
  // bytes misread as a header.
  bool found = false;
  for (uint16_t m = first_module(); m != kNoRecord && !found; m = next_module(m))
    found = m == module;
  if (!found) return false;

  BoardState& s = board_state();
  // The length must be read before the move, which overwrites this header.
  const uint16_t length = module_at(module).record_length();
  const uint16_t after = uint16_t(module + length);
  std::memmove(s.module_buffer.data() + module, s.module_buffer.data() + after,
               s.module_end - after);
  s.module_end = uint16_t(s.module_end - length);
  std::memset(s.module_buffer.data() + s.module_end, 0, length);

  // Reference words are module-buffer offsets, fill records' too.
  for (uint16_t i = 0; i < s.track_count; ++i) {
    const PointRecord p = point_record(kTrackBuffer, i);
    const uint16_t ref = p.reference_word();
    // With a 100-byte record removed at 148, after is 248: reference 300 becomes 200, 200 pointed
    // into the record and becomes 0, and 100 stays.
    if (!below_unsigned(ref, after))
      p.set_reference_word(uint16_t(ref - length));
    else if (!below_unsigned(ref, module))
      p.set_reference_word(0);
  }
  s.current_module = kNoRecord;
  s.picked_module = kNoRecord;
  ++s.records_reordered;
  // The compiled netlist names pads by their old offsets: it is dropped
  // (the ratsnest shows nothing until the next compile).
  s.node_list_end = kNodeListStart;
  s.path_list_end = kPathListStart;
  s.link_list_end = kLinkListStart;
  return true;
}

bool append_free_text(const uint8_t* record) {
  BoardState& s = board_state();
  const uint16_t length = uint16_t(kFreeTextFieldBytes + record[FreeText::kCharCount]);
  // Both tests are needed: a record can take 24 + 255 = 279 bytes, so one accepted at 1,919 could
  // still overrun. At 1,900 a 100-byte text just fits.
  if (s.text_end >= kTextAcceptLimit || s.text_end + length > kTextBufferBytes) {
    shell::buffer_full_error();
    return false;
  }
  std::memmove(s.text_buffer.data() + s.text_end, record, length);
  s.current_text = s.text_end;
  s.text_end = uint16_t(s.text_end + length);
  return true;
}

bool remove_free_text(uint16_t text) {
  bool found = false;
  for (uint16_t t = first_free_text(); t != kNoRecord && !found; t = next_free_text(t))
    found = t == text;
  if (!found) return false;

  BoardState& s = board_state();
  const uint16_t length = free_text_at(text).record_length();
  const uint16_t after = uint16_t(text + length);
  std::memmove(s.text_buffer.data() + text, s.text_buffer.data() + after, s.text_end - after);
  s.text_end = uint16_t(s.text_end - length);
  std::memset(s.text_buffer.data() + s.text_end, 0, length);
  s.current_text = kNoRecord;
  ++s.records_reordered;
  return true;
}

bool room_for_points(PointBuffer which, uint16_t records) {
  return uint32_t(point_count(which)) + records <= point_capacity(which);
}

bool check_room_for_points(PointBuffer which, uint16_t records) {
  if (room_for_points(which, records)) return true;
  shell::buffer_full_error();
  return false;
}

bool append_point(PointBuffer which, const PointValue& value) {
  if (!check_room_for_points(which, 1)) return false;
  // A reference to the stored count, so the increment below is what makes the new slot part of the
  // buffer.
  uint16_t& count = point_count(which);
  const PointRecord p = point_record(which, count);
  p.set_flags(value.flags);
  p.set_width(value.width);
  p.set_position(value.y, value.x);
  p.set_reference_word(value.reference_word);
  ++count;
  return true;
}

void remove_points(PointBuffer which, uint16_t first, uint16_t count) {
  uint16_t& stored = point_count(which);
  if (first >= stored) return;
  // With 10 stored, first 8 and count 5, only 2 go. The test above keeps this subtraction
  // positive.
  if (count > stored - first) count = uint16_t(stored - first);
  uint8_t* records = point_buffer(which);
  const uint32_t from = (uint32_t(first) + count) * kPointRecordBytes;
  const uint32_t to = uint32_t(first) * kPointRecordBytes;
  const uint32_t end = uint32_t(stored) * kPointRecordBytes;
  std::memmove(records + to, records + from, end - from);
  std::memset(records + end - uint32_t(count) * kPointRecordBytes, 0,
              uint32_t(count) * kPointRecordBytes);
  stored = uint16_t(stored - count);
}

// Runs after packing and tidying in prepare_board_for_saving, since those can change the counts
// copied here.
void fill_board_header() {
  const BoardState& s = board_state();
  const BoardHeader h = board_header();
  h.set_magic(kBoardMagic);
  h.set_layer_count_code(s.layer_count_code);
  h.set_first_module_offset(kFirstModuleOffset);
  h.set_modules_end(s.module_end);
  // May wrap: 63,536 + 2,000 is stored as 0, and check_board_header recovers 2,000 from the 16-bit
  // difference.
  h.set_texts_end(uint16_t(s.module_end + s.text_end));
  h.set_edge_count(s.edge_count);
  h.set_track_count(s.track_count);
  h.set_zone_count(s.zone_count);
  h.set_zone_count_again(s.zone_count);
}

}  // namespace board
