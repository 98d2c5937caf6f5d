/*
 * Applies a block command to the board's items: modules, tracks, free texts and zone data in turn.
 * The helpers walk the records of one kind, test them against the window, and shift, append or
 * remove those selected. The window must be normalised beforehand, since the tests expect ordered
 * corners. Tracks and zone fill share the track buffer and are told apart by the kind of a run's
 * first point; zone outlines lie in a buffer of their own, which only a move touches.
 */
#include "editing/block_operations.h"

#include <algorithm>
#include <array>

#include "board/board_buffers.h"
#include "board/board_operations.h"
#include "board/board_walk.h"
#include "board/byte_helpers.h"
#include "editing/free_texts.h"
#include "editing/module_placement.h"
#include "shell/prompts.h"

namespace editing {
namespace {

// Low four bits of a point's flags. Clearing them turns 0x35 into 0x30, so the upper four survive
// a deletion.
constexpr uint8_t kJoinAndKindBits = 0x0F;

bool wants(BlockClass chosen, BlockClass item) {
  return chosen == item || chosen == BlockClass::kAll;
}

void shift_point(const board::PointRecord& r, int16_t dy, int16_t dx) {
  // The sums are formed as int, then brought back to 16 bits by wrap16_signed.
  r.set_position(board::wrap16_signed(r.y() + dy), board::wrap16_signed(r.x() + dx));
}

// Calls visit(first, last) for every run of the track buffer below `count`
// that is of the class (fill or not) and has a point inside.
template <class Visit>
void for_selected_runs(const BlockWindow& window, bool fill, uint16_t count, Visit visit) {
  uint16_t i = 0;
  while (i < count) {
    uint16_t last = i;
    const bool inside = run_inside(window, i, &last);
    // run_inside measures against the live track_count, which grows while copy_runs appends. The
    // clamp keeps appended points out of an old run: with count 10, a last of 12 becomes 9.
    if (last >= count) last = uint16_t(count - 1);
    if (inside && fill_run(i) == fill) visit(i, last);
    // last was found before the visit, so delete_runs may clear join flags without upsetting the
    // step to the next run.
    i = uint16_t(last + 1);
  }
}

// The run that holds record `i` of a point buffer: its first and last records.
void run_bounds(board::PointBuffer which, uint16_t i, uint16_t* first, uint16_t* last) {
  // A set join flag ties a record to the one before it. With the flag set on 6, 7 and 8 but not on
  // 5 or 9, i = 7 gives first = 5 and last = 8.
  const uint16_t count = board::point_count(which);
  *first = i;
  while (*first > 0 && board::point_record(which, *first).join_flag()) --*first;
  *last = i;
  while (uint32_t(*last) + 1 < count && board::point_record(which, uint16_t(*last + 1)).join_flag())
    ++*last;
}

// Tracks (or zone fill) at any point inside: the whole run moves.
void move_runs(const BlockWindow& window, board::PointBuffer which, int16_t dy, int16_t dx) {
  const uint16_t count = board::point_count(which);
  uint16_t i = 0;
  while (i < count) {
    const board::PointRecord r = board::point_record(which, i);
    if (!window.contains(r.y(), r.x())) {
      ++i;
      continue;
    }
    uint16_t first = 0, last = 0;
    run_bounds(which, i, &first, &last);
    for (uint16_t k = first; k <= last; ++k) shift_point(board::point_record(which, k), dy, dx);
    // Going on behind the run keeps a moved point from being tested again at its new place and
    // shifted twice.
    i = uint16_t(last + 1);
  }
}

// Modules keep their own orientation and side: a block moves or copies a
// solder-side module as it stands, like the tracks beside it.
void shift_module(uint16_t module, int16_t dy, int16_t dx) {
  const board::ModuleHeader h = board::module_at(module);
  transform_module(module, h.orientation(), h.side(), board::wrap16_signed(h.anchor_y() + dy),
                   board::wrap16_signed(h.anchor_x() + dx));
}

void move_modules(const BlockWindow& window, int16_t dy, int16_t dx) {
  for (uint16_t m = board::first_module(); m != board::kNoRecord; m = board::next_module(m)) {
    if (!module_inside(window, m)) continue;
    shift_module(m, dy, dx);
    board::mark_modified();
  }
}

// Only the modules present when the copy began are examined, so a copy is
// never copied again.
void copy_modules(const BlockWindow& window, int16_t dy, int16_t dx) {
  board::BoardState& s = board::board_state();
  const uint16_t end = s.module_end;
  for (uint16_t m = board::first_module(); m != board::kNoRecord && m < end;
       m = board::next_module(m)) {
    if (!module_inside(window, m)) continue;
    const uint16_t length = board::module_at(m).record_length();
    // Appending moves module_end, so the offset where the copy will begin is noted first;
    // shift_module then works on the copy, not on the original.
    const uint16_t copy = s.module_end;
    if (!board::append_module_image(s.module_buffer.data() + m, length)) return;
    shift_module(copy, dy, dx);
    board::mark_modified();
  }
}

void delete_modules(const BlockWindow& window) {
  for (;;) {
    uint16_t found = board::kNoRecord;
    for (uint16_t m = board::first_module(); m != board::kNoRecord; m = board::next_module(m)) {
      if (module_inside(window, m)) {
        found = m;
        break;
      }
    }
    // The search starts over after each removal, so no offset from before it is used again. A
    // failed removal must end the loop, or the same module would be found forever.
    if (found == board::kNoRecord || !remove_placed_module(found)) return;
  }
}

void move_texts(const BlockWindow& window, int16_t dy, int16_t dx) {
  for (uint16_t t = board::first_free_text(); t != board::kNoRecord; t = board::next_free_text(t)) {
    if (!text_inside(window, t)) continue;
    const board::FreeText text = board::free_text_at(t);
    move_free_text(t, board::wrap16_signed(text.y() + dy), board::wrap16_signed(text.x() + dx));
  }
}

// Copies each selected run to the end of the track buffer. A run is begun
// only below the capacity; each further point needs room for two more.
void copy_runs(const BlockWindow& window, bool fill, int16_t dy, int16_t dx) {
  board::BoardState& s = board::board_state();
  // The visitor cannot stop the walk, so this flag makes it pass over the remaining runs and shows
  // the error only once.
  bool full = false;
  for_selected_runs(window, fill, s.track_count, [&](uint16_t first, uint16_t last) {
    if (full) return;
    for (uint16_t k = first; k <= last; ++k) {
      // With capacity 100 and 97 points present, the first point passes (97 < 100) and the second
      // too (98 + 2 = 100), but the third fails (99 + 2 = 101) and the count falls back to 98.
      const bool room = k == first ? s.track_count < s.track_capacity
                                   : uint32_t(s.track_count) + 2 <= s.track_capacity;
      if (!room) {
        if (k != first) --s.track_count;  // the point copied last goes again
        shell::buffer_full_error();
        full = true;
        return;
      }
      const board::PointRecord from = board::point_record(board::kTrackBuffer, k);
      const board::PointRecord to = board::point_record(board::kTrackBuffer, s.track_count++);
      to.set_flags(from.flags());
      to.set_width(from.width());
      to.set_position(board::wrap16_signed(from.y() + dy), board::wrap16_signed(from.x() + dx));
      to.set_reference_word(from.reference_word());
    }
    if (!fill) board::mark_modified();
  });
}

void copy_texts(const BlockWindow& window, int16_t dy, int16_t dx) {
  const uint16_t end = board::board_state().text_end;
  for (uint16_t t = board::first_free_text(); t != board::kNoRecord && t < end;
       t = board::next_free_text(t)) {
    if (!text_inside(window, t)) continue;
    const board::FreeText text = board::free_text_at(t);
    std::array<uint8_t, board::kFreeTextFieldBytes + board::kFreeTextMostChars + 1> copy{};
    const uint16_t length = text.record_length();
    // The local array bounds the record size; a longer record is skipped, as copying it would
    // overrun the array.
    if (length > copy.size()) continue;
    std::copy_n(text.at(0), length, copy.begin());
    const board::FreeText moved{{copy.data(), 0}};
    moved.set_position(board::wrap16_signed(text.y() + dy), board::wrap16_signed(text.x() + dx));
    if (!board::append_free_text(copy.data())) return;
  }
}

// Deleted runs keep their points, unconnected, until the next packing.
void delete_runs(const BlockWindow& window, bool fill) {
  for_selected_runs(window, fill, board::board_state().track_count,
                    [](uint16_t first, uint16_t last) {
                      for (uint16_t k = first; k <= last; ++k) {
                        const board::PointRecord r = board::point_record(board::kTrackBuffer, k);
                        r.set_flags(uint8_t(r.flags() & ~kJoinAndKindBits));
                      }
                    });
  if (!fill) board::mark_modified();
}

void delete_texts(const BlockWindow& window) {
  for (;;) {
    uint16_t found = board::kNoRecord;
    for (uint16_t t = board::first_free_text(); t != board::kNoRecord;
         t = board::next_free_text(t)) {
      if (text_inside(window, t)) {
        found = t;
        break;
      }
    }
    if (found == board::kNoRecord || !delete_free_text(found)) return;
  }
}

}  // namespace

void block_move_all(const BlockWindow& window, int16_t dy, int16_t dx) {
  move_modules(window, dy, dx);
  // move_runs ignores the kind of a point, so this one pass takes both tracks and fill. A separate
  // pass for fill could shift the same run twice.
  move_runs(window, board::kTrackBuffer, dy, dx);
  move_texts(window, dy, dx);
  move_runs(window, board::kZoneBuffer, dy, dx);
}

void block_copy(const BlockWindow& window, BlockClass item_class, int16_t dy, int16_t dx) {
  if (wants(item_class, BlockClass::kModules)) copy_modules(window, dy, dx);
  if (wants(item_class, BlockClass::kTracks)) copy_runs(window, false, dy, dx);
  if (wants(item_class, BlockClass::kTexts)) copy_texts(window, dy, dx);
  // This pass reads the track count afresh and walks over the tracks just copied, but they keep
  // their kind and are not fill, so nothing is copied twice.
  if (wants(item_class, BlockClass::kZone)) copy_runs(window, true, dy, dx);
}

void block_delete(const BlockWindow& window, BlockClass item_class) {
  if (wants(item_class, BlockClass::kModules)) delete_modules(window);
  if (wants(item_class, BlockClass::kTracks)) delete_runs(window, false);
  if (wants(item_class, BlockClass::kTexts)) delete_texts(window);
  if (wants(item_class, BlockClass::kZone)) delete_runs(window, true);
}

}  // namespace editing
