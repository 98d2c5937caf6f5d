// What a route may end on (the target pad, the net's tracks on the target
// pad, any copper of the net), and a search stopped by a key.
#include <gtest/gtest.h>

#include "autorouter/auto_route_commands.h"
#include "autorouter/map_build.h"
#include "autorouter/route_link.h"
#include "autorouter/router_state.h"
#include "autorouter/strategy.h"
#include "board/board_buffers.h"
#include "board/board_operations.h"
#include "config/configuration_area.h"
#include "netlist/net_buffer.h"
#include "netlist/netlist_state.h"
#include "platform/bios.h"
#include "platform/mouse.h"
#include "platform/src/internal.h"
#include "router_fixture.h"
#include "rule_check.h"
#include "shell/cursor_view.h"
#include "shell/editor_fixture.h"

namespace autorouter {
namespace {

class TargetModeTest : public ::testing::Test {
 protected:
  void start(const std::string& keys = "") {
    test_support::start_router(25, keys);
    test_support::use_shipped_strategy(0);
  }
  void track(std::initializer_list<board::PointValue> points) {
    for (const board::PointValue& p : points) board::append_point(board::kTrackBuffer, p);
  }
};

// Catches joins that stop one grid point beside an off-grid track: the
// target pad's own track turns south at X = 2010, across the source's way;
// the route ends on that track exactly, short of the pad, and the pads are
// joined.
TEST_F(TargetModeTest, RouteJoinsTheTargetsTrackWhereItLies) {
  start();
  strategy_state().strategy.target_mode = 2;
  test_support::PadSpec source{1300, 1000, "A"}, target{1010, 2500, "A"};
  source.sides = target.sides = 2;  // both on the solder side, with the track
  const auto pads = test_support::add_pads({source, target});
  track({{board::track_flags(0, 0, 0), 15, 1010, 2500, pads[1]},
         {board::track_flags(1, 0, 0), 15, 1010, 2010, pads[1]},
         {board::track_flags(1, 0, 0), 15, 1610, 2010, pads[1]}});
  const uint16_t link = test_support::add_link(pads[0], pads[1]);
  ASSERT_TRUE(enter_router_memory());
  EXPECT_EQ(route_link(link), RouteOutcome::kRouted);
  const board::PointRecord first = board::point_record(board::kTrackBuffer, 3);
  EXPECT_EQ(first.x(), 2010);
  EXPECT_GT(first.y(), 1010);
  EXPECT_LT(first.y(), 1610);
  EXPECT_TRUE(test_support::pads_connected(pads[0], pads[1]));
  EXPECT_TRUE(test_support::check_isolations({}).empty());
}

// Catches a join-any-copper net that can never start: with no copper of
// the net on the board its first link goes to the target pad; the next
// may end on that copper.
TEST_F(TargetModeTest, JoinAnyCopperNetStartsWithItsPad) {
  start();
  const config::ConfigurationArea area(config::configuration_area());
  uint8_t* pattern = area.net_pattern_field(0, config::net_pattern::kPattern);
  std::fill(pattern, pattern + 8, 0);
  pattern[0] = 'P';
  *area.net_pattern_field(0, config::net_pattern::kNetKind) = 6;
  const auto pads = test_support::add_pads({{1000, 1000, "PWR"}, {1000, 2000, "PWR"}, {1800, 1500, "PWR"}});
  const uint16_t first = test_support::add_link(pads[0], pads[1]);
  const uint16_t second = test_support::add_link(pads[2], pads[0]);
  ASSERT_TRUE(enter_router_memory());
  EXPECT_EQ(route_link(first), RouteOutcome::kRouted);
  EXPECT_EQ(router_state().connection.target_mode, 4);
  EXPECT_EQ(route_link(second), RouteOutcome::kRouted);
  EXPECT_TRUE(test_support::pads_connected(pads[2], pads[0]));
  EXPECT_TRUE(test_support::check_isolations({}).empty());
}

// Catches an interruption that is lost, that takes the key away from the
// menu, or that leaves a half-done link: the key stops the search and stays
// in the buffer; the link keeps its state, loses its shown flag, nothing is
// appended and the counters stay.
TEST_F(TargetModeTest, KeyStopsTheSearchAndLeavesTheLink) {
  start("{@break}x");
  const auto pads = test_support::add_pads({{1000, 1000, "A"}, {1000, 2000, "A"}});
  const uint16_t link = test_support::add_link(pads[0], pads[1]);
  ASSERT_TRUE(enter_router_memory());
  netlist::NetlistStatistics& s = netlist::netlist_state().statistics;
  s.routes = 1;
  netlist::link_at(link).set_shown(1);
  EXPECT_EQ(route_link(link), RouteOutcome::kAborted);
  EXPECT_EQ(netlist::link_at(link).state(), netlist::kUnrouted);
  EXPECT_EQ(netlist::link_at(link).shown(), 0);
  EXPECT_EQ(board::board_state().track_count, 0);
  EXPECT_EQ(s.routes, 1);
  EXPECT_EQ(s.unconnected, 0);
  EXPECT_TRUE(router_state().aborted);
  uint16_t key = 0;
  ASSERT_TRUE(bios::check_key(&key));
  EXPECT_EQ(uint8_t(key), 'x');
}

// Catches a search that a mouse click cannot stop, or one that the click
// which chose the command stops: a press counted before the search (and
// read by the menu) leaves it running; a press during it stops it.
TEST_F(TargetModeTest, MouseClickStopsTheSearch) {
  start();
  mouse::detail::reset_state(true);
  shell::cursor_view().mouse_present = true;
  const auto pads = test_support::add_pads({{1000, 1000, "A"}, {1000, 2000, "A"}, {2000, 1000, "B"},
                                            {2000, 2000, "B"}});
  const uint16_t held = test_support::add_link(pads[0], pads[1]);
  const uint16_t clicked = test_support::add_link(pads[2], pads[3]);
  ASSERT_TRUE(enter_router_memory());
  netlist::netlist_state().statistics.routes = 2;
  // The choosing click: pressed, its press taken as the menu takes it, held.
  mouse::detail::host_button(0, true);
  uint16_t count = 0;
  int16_t x = 0, y = 0;
  mouse::presses(0, &count, &x, &y);
  ASSERT_EQ(count, 1);
  EXPECT_EQ(route_link(held), RouteOutcome::kRouted);
  mouse::detail::host_button(0, false);
  // A click while the search runs.
  mouse::detail::host_button(1, true);
  mouse::detail::host_button(1, false);
  EXPECT_EQ(route_link(clicked), RouteOutcome::kAborted);
  EXPECT_EQ(netlist::link_at(clicked).state(), netlist::kUnrouted);
}

// Catches an entry corridor opened through another net's clearance: two
// pads of different nets side by side along X, 100 mils apart; the route
// to the left one enters it without coming close to the right one.
TEST_F(TargetModeTest, CorridorKeepsClearOfTheNeighbourPad) {
  start();
  const auto pads = test_support::add_pads({{1000, 2000, "A"}, {1000, 2100, "B"}, {1000, 1000, "A"},
                                            {1800, 2100, "B"}});
  const uint16_t a = test_support::add_link(pads[2], pads[0]);
  const uint16_t b = test_support::add_link(pads[1], pads[3]);
  ASSERT_TRUE(enter_router_memory());
  EXPECT_EQ(route_link(a), RouteOutcome::kRouted);
  EXPECT_EQ(route_link(b), RouteOutcome::kRouted);
  EXPECT_TRUE(test_support::check_isolations({}).empty());
}

}  // namespace
}  // namespace autorouter
