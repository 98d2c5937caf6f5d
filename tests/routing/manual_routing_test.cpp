// Manual routing: Begin, the track step with the angle rule, fixing
// vertices with the end check, vias, End and New, cancel, the target link
// and re-route.
#include <gtest/gtest.h>

#include <vector>

#include "netlist/compile.h"
#include "netlist/net_buffer.h"
#include "platform/ega.h"
#include "routing/menu_tables_routing.h"
#include "routing_fixture.h"

namespace {

using routing_test::add_pads;
using routing_test::add_tracks;
using routing_test::move_to;
using routing_test::Track;
using routing_test::tracks;

// The pixels of the coordinate readout's box (row 2, column 68).
std::vector<uint8_t> readout_pixels() {
  std::vector<uint8_t> out;
  for (int y = 16; y < 50; ++y)
    for (int x = 540; x < 634; ++x) out.push_back(ega::pixel(x, y));
  return out;
}

class ManualRouting : public testing::Test {
 protected:
  void SetUp() override { start(); }
  void start(const std::string& keys = "") {
    routing_test::start(keys);
    shell::set_working_layer(0, 0);
    shell::set_working_layer(1, 1);
    shell::set_current_layer(0);
    shell::open_submenu(routing::routing_bar_menu);
  }
  // Begin at a point, then a vertex fixed at each further point.
  static void draw(std::initializer_list<routing::BoardPoint> points) {
    for (const routing::BoardPoint& p : points) {
      move_to(p.y, p.x);
      routing::routing_begin();
    }
  }
};

// Catches a rubber end stored at the cursor instead of where the angle rule
// puts it, and a second Begin without moving that adds a zero-length
// segment.
TEST_F(ManualRouting, AngleRuleAndNoZeroLengthSegment) {
  shell::cursor_view().grid = 10;
  move_to(1000, 1000);
  routing::routing_begin();
  move_to(1010, 1030);
  EXPECT_EQ(tracks().back().y, 1000);
  EXPECT_EQ(tracks().back().x, 1030);
  move_to(1020, 1030);
  EXPECT_EQ(tracks().back().y, 1020);
  EXPECT_EQ(tracks().back().x, 1020);
  routing::routing_begin();
  routing::routing_begin();
  EXPECT_EQ(tracks().size(), 3u);
  EXPECT_EQ(routing::routing_state().stage, 2);
}

// Catches a reference word given before the track reaches a named net, or
// given to only part of the track.
TEST_F(ManualRouting, ReferenceStaysZeroUntilTheFirstNamedEnd) {
  const std::vector<uint16_t> pads = add_pads({{"N1", 1000, 2000}});
  move_to(500, 500);
  routing::routing_begin();
  move_to(500, 1000);
  routing::routing_begin();
  for (const Track& t : tracks()) EXPECT_EQ(t.reference, 0);
  move_to(1000, 1500);
  routing::routing_begin();
  move_to(1000, 2000);
  routing::routing_end();
  ASSERT_EQ(tracks().size(), 4u);
  for (const Track& t : tracks()) EXPECT_EQ(t.reference, pads[0]);
  EXPECT_EQ(shell::edit_mode(), 0);
  EXPECT_EQ(shell::menu_engine().current, &shell::top_menu_line);
}

// Catches an end on another named net let through, a refusal that leaves
// the rubber end where it was (or closes the drawing bar with the track
// live), a cursor sent back whose readout still shows where it was, and a
// blank-net pad refused.
TEST_F(ManualRouting, EndCheckRefusesOtherNetsAndAllowsBlankPads) {
  add_pads({{"N1", 1000, 1000}, {"N2", 1000, 2000}, {"", 2000, 1500}});
  move_to(1000, 1000);
  routing::routing_begin();
  move_to(1000, 1500);
  routing::routing_begin();
  move_to(1000, 2000);
  routing::routing_end();
  EXPECT_TRUE(routing_test::beeped());
  EXPECT_TRUE(routing::routing_state().active);
  EXPECT_EQ(shell::menu_engine().current, &routing::routing_drawing_bar_menu);
  EXPECT_EQ(tracks().back().x, 1500);
  EXPECT_EQ(shell::cursor_view().cursor_board_x, 1500);
  const std::vector<uint8_t> shown = readout_pixels();
  shell::update_readout();
  EXPECT_EQ(readout_pixels(), shown);
  move_to(2000, 1500);
  routing::routing_new();
  EXPECT_FALSE(routing::routing_state().active);
  EXPECT_EQ(shell::menu_engine().current, &routing::routing_bar_menu);
  EXPECT_EQ(tracks().back(), (Track{1, 0, 0, 15, 2000, 1500, tracks().front().reference}));
}

// Catches a via not made of the last fixed vertex and the rubber end, the
// wrong kind or size on its records, a via with both working layers the
// same, and a cancel right after a via at stage 1 that leaves it behind.
TEST_F(ManualRouting, OtherPlacesAViaFromTheLayerPair) {
  routing::set_route_parameter(routing::kTrackWidth, 20);
  draw({{1000, 1000}});
  move_to(1000, 1500);
  routing::routing_other();
  EXPECT_EQ(board::board_state().current_layer, 1);
  move_to(1500, 1500);
  routing::routing_end();
  EXPECT_EQ(tracks(), (std::vector<Track>{{0, 0, 0, 20, 1000, 1000, 0},
                                          {1, 3, 0, 45, 1000, 1500, 0},
                                          {1, 0, 1, 20, 1000, 1500, 0},
                                          {1, 0, 1, 20, 1500, 1500, 0}}));

  board::board_state().track_count = 0;
  shell::set_working_layer(1, 0);
  shell::set_current_layer(0);
  shell::open_submenu(routing::routing_bar_menu);
  draw({{1000, 1000}});
  routing::routing_other();
  EXPECT_EQ(tracks().size(), 2u);  // same layer twice: no via
  routing::cancel_route();
  EXPECT_TRUE(tracks().empty());

  shell::set_working_layer(1, 1);
  draw({{1000, 1000}});
  routing::routing_other();  // a via at the start, nothing fixed yet
  EXPECT_EQ(tracks().size(), 3u);
  routing::cancel_route();
  EXPECT_TRUE(tracks().empty());
}

// Catches Begin and Other testing for one record where they add two.
TEST_F(ManualRouting, CapacityTestedForEveryRecordAdded) {
  start("xx");  // the keys that answer the two buffer-full messages
  board::board_state().track_capacity = 1;
  move_to(1000, 1000);
  routing::routing_begin();
  EXPECT_FALSE(routing::routing_state().active);
  EXPECT_TRUE(tracks().empty());

  board::board_state().track_capacity = 3;
  routing::routing_begin();
  move_to(1000, 1500);
  routing::routing_other();  // would need two more records
  EXPECT_EQ(tracks().size(), 2u);
  EXPECT_EQ(board::board_state().current_layer, 0);
}

class TargetRouting : public ManualRouting {
 protected:
  void SetUp() override {
    start("{ESC}");  // takes the first link offered
    pads_ = add_pads({{"N1", 1000, 1000}, {"N1", 1000, 2000}});
    netlist::compile_netlist();
  }
  std::vector<uint16_t> pads_;
};

// Catches a link marked when a vertex lands on the start pad, counted at
// every later fix, or not marked on reaching the second pad.
TEST_F(TargetRouting, ReachingTheSecondPadRoutesTheLinkOnce) {
  ASSERT_EQ(netlist::link_count(), 1);
  netlist::NetlistStatistics& s = netlist::netlist_state().statistics;
  ASSERT_EQ(s.routes, 1);
  const uint16_t links = s.links;
  move_to(1000, 1000);
  routing::routing_begin();
  ASSERT_TRUE(routing::routing_state().target.chosen);
  EXPECT_EQ(routing::routing_state().target.second_pad, pads_[1]);
  move_to(1000, 1010);  // still on the start pad
  routing::routing_begin();
  EXPECT_EQ(s.routes, 1);
  move_to(1000, 2000);
  routing::routing_begin();
  move_to(1000, 2010);
  routing::routing_end();
  EXPECT_EQ(netlist::link_at(0).state(), netlist::kRouted);
  EXPECT_EQ(s.routes, 0);
  EXPECT_EQ(s.links, links + 1);
}

class Reroute : public ManualRouting {
 protected:
  void SetUp() override {
    ManualRouting::SetUp();
    pads_ = add_pads({{"N1", 1000, 500}, {"N1", 1000, 3500}});
    add_tracks({{0, 0, 0, 12, 1000, 500, pads_[0]}, {1, 0, 0, 12, 1000, 3500, pads_[0]}});
  }
  std::vector<uint16_t> pads_;
};

struct RerouteCase {
  const char* name;
  std::vector<routing::BoardPoint> path;
};
void PrintTo(const RerouteCase& c, std::ostream* os) { *os << c.name; }
class RerouteDirections : public Reroute, public testing::WithParamInterface<RerouteCase> {};

// Catches a new path that does not replace the old stretch, a run split in
// two, vertices copied in the wrong order when the track was drawn against
// the old one, and widths that leave their segments.
TEST_P(RerouteDirections, NewPathReplacesTheStretchInOneRun) {
  const std::vector<routing::BoardPoint>& path = GetParam().path;
  for (size_t i = 0; i + 1 < path.size(); ++i) {
    move_to(path[i].y, path[i].x);
    routing::routing_begin();
  }
  move_to(path.back().y, path.back().x);
  routing::routing_end();
  const uint16_t r = pads_[0];
  EXPECT_EQ(tracks(), (std::vector<Track>{{0, 0, 0, 12, 1000, 500, r},
                                          {1, 0, 0, 15, 1000, 1500, r},
                                          {1, 0, 0, 15, 1500, 1500, r},
                                          {1, 0, 0, 15, 1500, 2500, r},
                                          {1, 0, 0, 12, 1000, 2500, r},
                                          {1, 0, 0, 12, 1000, 3500, r}}));
  EXPECT_TRUE(board::board_modified());
}
INSTANTIATE_TEST_SUITE_P(
    Paths, RerouteDirections,
    testing::Values(RerouteCase{"along", {{1000, 1500}, {1500, 1500}, {1500, 2500}, {1000, 2500}}},
                    RerouteCase{"against",
                                {{1000, 2500}, {1500, 2500}, {1500, 1500}, {1000, 1500}}}),
    [](const testing::TestParamInfo<RerouteCase>& row) { return std::string(row.param.name); });

// Catches a splice made where the cursor stood, off the old track's centre
// line: the old track would get a kink at each end of the new stretch.
TEST_F(Reroute, SpliceLiesOnTheOldCentreLine) {
  shell::cursor_view().grid = 5;
  for (const routing::BoardPoint& p :
       {routing::BoardPoint{1005, 1500}, {1505, 1500}, {1505, 2500}}) {
    move_to(p.y, p.x);
    routing::routing_begin();
  }
  move_to(1005, 2500);
  routing::routing_end();
  const std::vector<Track> t = tracks();
  ASSERT_EQ(t.size(), 6u);
  EXPECT_EQ(t[1].y, 1000);
  EXPECT_EQ(t[1].x, 1500);
  EXPECT_EQ(t[4].y, 1000);
  EXPECT_EQ(t[4].x, 2500);
}

// Catches a reversed copy whose vias lose their type and size (they must
// stay on the via's first record in the old track's order) or whose widths
// slip onto the wrong segments.
TEST_F(Reroute, ReversedCopyKeepsViasAndWidths) {
  move_to(1000, 2500);
  routing::routing_begin();
  move_to(1500, 2500);
  routing::routing_other();
  move_to(1500, 1500);
  routing::routing_other();
  move_to(1000, 1500);
  routing::routing_end();
  const uint16_t r = pads_[0];
  EXPECT_EQ(tracks(), (std::vector<Track>{{0, 0, 0, 12, 1000, 500, r},
                                          {1, 0, 0, 15, 1000, 1500, r},
                                          {1, 3, 0, 45, 1500, 1500, r},
                                          {1, 0, 1, 15, 1500, 1500, r},
                                          {1, 3, 1, 45, 1500, 2500, r},
                                          {1, 0, 0, 15, 1500, 2500, r},
                                          {1, 0, 0, 12, 1000, 2500, r},
                                          {1, 0, 0, 12, 1000, 3500, r}}));
}

// Catches a track between two runs already joined by copper left in (a
// loop), and a track joining two runs not yet joined taken away.
TEST_F(Reroute, LoopBetweenJoinedRunsGoesAReconnectionStays) {
  const uint16_t r = pads_[0];
  add_tracks({{0, 0, 0, 12, 1000, 500, r}, {1, 0, 0, 12, 2000, 500, r}});  // from the same pad
  draw({{1000, 1000}, {1500, 1000}});
  move_to(1500, 500);
  routing::routing_end();
  EXPECT_EQ(tracks().size(), 4u);

  board::board_state().track_count = 2;
  add_tracks({{0, 0, 0, 12, 3000, 3000, r}, {1, 0, 0, 12, 4000, 3000, r}});  // joined to nothing
  shell::open_submenu(routing::routing_bar_menu);
  draw({{1000, 3000}, {2000, 3000}});
  move_to(3000, 3000);
  routing::routing_end();
  EXPECT_EQ(tracks().size(), 7u);
}

}  // namespace
