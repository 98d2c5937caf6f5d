/*
 * Deletes track segments by changing records in place, so track_count and the indexes of other
 * records stay as they were.
 */
#include "board/track_deletion.h"

#include "board/board_buffers.h"
#include "board/track_runs.h"

namespace board {

bool delete_segment(uint16_t index, SegmentEraser erase) {
  if (uint32_t(index) + 1 >= board_state().track_count) return false;
  const PointRecord a = point_record(kTrackBuffer, index);
  const PointRecord b = point_record(kTrackBuffer, uint16_t(index + 1));
  if (!b.join_flag()) return false;
  if (erase != nullptr) erase(index);
  b.set_reference_word(a.reference_word());
  b.set_join_flag(0);
  mark_modified();
  return true;
}

void delete_track(uint16_t index, SegmentEraser erase) {
  if (index >= board_state().track_count) return;
  const uint16_t first = run_start(index);
  const uint16_t last = run_end(first);  // taken before the joins are cleared
  // Ascending order matters: each call copies the reference word one record on, which carries the
  // first record's word through to the last.
  for (uint16_t i = first; i < last; ++i) delete_segment(i, erase);
}

}  // namespace board
