#include "board/track_deletion.h"

#include "board/board_buffers.h"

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
  const uint16_t count = board_state().track_count;
  if (index >= count) return;
  uint16_t first = index;
  while (first > 0 && point_record(kTrackBuffer, first).join_flag()) --first;
  uint16_t last = first;
  while (uint32_t(last) + 1 < count && point_record(kTrackBuffer, uint16_t(last + 1)).join_flag())
    ++last;
  for (uint16_t i = first; i < last; ++i) delete_segment(i, erase);
}

}  // namespace board
