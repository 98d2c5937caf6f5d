// The capacity refusals at the exact limits of each buffer: a refused
// record shows the capacity message with the error beep and changes
// nothing; the record just inside the limit is taken.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/board_operations.h"
#include "board_builder.h"
#include "shell/editor_fixture.h"

namespace {

enum class Add { kModule, kText, kEdge, kZone, kTrack, kTwoTracks };

struct CapacityRow {
  const char* name;
  Add add;
  uint16_t fill;  // fill state before: module end, text end or count
  uint16_t size;  // module length or text characters
  bool accepted;
};

// The whole board as bytes and fill states, to see that a refusal changed nothing.
std::vector<uint8_t> snapshot() {
  const board::BoardState& s = board::board_state();
  std::vector<uint8_t> all(s.module_buffer.begin(), s.module_buffer.end());
  all.insert(all.end(), s.text_buffer.begin(), s.text_buffer.end());
  all.insert(all.end(), s.edge_buffer.begin(), s.edge_buffer.end());
  all.insert(all.end(), s.zone_buffer.begin(), s.zone_buffer.end());
  all.insert(all.end(), s.track_buffer.begin(), s.track_buffer.end());
  for (uint16_t v : {s.module_end, s.text_end, s.edge_count, s.zone_count, s.track_count,
                     s.current_module, s.current_text}) {
    all.push_back(uint8_t(v));
    all.push_back(uint8_t(v >> 8));
  }
  return all;
}

void set_fill(const CapacityRow& row) {
  board::BoardState& s = board::board_state();
  switch (row.add) {
    case Add::kModule:
      s.module_end = row.fill;
      break;
    case Add::kText:
      s.text_end = row.fill;
      break;
    case Add::kEdge:
      s.edge_count = row.fill;
      break;
    case Add::kZone:
      s.zone_count = row.fill;
      break;
    case Add::kTrack:
    case Add::kTwoTracks:
      s.track_count = row.fill;
      break;
  }
}

bool add(const CapacityRow& row) {
  switch (row.add) {
    case Add::kModule: {
      const std::vector<uint8_t> image(row.size, 0x11);
      return board::append_module_image(image.data(), row.size);
    }
    case Add::kText: {
      const std::vector<uint8_t> text = test_support::free_text_image(uint8_t(row.size), 5, 5);
      return board::append_free_text(text.data());
    }
    case Add::kEdge:
      return board::append_point(board::kEdgeBuffer, {1, 0, 7, 7, 0});
    case Add::kZone:
      return board::append_point(board::kZoneBuffer, {0x21, 0, 7, 7, 0});
    case Add::kTrack:
      return board::append_point(board::kTrackBuffer, test_support::track_point(48));
    case Add::kTwoTracks:
      // A run of two points is begun only when both fit.
      return board::check_room_for_points(board::kTrackBuffer, 2) &&
             board::append_point(board::kTrackBuffer, test_support::track_point(48)) &&
             board::append_point(board::kTrackBuffer, test_support::track_point(48));
  }
  return false;
}

class Capacity : public testing::TestWithParam<CapacityRow> {};

// Catches a limit off by one, a refusal without the message and beep, and
// a refusal that still wrote the record or moved a fill state.
TEST_P(Capacity, RefusesBeforeAnythingChanges) {
  const CapacityRow& row = GetParam();
  test_support::start_editor("xx");  // a key for the message's wait, and one spare
  board::make_fresh_board_state();
  set_fill(row);
  const std::vector<uint8_t> before = snapshot();

  const bool taken = add(row);

  EXPECT_EQ(taken, row.accepted) << row.name;
  const bool beeped = test_support::events().find("tone 1193 3") != std::string::npos;
  EXPECT_EQ(beeped, !row.accepted) << row.name;
  if (row.accepted) {
    EXPECT_NE(snapshot(), before) << row.name;
  } else {
    EXPECT_EQ(snapshot(), before) << row.name;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Limits, Capacity,
    testing::Values(CapacityRow{"module_ends_at_63535", Add::kModule, 63435, 100, true},
                    CapacityRow{"module_would_reach_63536", Add::kModule, 63436, 100, false},
                    CapacityRow{"module_past_the_free_base", Add::kModule, 63487, 48, true},
                    CapacityRow{"module_wraps_16_bits", Add::kModule, 40000, 30000, false},
                    CapacityRow{"text_below_1920", Add::kText, 1919, 1, true},
                    CapacityRow{"text_at_1920", Add::kText, 1920, 1, false},
                    CapacityRow{"text_fills_2000", Add::kText, 1916, 60, true},
                    CapacityRow{"text_one_past_2000", Add::kText, 1917, 60, false},
                    CapacityRow{"edge_125th", Add::kEdge, 124, 0, true},
                    CapacityRow{"edge_126th", Add::kEdge, 125, 0, false},
                    CapacityRow{"zone_125th", Add::kZone, 124, 0, true},
                    CapacityRow{"zone_126th", Add::kZone, 125, 0, false},
                    CapacityRow{"track_10000th", Add::kTrack, 9999, 0, true},
                    CapacityRow{"track_10001st", Add::kTrack, 10000, 0, false},
                    CapacityRow{"two_tracks_fit", Add::kTwoTracks, 9998, 0, true},
                    CapacityRow{"two_tracks_one_short", Add::kTwoTracks, 9999, 0, false}),
    [](const testing::TestParamInfo<CapacityRow>& p) { return std::string(p.param.name); });

}  // namespace
