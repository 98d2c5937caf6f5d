// Routing single links on small boards with known answers.
#include <gtest/gtest.h>

#include "autorouter/map_build.h"
#include "autorouter/route_link.h"
#include "autorouter/router_state.h"
#include "autorouter/routing_grid.h"
#include "board/board_buffers.h"
#include "board/board_operations.h"
#include "files/file_services.h"
#include "netlist/net_buffer.h"
#include "netlist/netlist_state.h"
#include "router_fixture.h"
#include "rule_check.h"
#include "shell/editor_fixture.h"

namespace autorouter {
namespace {

using test_support::PadSpec;

class RouteLinkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test_support::start_router(25);
    test_support::use_shipped_strategy(0);
  }
  // Routes link `index` after entering the router; the outcome.
  RouteOutcome route(uint16_t index) {
    EXPECT_TRUE(enter_router_memory());
    netlist::netlist_state().statistics.routes = netlist::link_count();
    return route_link(index);
  }
  void expect_clean() {
    const auto violations = test_support::check_isolations({});
    EXPECT_TRUE(violations.empty()) << violations.size() << " violations, first: "
                                    << (violations.empty() ? "" : violations.front());
  }
  // Track records on `layer`.
  int records_on(uint8_t layer) {
    int n = 0;
    for (uint16_t i = 0; i < board::board_state().track_count; ++i)
      n += board::point_record(board::kTrackBuffer, i).layer_code() == layer;
    return n;
  }
};

// Catches a search or trace back that does not join two free pads in line.
TEST_F(RouteLinkTest, StraightLinkIsRoutedFromCentreToCentre) {
  const auto pads = test_support::add_pads({{1000, 1000, "A"}, {1000, 2000, "A"}});
  const uint16_t link = test_support::add_link(pads[0], pads[1]);
  EXPECT_EQ(route(link), RouteOutcome::kRouted);
  const netlist::LinkRecord f = netlist::link_at(link);
  EXPECT_EQ(f.state(), netlist::kRouted);
  EXPECT_EQ(f.shown(), 0);
  EXPECT_EQ(f.key(), 0);  // the first vertex of the new track
  const board::BoardState& s = board::board_state();
  ASSERT_GE(s.track_count, 2);
  // The track runs from the target end (larger X) to the source end.
  const board::PointRecord first = board::point_record(board::kTrackBuffer, 0);
  const board::PointRecord last = board::point_record(board::kTrackBuffer, uint16_t(s.track_count - 1));
  EXPECT_EQ(first.join_flag(), 0);
  EXPECT_EQ(first.x(), 2000);
  EXPECT_EQ(last.x(), 1000);
  EXPECT_EQ(first.reference_word(), pads[0]);
  EXPECT_EQ(first.width(), 15);
  EXPECT_TRUE(test_support::pads_connected(pads[0], pads[1]));
  EXPECT_EQ(netlist::netlist_state().statistics.links, 1);
  EXPECT_EQ(netlist::netlist_state().statistics.routes, 0);
  EXPECT_EQ(netlist::netlist_state().statistics.vias, 0);
  expect_clean();
  // The statistics refresh leaves the strategy status beside the panel.
  EXPECT_TRUE(test_support::shows("Strategy $", -2, 1, 14));
  EXPECT_TRUE(test_support::shows("Normal  $", -1, 1, 14));
}

// Catches via moves that are never taken or traced: a solder-side pad and
// a component-side pad can only be joined through a via.
TEST_F(RouteLinkTest, PadsOnDifferentSidesGetAVia) {
  PadSpec solder{1000, 1000, "A"};
  solder.sides = 2;
  PadSpec component{1100, 2000, "A"};
  component.sides = 1;
  const auto pads = test_support::add_pads({solder, component});
  const uint16_t link = test_support::add_link(pads[0], pads[1]);
  EXPECT_EQ(route(link), RouteOutcome::kRouted);
  EXPECT_EQ(netlist::netlist_state().statistics.vias, 1);
  EXPECT_GT(records_on(0), 0);
  EXPECT_GT(records_on(1), 0);
  int via_records = 0;
  for (uint16_t i = 0; i + 1 < board::board_state().track_count; ++i) {
    const board::PointRecord a = board::point_record(board::kTrackBuffer, i);
    const board::PointRecord b = board::point_record(board::kTrackBuffer, uint16_t(i + 1));
    if (a.layer_code() != b.layer_code()) {
      ++via_records;
      EXPECT_EQ(a.point_kind(), board::kThroughVia);
      EXPECT_EQ(a.width(), 45);
      EXPECT_EQ(a.y(), b.y());
      EXPECT_EQ(a.x(), b.x());
    }
  }
  EXPECT_EQ(via_records, 1);
  EXPECT_TRUE(test_support::pads_connected(pads[0], pads[1]));
  expect_clean();
}

