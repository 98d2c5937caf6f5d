/*
 * Owns the single board state and sets its starting values. The first access builds it on the heap
 * and publishes a pointer, which later accesses use directly. A fresh start clears the buffers and
 * then resets the fill states, while a plain reset leaves the old bytes in place beyond the new
 * ends.
 */
#include "board/board_buffers.h"

#include <algorithm>
#include <memory>

namespace board {

namespace detail {
BoardState* g_board_state = nullptr;

BoardState& make_board_state() {
  // About 210 KB: kept off the stack and made once, for the whole run.
  static const std::unique_ptr<BoardState> state = std::make_unique<BoardState>();
  g_board_state = state.get();
  return *state;
}
}  // namespace detail

void reset_fill_states(BoardState& s) {
  s.module_end = kFirstModuleOffset;
  s.text_end = 0;
  s.edge_count = 0;
  s.zone_count = 0;
  s.track_count = 0;
  s.node_list_end = kNodeListStart;
  s.path_list_end = kPathListStart;
  s.link_list_end = kLinkListStart;
  s.current_module = kNoRecord;
  s.picked_module = kNoRecord;
  s.current_text = kNoRecord;
  s.import_offset_kept = false;
  s.import_offset_y = s.import_offset_x = 0;
  // Raised rather than zeroed, even for a fresh board, so that offsets remembered from before the
  // reset no longer match.
  ++s.records_reordered;
}

void make_fresh_board_state() {
  BoardState& s = board_state();
  s.module_buffer.fill(0);
  s.text_buffer.fill(0);
  s.edge_buffer.fill(0);
  s.zone_buffer.fill(0);
  s.track_buffer.fill(0);
  s.net_buffer.fill(0);
  s.library_work_buffer.fill(0);
  reset_fill_states(s);
  s.zone_capacity = kZoneCapacity;
  s.track_capacity = kTrackCapacity;
  s.library_outline_end = kLibraryOutlineStart;
  s.library_pad_end = kLibraryPadStart;
  s.library_name_text_end = kLibraryNameTextStart;
  s.placement_rotation = 0;
  s.placement_side = 1;
  s.current_layer = 0;
  s.layer_count_code = 0;
  s.modified = false;
}

uint16_t point_capacity(PointBuffer which) {
  // The capacity words never promise more records than the storage holds.
  BoardState& s = board_state();
  switch (which) {
    case kEdgeBuffer:
      return kEdgeCapacity;
    case kZoneBuffer:
      // The storage bound is 1008 / 8 = 126 records, so a capacity word of 125 stands and one of
      // 200 is cut to 126.
      return std::min<uint16_t>(s.zone_capacity, kZoneBufferBytes / kPointRecordBytes);
    case kTrackBuffer:
      break;
  }
  return std::min<uint16_t>(s.track_capacity, kTrackBufferBytes / kPointRecordBytes);
}

}  // namespace board
