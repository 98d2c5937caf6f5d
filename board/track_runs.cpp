/*
 * Finds the ends of a run by following join flags outwards from a record within it.
 */
#include "board/track_runs.h"

#include "board/board_buffers.h"

namespace board {

// Record 0 counts as a run start even if its join flag is set.
uint16_t run_start(uint16_t index) {
  while (index > 0 && point_record(kTrackBuffer, index).join_flag() != 0) --index;
  return index;
}

uint16_t run_end(uint16_t index) {
  const uint16_t count = board_state().track_count;
  while (uint32_t(index) + 1 < count &&
         point_record(kTrackBuffer, uint16_t(index + 1)).join_flag() != 0)
    ++index;
  return index;
}

}  // namespace board