// Catches clearances that are drawn too small: a wall of another net's
// track on both layers with a gap; the route must pass the gap keeping
// its isolation.
TEST_F(RouteLinkTest, RouteGoesAroundAnObstacleKeepingItsIsolation) {
  const auto pads = test_support::add_pads({{1000, 1000, "A"}, {1000, 2000, "A"}, {3000, 3000, "B"}});
  for (uint8_t layer = 0; layer < 2; ++layer) {
    board::append_point(board::kTrackBuffer, {board::track_flags(0, 0, layer), 20, 800, 1500, pads[2]});
    board::append_point(board::kTrackBuffer, {board::track_flags(1, 0, layer), 20, 1200, 1500, pads[2]});
  }
  const uint16_t link = test_support::add_link(pads[0], pads[1]);
  EXPECT_EQ(route(link), RouteOutcome::kRouted);
  EXPECT_TRUE(test_support::pads_connected(pads[0], pads[1]));
  // The route passes beyond one of the wall's ends.
  int16_t low = 1000, high = 1000;
  for (uint16_t i = 4; i < board::board_state().track_count; ++i) {
    low = std::min(low, board::point_record(board::kTrackBuffer, i).y());
    high = std::max(high, board::point_record(board::kTrackBuffer, i).y());
  }
  EXPECT_TRUE(low < 800 || high > 1200) << low << " " << high;
  expect_clean();
}

// Catches a failed link reported as success, or one that leaves its
// marks in the grid: the target is walled in on both layers.
TEST_F(RouteLinkTest, WalledInTargetFailsWithItsStateAndTheNoteBeep) {
  const auto pads = test_support::add_pads({{1000, 1000, "A"}, {1000, 2000, "A"}, {3000, 3000, "B"}});
  const int16_t ring[5][2] = {{800, 1800}, {800, 2200}, {1200, 2200}, {1200, 1800}, {800, 1800}};
  for (uint8_t layer = 0; layer < 2; ++layer)
    for (int i = 0; i < 5; ++i)
      board::append_point(board::kTrackBuffer, {board::track_flags(i ? 1 : 0, 0, layer), 20,
                                                ring[i][0], ring[i][1], pads[2]});
  const uint16_t before = board::board_state().track_count;
  const uint16_t link = test_support::add_link(pads[0], pads[1]);
  EXPECT_EQ(route(link), RouteOutcome::kFailed);
  const netlist::LinkRecord f = netlist::link_at(link);
  EXPECT_EQ(f.state(), netlist::kRouteFailed);
  EXPECT_EQ(f.shown(), 1);
  EXPECT_EQ(board::board_state().track_count, before);
  EXPECT_EQ(netlist::netlist_state().statistics.unconnected, 1);
  EXPECT_NE(test_support::events().find("tone 5965"), std::string::npos);
  // The attempts left the pads as obstacles, their centres not marks.
  EXPECT_EQ(test_support::cell_at_point(1000, 1000, 0) & 0x0F, 1);
  EXPECT_EQ(test_support::cell_at_point(1000, 2000, 0) & 0x0F, 1);
}

// Catches the block check: a link with an end outside the block rectangle
// is not searched and gets state 3.
TEST_F(RouteLinkTest, LinkOutsideTheBlockGetsStateThree) {
  const auto pads = test_support::add_pads({{1000, 1000, "A"}, {1000, 2000, "A"}});
  const uint16_t link = test_support::add_link(pads[0], pads[1]);
  RouterState& r = router_state();
  r.block_restriction = true;
  r.block_y1 = 500;
  r.block_x1 = 500;
  r.block_y2 = 1500;
  r.block_x2 = 1500;
  EXPECT_EQ(route(link), RouteOutcome::kOutside);
  EXPECT_EQ(netlist::link_at(link).state(), netlist::kOutsideBlock);
  EXPECT_EQ(board::board_state().track_count, 0);
  EXPECT_EQ(netlist::netlist_state().statistics.unconnected, 0);
}

// Catches a rebuild that stops at the whole-board window: on a board wider
// than that window (1,024 cells along X at grid 25), a link at its far end
// routed right after the rebuild flag was set must still get a window of
// its own instead of failing at once.
TEST_F(RouteLinkTest, RebuildFlagStillFitsTheWindowToTheLink) {
  const auto pads = test_support::add_pads(
      {{1000, 500, "A"}, {1000, 31000, "B"}, {1000, 29500, "C"}, {1000, 30500, "C"}});
  const uint16_t link = test_support::add_link(pads[2], pads[3]);
  ASSERT_TRUE(enter_router_memory());
  EXPECT_FALSE(inside_window(1000 / 25, 29500 / 25));  // the whole board does not fit
  router_state().rebuild = true;
  netlist::netlist_state().statistics.routes = 1;
  EXPECT_EQ(route_link(link), RouteOutcome::kRouted);
  EXPECT_EQ(netlist::link_at(link).state(), netlist::kRouted);
  EXPECT_TRUE(test_support::pads_connected(pads[2], pads[3]));
  expect_clean();
}

}  // namespace
}  // namespace autorouter
