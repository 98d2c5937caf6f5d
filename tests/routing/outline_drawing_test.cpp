// Board edges and zone outlines drawn behind the rubber segment.
#include <gtest/gtest.h>

#include <ostream>

#include "autorouter/router_state.h"
#include "routing/menu_tables_outline.h"
#include "routing_fixture.h"
#include "shell/shell_state.h"

namespace {

using routing_test::move_to;
using routing_test::Point;
using routing_test::points;

class EdgeDrawing : public testing::Test {
 protected:
  void SetUp() override {
    routing_test::start();
    shell::open_submenu(routing::edge_bar_menu);
  }
};

struct RubberCase {
  const char* name;
  int16_t dy, dx;              // cursor offset from the last vertex
  int16_t stored_y, stored_x;  // offset stored in the rubber end
};
void PrintTo(const RubberCase& c, std::ostream* os) { *os << c.name; }
class EdgeRubber : public EdgeDrawing, public testing::WithParamInterface<RubberCase> {};

// Catches a rubber end stored where the cursor is rather than where the
// angle rule puts the segment.
TEST_P(EdgeRubber, RubberEndObeysTheAngleRule) {
  const RubberCase& c = GetParam();
  move_to(1000, 1000);
  routing::edge_begin();
  move_to(int16_t(1000 + c.dy), int16_t(1000 + c.dx));
  const std::vector<Point> stored = points(board::kEdgeBuffer);
  ASSERT_EQ(stored.size(), 2u);
  EXPECT_EQ(stored[1], (Point{1, int16_t(1000 + c.stored_y), int16_t(1000 + c.stored_x)}));
}
INSTANTIATE_TEST_SUITE_P(Rule, EdgeRubber,
                         testing::Values(RubberCase{"long_x_short_y_straight", 50, 150, 0, 150},
                                         RubberCase{"close_to_diagonal", 100, 150, 100, 100},
                                         RubberCase{"long_y_upwards_straight", -300, 100, -300, 0}),
                         [](const testing::TestParamInfo<RubberCase>& row) {
                           return std::string(row.param.name);
                         });

// Catches a zero-length vertex added by a second Begin, a Begin that does
// not fix the vertex, and End that drops the rubber end.
TEST_F(EdgeDrawing, BeginTwiceAddsNoVertexAndEndKeepsTheLast) {
  move_to(1000, 1000);
  routing::edge_begin();
  move_to(1000, 1500);
  routing::edge_begin();
  routing::edge_begin();  // no move: nothing
  EXPECT_EQ(points(board::kEdgeBuffer).size(), 3u);
  move_to(1500, 1500);
  routing::edge_end();
  EXPECT_EQ(shell::edit_mode(), 0);
  EXPECT_EQ(points(board::kEdgeBuffer),
            (std::vector<Point>{{0, 1000, 1000}, {1, 1000, 1500}, {1, 1500, 1500}}));
}

// Catches Escape right after Begin leaving records behind, and Escape at
// stage 2 dropping more than the rubber end.
TEST_F(EdgeDrawing, EscapeDropsOnlyWhatIsNotFixed) {
  move_to(1000, 1000);
  routing::edge_begin();
  move_to(1000, 1500);
  routing_test::escape();
  EXPECT_TRUE(points(board::kEdgeBuffer).empty());
  EXPECT_EQ(shell::menu_engine().current, &routing::edge_bar_menu);

  routing::edge_begin();
  move_to(1000, 2000);
  routing::edge_begin();
  move_to(1200, 2400);
  routing_test::escape();
  EXPECT_EQ(points(board::kEdgeBuffer), (std::vector<Point>{{0, 1000, 1500}, {1, 1000, 2000}}));
}

// Catches a capacity test that lets Begin add two records to a buffer with
// room for one (the buffer would pass its 125 records).
TEST_F(EdgeDrawing, BeginRefusedWithoutRoomForBothRecords) {
  routing_test::start("x");  // the key that answers the buffer-full message
  shell::open_submenu(routing::edge_bar_menu);
  for (int i = 0; i < board::kEdgeCapacity - 1; ++i)
    board::append_point(board::kEdgeBuffer, {uint8_t(i & 1), 0, int16_t(i), 0, 0});
  move_to(1000, 1000);
  routing::edge_begin();
  EXPECT_EQ(board::board_state().edge_count, board::kEdgeCapacity - 1);
  EXPECT_EQ(shell::edit_mode(), 0);
  EXPECT_TRUE(routing_test::beeped());
}

// Catches Erase Segment not splitting the outline, and Erase Outline
// leaving a segment of the run joined.
TEST_F(EdgeDrawing, EraseSplitsTheOutlineOrClearsItAll) {
  for (const Point& p : {Point{0, 0, 0}, Point{1, 0, 500}, Point{1, 500, 500}, Point{1, 500, 0}})
    board::append_point(board::kEdgeBuffer, {p.flags, 0, p.y, p.x, 0});
  shell::open_submenu(routing::edge_erase_menu);
  routing::select_edge_segment(1);
  routing::edge_erase_segment();
  EXPECT_EQ(points(board::kEdgeBuffer)[2].flags, 0);
  EXPECT_EQ(points(board::kEdgeBuffer)[1].flags, 1);
  EXPECT_EQ(points(board::kEdgeBuffer)[3].flags, 1);

  shell::open_submenu(routing::edge_erase_menu);
  routing::select_edge_segment(3);
  routing::edge_erase_outline();
  EXPECT_EQ(points(board::kEdgeBuffer)[3].flags, 0);
  EXPECT_EQ(points(board::kEdgeBuffer)[1].flags, 1);  // the other run stays
}

class ZoneDrawing : public testing::Test {
 protected:
  void SetUp() override {
    routing_test::start();
    board::board_state().current_layer = 1;
    shell::open_submenu(routing::zone_bar_menu);
  }
};

// Catches zone records without their layer, a track width not replaced by
// the grid for the fill, outlines not pending after End, and Escape in the
// pending state that keeps the outlines or loses the width saved at the
// first Begin.
TEST_F(ZoneDrawing, OutlinesPendUntilEscapeAndTheWidthComesBack) {
  routing::set_route_parameter(routing::kTrackWidth, 12);
  move_to(1000, 1000);
  routing::zone_begin();
  EXPECT_EQ(routing::current_track_width(), 50);
  move_to(1000, 1500);
  routing::zone_begin();
  move_to(1500, 1500);
  routing::zone_new();
  EXPECT_EQ(shell::edit_mode(), routing::kZonesPendingMode);
  EXPECT_EQ(points(board::kZoneBuffer),
            (std::vector<Point>{{0x10, 1000, 1000}, {0x11, 1000, 1500}, {0x11, 1500, 1500}}));

  move_to(2000, 2000);  // a second outline
  routing::zone_begin();
  move_to(2000, 2500);
  routing::zone_end();
  EXPECT_EQ(board::board_state().zone_count, 5);

  routing_test::escape();
  EXPECT_EQ(board::board_state().zone_count, 0);
  EXPECT_EQ(shell::edit_mode(), 0);
  EXPECT_EQ(routing::current_track_width(), 12);
  EXPECT_EQ(routing::route_parameters().defaults[routing::kTrackWidth], 12);
}

// Catches a Seed that does not hand the outline to the zone filler with the
// zone type and the grid-wide track width, or that keeps the width of the
// zone afterwards; and a second Seed without outlines that fills anything.
TEST_F(ZoneDrawing, SeedFillsWithTheZoneWidthThenRestoresIt) {
  autorouter::make_fresh_router_state();
  shell::shell_state().free_system_memory = 0x9000;  // room for the routing grid
  routing::set_route_parameter(routing::kTrackWidth, 12);
  move_to(1000, 1000);
  routing::zone_begin();
  for (const routing::BoardPoint& p :
       {routing::BoardPoint{1000, 1500}, {1500, 1500}, {1500, 1000}, {1000, 1000}}) {
    move_to(p.y, p.x);
    routing::zone_begin();
  }
  routing::zone_end();
  move_to(1250, 1250);
  routing::zone_seed();
  const board::BoardState& s = board::board_state();
  EXPECT_EQ(s.zone_count, 0);
  EXPECT_EQ(shell::edit_mode(), 0);
  ASSERT_GT(s.track_count, 0);
  const board::PointRecord first = board::point_record(board::kTrackBuffer, 0);
  EXPECT_EQ(first.point_kind(), board::kCopperFill);
  EXPECT_EQ(first.width(), 50);
  EXPECT_EQ(routing::current_track_width(), 12);

  const uint16_t count = s.track_count;
  routing::zone_seed();
  EXPECT_EQ(s.track_count, count);
  EXPECT_TRUE(routing_test::beeped());
}

}  // namespace
