// The segment hit test and the deletion of segments and tracks, on track
// buffers built by the test.
#include "board/track_deletion.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "board/board_operations.h"
#include "board/segment_hit_test.h"

namespace {

using board::kNoSegment;
using board::point_record;
using board::PointValue;
using board::track_flags;

void add(uint8_t join, uint8_t layer, uint8_t width, int16_t y, int16_t x, uint16_t ref = 0,
         uint8_t kind = board::kTrackPoint) {
  ASSERT_TRUE(board::append_point(board::kTrackBuffer,
                                  PointValue{track_flags(join, kind, layer), width, y, x, ref}));
}

// Four tracks: a horizontal run (equal Y) and a vertical run (equal X) on
// layer 0, a diagonal on layer 1 with a via to layer 0 at its end.
void build_tracks() {
  board::make_fresh_board_state();
  add(0, 0, 20, 1000, 1000, 500);  // 0
  add(1, 0, 20, 1000, 2000, 500);  // 1: segment 0 along X
  add(0, 0, 10, 3000, 1000);       // 2
  add(1, 0, 10, 4000, 1000);       // 3: segment 2 along Y
  add(0, 1, 14, 5000, 5000);       // 4
  add(1, 1, 40, 5500, 5500);       // 5: segment 4 diagonal, both rising
  add(1, 0, 40, 5500, 5500);       // 6: segment 5 a via (width 40)
  add(0, 1, 14, 7000, 7000);       // 7
  add(1, 1, 14, 7500, 6500);       // 8: segment 7 diagonal, falling
}

struct HitRow {
  const char* name;
  int16_t y, x;
  uint16_t mask;
  uint16_t index;  // kNoSegment for none
};
void PrintTo(const HitRow& r, std::ostream* os) { *os << r.name; }
class SegmentHitTest : public testing::TestWithParam<HitRow> {};

// Catches widths not halved plus one, high ends included, low ends not
// widened, the layer of the wrong record asked, vias on neither layer hit,
// and the two diagonal directions confused.
TEST_P(SegmentHitTest, FindsTheFirstSegmentOverThePoint) {
  build_tracks();
  const HitRow& r = GetParam();
  const board::SegmentHit hit = board::segment_hit_test(r.y, r.x, r.mask);
  EXPECT_EQ(hit.index, r.index);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SegmentHitTest,
    testing::Values(HitRow{"along_x_middle", 1000, 1500, 1, 0},
                    HitRow{"along_x_off_by_h_minus_1", 1010, 1500, 1, 0},  // h = 11
                    HitRow{"along_x_off_by_h", 1011, 1500, 1, kNoSegment},
                    HitRow{"along_x_low_end_widened", 1000, 989, 1, 0},
                    HitRow{"along_x_past_low_end", 1000, 988, 1, kNoSegment},
                    HitRow{"along_x_high_end_excluded", 1000, 2011, 1, kNoSegment},
                    HitRow{"along_x_high_end_inside", 1000, 2010, 1, 0},
                    HitRow{"along_x_other_layer", 1000, 1500, 2, kNoSegment},
                    HitRow{"along_y_middle", 3500, 1005, 1, 2},
                    HitRow{"along_y_off_by_h", 3500, 1006, 1, kNoSegment},  // h = 6
                    HitRow{"diagonal_rising", 5200, 5203, 2, 4},            // h = 8
                    HitRow{"diagonal_rising_off", 5200, 5208, 2, kNoSegment},
                    HitRow{"diagonal_past_its_end", 5519, 5519, 2, 5},  // the via's box
                    HitRow{"via_on_layer_0", 5519, 5481, 1, 5},
                    HitRow{"via_box_edge", 5520, 5500, 1, kNoSegment},
                    HitRow{"diagonal_falling", 7250, 6750, 2, 7},
                    HitRow{"diagonal_falling_wrong_way", 7250, 7250, 2, kNoSegment},
                    HitRow{"nothing_there", 9000, 9000, 0xFFFF, kNoSegment}),
    [](const auto& row) { return std::string(row.param.name); });

// Catches a start index that is not honoured and a layer reported from
// the first record instead of the second.
TEST(SegmentHitTestStart, SkipsEarlierSegmentsAndGivesTheSecondLayer) {
  build_tracks();
  EXPECT_EQ(board::segment_hit_test(1000, 1500, 1, 1).index, kNoSegment);
  const board::SegmentHit via = board::segment_hit_test(5500, 5500, 1);
  EXPECT_EQ(via.index, 5);
  EXPECT_EQ(via.layer_code, 0);
}

uint16_t erased[16];
int erased_count = 0;
void record_erase(uint16_t index) { erased[erased_count++] = index; }

// Catches a deleted segment whose second record keeps its join flag or
// loses the reference word, a segment without a second record touched, a
// missing modified flag, and a picture not erased first.
TEST(DeleteSegment, SplitsTheRunAndKeepsTheReference) {
  board::make_fresh_board_state();
  add(0, 0, 15, 0, 0, 700);
  add(1, 0, 15, 0, 100, 0);
  add(1, 0, 15, 0, 200, 0);
  erased_count = 0;
  EXPECT_TRUE(board::delete_segment(1, record_erase));
  EXPECT_EQ(point_record(board::kTrackBuffer, 2).join_flag(), 0);
  EXPECT_EQ(point_record(board::kTrackBuffer, 2).reference_word(), 0);
  EXPECT_EQ(point_record(board::kTrackBuffer, 1).join_flag(), 1);
  EXPECT_TRUE(board::board_modified());
  EXPECT_EQ(erased_count, 1);
  EXPECT_EQ(erased[0], 1);

  board::board_state().modified = false;
  EXPECT_TRUE(board::delete_segment(0, record_erase));
  EXPECT_EQ(point_record(board::kTrackBuffer, 1).reference_word(), 700);
  EXPECT_FALSE(board::delete_segment(1));  // no longer joined
  EXPECT_FALSE(board::delete_segment(2));  // the last record
  EXPECT_EQ(board::board_state().track_count, 3);
}

// Catches a track deletion that starts at the given record instead of the
// run's first, stops at a via, or reaches into the next run.
TEST(DeleteTrack, TakesTheWholeRunAcrossItsVia) {
  build_tracks();
  erased_count = 0;
  board::delete_track(5, record_erase);  // the via in the run 4..6
  for (uint16_t i = 4; i <= 6; ++i) EXPECT_EQ(point_record(board::kTrackBuffer, i).join_flag(), 0);
  EXPECT_EQ(erased_count, 2);
  EXPECT_EQ(point_record(board::kTrackBuffer, 8).join_flag(), 1);
  EXPECT_EQ(point_record(board::kTrackBuffer, 3).join_flag(), 1);
  EXPECT_EQ(board::board_state().track_count, 9);  // records stay until packing
}

}  // namespace
