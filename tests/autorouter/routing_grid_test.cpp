// The routing grid: window shapes, the strict window test, and what pads,
// vias, tracks and the board edge leave in the cells around them.
#include <gtest/gtest.h>

#include <cstdlib>

#include "autorouter/cell_encoding.h"
#include "autorouter/clearances.h"
#include "autorouter/grid_drawing.h"
#include "autorouter/map_build.h"
#include "autorouter/router_state.h"
#include "autorouter/routing_grid.h"
#include "board/board_buffers.h"
#include "board/board_operations.h"
#include "router_fixture.h"
#include "shell/view_settings.h"

namespace autorouter {
namespace {

class RoutingGridTest : public ::testing::Test {
 protected:
  void SetUp() override { test_support::start_router(25); }
  uint8_t at(int32_t y, int32_t x, uint8_t layer) {
    uint8_t cell = 0xEE;
    EXPECT_TRUE(cell_read(y, x, layer, &cell)) << y << "," << x;
    return cell;
  }
  bool via_allowed(int32_t y, int32_t x, uint8_t layer) { return cell_class(at(y, x, layer)) == 15; }
  bool track_allowed(int32_t y, int32_t x, uint8_t layer) { return cell_class(at(y, x, layer)) != 0; }
};

// Catches a wrong shape table or a window test that takes its lower border
// or upper bounds as inside.
TEST_F(RoutingGridTest, SixtyCellsInYGiveTheSecondShapeAndStrictBorders) {
  routing_grid().pitch = 25;
  choose_window_for_box(1000, 1000 + 60 * 25, 2000, 2500);
  const RoutingWindow& w = routing_grid().window;
  EXPECT_EQ(w.yhigh - w.ylow, 128);
  EXPECT_EQ(w.xhigh - w.xlow, 512);
  EXPECT_EQ(w.shift, 9);
  EXPECT_FALSE(inside_window(w.ylow, w.xlow + 5));
  EXPECT_FALSE(inside_window(w.ylow + 5, w.xlow));
  EXPECT_FALSE(inside_window(w.yhigh, w.xlow + 5));
  EXPECT_TRUE(inside_window(w.ylow + 1, w.xlow + 1));
  EXPECT_TRUE(inside_window(w.yhigh - 1, w.xhigh - 1));
  uint8_t cell;
  EXPECT_FALSE(cell_read(w.ylow, w.xlow + 5, 0, &cell));
  EXPECT_FALSE(cell_read(w.ylow + 5, w.xlow + 5, 2, &cell));  // off the pair
}

// Catches the off-grid extension: a pad half a step off the grid in Y
// blocks one more cell toward higher Y.
TEST_F(RoutingGridTest, OffGridPadBlocksOneMoreCellTowardHigherY) {
  const auto pads = test_support::add_pads({{1000, 1000, "A"}, {1012, 2000, "B"}});
  ASSERT_TRUE(enter_router_memory());
  const int32_t e = (30 + 7 + 15) / 25;  // track clearance in cells
  EXPECT_FALSE(track_allowed(40 + e, 40, 0));
  EXPECT_TRUE(track_allowed(40 + e + 1, 40, 0));
  EXPECT_FALSE(track_allowed(40 + e + 1, 80, 0));
  EXPECT_TRUE(track_allowed(40 + e + 2, 80, 0));
  EXPECT_TRUE(track_allowed(40 - e - 1, 80, 0));
}

// Catches edge clearances that are too small or on one layer only.
TEST_F(RoutingGridTest, BoardEdgeKeepsTracksAndViasAwayOnBothLayers) {
  const int16_t edge[2][2] = {{1000, 500}, {1000, 3000}};
  board::append_point(board::kEdgeBuffer, {0, 0, edge[0][0], edge[0][1], 0});
  board::append_point(board::kEdgeBuffer, {1, 0, edge[1][0], edge[1][1], 0});
  test_support::add_pads({{2000, 2000, "A"}});
  ASSERT_TRUE(enter_router_memory());
  const int32_t track = (0 + 7 + 15) / 25, via = (0 + 22 + 15) / 25;
  for (uint8_t layer = 0; layer < 2; ++layer) {
    EXPECT_EQ(at(40, 60, layer), kCellFixed);
    EXPECT_FALSE(track_allowed(40 + track, 60, layer));
    EXPECT_TRUE(track_allowed(40 + track + 1, 60, layer));
    EXPECT_FALSE(via_allowed(40 + via, 60, layer));
    EXPECT_TRUE(via_allowed(40 + via + 2, 60, layer));
  }
}

struct BuriedCase {
  const char* name;
  uint8_t pair_a, pair_b;
  bool drawn;
};

class BuriedViaTest : public RoutingGridTest, public ::testing::WithParamInterface<BuriedCase> {};

// Catches a buried via judged against the working layers instead of the
// pair of the map: a pair that crosses the via's layers sees its copper.
// A pair that does not still keeps new (through) vias away from it: they
// would pierce it.
TEST_P(BuriedViaTest, DrawnWhenThePairReachesIt) {
  const BuriedCase& c = GetParam();
  board::board_state().layer_count_code = 3;  // four layers
  test_support::add_pads({{3000, 3000, "A"}});
  board::append_point(board::kTrackBuffer, {board::track_flags(0, board::kBuriedVia, 2), 45, 1000, 1000, 0});
  board::append_point(board::kTrackBuffer, {board::track_flags(1, 0, 3), 15, 1000, 1000, 0});
  ASSERT_TRUE(enter_router_memory());
  routing_grid().pair[0] = c.pair_a;
  routing_grid().pair[1] = c.pair_b;
  build_map();
  EXPECT_EQ(!track_allowed(40, 40, c.pair_b), c.drawn);
  EXPECT_FALSE(via_allowed(40, 40, c.pair_a));
}

INSTANTIATE_TEST_SUITE_P(Pairs, BuriedViaTest,
                         ::testing::Values(BuriedCase{"pair_below_the_via", 0, 1, false},
                                           BuriedCase{"pair_of_inner_layers", 1, 2, true},
                                           BuriedCase{"pair_across", 0, 3, true}),
                         [](const ::testing::TestParamInfo<BuriedCase>& row) {
                           return std::string(row.param.name);
                         });

// Catches diagonal clearance bands that stop at the segment ends: at the
// bottom of a V another net's via could stand within the isolation.
TEST_F(RoutingGridTest, BottomOfAVKeepsViasAwayBeyondTheTurn) {
  test_support::add_pads({{3000, 3000, "A"}});
  const int16_t v[3][2] = {{500, 500}, {1000, 1000}, {500, 1500}};
  for (int i = 0; i < 3; ++i)
    board::append_point(board::kTrackBuffer, {board::track_flags(i ? 1 : 0, 0, 0), 15, v[i][0], v[i][1], 0});
  ASSERT_TRUE(enter_router_memory());
  // Every cell whose centre is closer to the V's bottom than the via's
  // clearance (half width, half via, Lin to Via) must refuse a via.
  const int32_t reach = 7 + 22 + 15;
  for (int32_t y = 30; y <= 50; ++y)
    for (int32_t x = 30; x <= 50; ++x) {
      const int32_t dy = y * 25 - 1000, dx = x * 25 - 1000;
      if (dy * dy + dx * dx < reach * reach) {
        EXPECT_FALSE(via_allowed(y, x, 0)) << y << "," << x;
      }
    }
}

// Catches the undo order that froze arrival states into the end pads:
// after a failed attempt the pad's corridor cells are as before it.
TEST_F(RoutingGridTest, FailedSearchLeavesTheGridAsBefore) {
  const auto pads = test_support::add_pads({{1000, 1000, "A"}, {1000, 2000, "A"}, {3000, 3000, "B"}});
  const int16_t ring[5][2] = {{800, 1800}, {800, 2200}, {1200, 2200}, {1200, 1800}, {800, 1800}};
  for (uint8_t layer = 0; layer < 2; ++layer)
    for (int i = 0; i < 5; ++i)
      board::append_point(board::kTrackBuffer, {board::track_flags(i ? 1 : 0, 0, layer), 20,
                                                ring[i][0], ring[i][1], pads[2]});
  test_support::use_shipped_strategy(0);
  ASSERT_TRUE(enter_router_memory());
  std::vector<uint8_t> before[2];
  for (int p = 0; p < 2; ++p) before[p].assign(routing_grid().planes[p], routing_grid().planes[p] + kPlaneCells);
  uint16_t first = 0;
  EXPECT_EQ(route_pads(pads[0], pads[1], &first), RouteOutcome::kFailed);
  for (int p = 0; p < 2; ++p)
    EXPECT_TRUE(std::equal(before[p].begin(), before[p].end(), routing_grid().planes[p])) << p;
}

}  // namespace
}  // namespace autorouter

namespace autorouter {
namespace {

// Catches through vias laid onto copper of a layer outside the pair: on a
// four-layer board routed on layers 1 and 2, a track of layer 3 keeps new
// vias away but not tracks.
TEST_F(RoutingGridTest, CopperOutsideThePairKeepsThroughViasAway) {
  board::board_state().layer_count_code = 3;
  test_support::add_pads({{3000, 3000, "A"}});
  board::append_point(board::kTrackBuffer, {board::track_flags(0, 0, 2), 15, 1000, 500, 0});
  board::append_point(board::kTrackBuffer, {board::track_flags(1, 0, 2), 15, 1000, 2000, 0});
  ASSERT_TRUE(enter_router_memory());  // the pair: layers 0 and 1
  EXPECT_TRUE(track_allowed(40, 40, 0));
  EXPECT_TRUE(track_allowed(40, 40, 1));
  EXPECT_FALSE(via_allowed(40, 40, 0));
  EXPECT_FALSE(via_allowed(40, 40, 1));
  EXPECT_TRUE(via_allowed(44, 40, 0));
}

}  // namespace
}  // namespace autorouter
