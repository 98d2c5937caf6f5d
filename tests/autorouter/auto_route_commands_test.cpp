// The Auto Route commands over the link list: which links they take, in
// which order, the two passes, Rip-up, Try Again, Block, and the entry's
// refusals.
#include <gtest/gtest.h>

#include "autorouter/auto_route_commands.h"
#include "autorouter/map_build.h"
#include "autorouter/menu_tables_autoroute.h"
#include "autorouter/route_link.h"
#include "autorouter/router_state.h"
#include "board/board_buffers.h"
#include "board/board_operations.h"
#include "netlist/net_buffer.h"
#include "netlist/netlist_state.h"
#include "router_fixture.h"
#include "rule_check.h"
#include "shell/cursor_view.h"
#include "shell/editor_fixture.h"
#include "shell/menu_engine.h"
#include "shell/shell_state.h"
#include "shell/view_settings.h"

namespace autorouter {
namespace {

using test_support::PadSpec;

class AutoRouteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test_support::start_router(25);
    test_support::use_shipped_strategy(0);
  }
  // Three nets of two pads in a row, one link each; the router entered.
  void three_links() {
    pads_ = test_support::add_pads({{1000, 1000, "A"}, {1000, 1500, "A"}, {1500, 1000, "B"},
                                    {1500, 1500, "B"}, {2000, 1000, "C"}, {2000, 1500, "C"}});
    for (int i = 0; i < 3; ++i) test_support::add_link(pads_[2 * i], pads_[2 * i + 1]);
    enter();
  }
  void enter() {
    ASSERT_TRUE(enter_router_memory());
    netlist::netlist_state().statistics.routes = netlist::link_count();
  }
  uint8_t state(uint16_t link) { return netlist::link_at(link).state(); }
  std::vector<uint16_t> pads_;
};

// Catches All routing in the wrong order or leaving links behind: with
// every key 0 the later link wins, so the links are taken from the end of
// the list, and each routed link's key is its track's first record.
TEST_F(AutoRouteTest, AllWithEqualKeysRoutesFromTheEndOfTheList) {
  three_links();
  route_all_passes();
  for (uint16_t i = 0; i < 3; ++i) EXPECT_EQ(state(i), netlist::kRouted) << i;
  EXPECT_GT(netlist::link_at(0).key(), netlist::link_at(1).key());
  EXPECT_GT(netlist::link_at(1).key(), netlist::link_at(2).key());
  EXPECT_EQ(netlist::link_at(2).key(), 0);
  const netlist::NetlistStatistics& s = netlist::netlist_state().statistics;
  EXPECT_EQ(s.links, 3);
  EXPECT_EQ(s.routes, 0);
  EXPECT_EQ(s.unconnected, 0);
  EXPECT_TRUE(test_support::check_isolations({}).empty());
}

// Catches the unsigned compare of keys: links keyed above 30,000 or below 0
// (Long priority) were never routed, and the second pass never ran.
TEST_F(AutoRouteTest, KeysOutsideTheRangeAreStillRouted) {
  three_links();
  netlist::link_at(0).set_key(31000);
  netlist::link_at(1).set_key(uint16_t(-5));
  netlist::link_at(2).set_key(20);
  route_all_passes();
  for (uint16_t i = 0; i < 3; ++i) EXPECT_EQ(state(i), netlist::kRouted) << i;
  EXPECT_EQ(routing_key(31000), 30000);
  EXPECT_EQ(routing_key(uint16_t(-5)), 0);
}

// Catches a second pass that does not give failed links another try, or
// one that runs although links are left: a link that cannot be routed
// fails in both passes and stays failed; the others are routed.
size_t note_beeps() {
  const std::string events = test_support::events();
  size_t notes = 0;
  for (size_t at = events.find("tone 5965"); at != std::string::npos; at = events.find("tone 5965", at + 1))
    ++notes;
  return notes;
}

TEST_F(AutoRouteTest, FailedLinkGetsTheSecondPassAndStaysFailed) {
  const auto pads = test_support::add_pads({{1000, 1000, "A"}, {1000, 2000, "A"}, {3000, 3000, "B"},
                                            {2500, 1000, "C"}, {2500, 1500, "C"}});
  const int16_t ring[5][2] = {{800, 1800}, {800, 2200}, {1200, 2200}, {1200, 1800}, {800, 1800}};
  for (uint8_t layer = 0; layer < 2; ++layer)
    for (int i = 0; i < 5; ++i)
      board::append_point(board::kTrackBuffer, {board::track_flags(i ? 1 : 0, 0, layer), 20,
                                                ring[i][0], ring[i][1], pads[2]});
  test_support::add_link(pads[0], pads[1]);
  test_support::add_link(pads[3], pads[4]);
  enter();
  route_all_passes();
  EXPECT_EQ(state(0), netlist::kRouteFailed);
  EXPECT_EQ(state(1), netlist::kRouted);
  EXPECT_EQ(netlist::netlist_state().statistics.unconnected, 1);
  // Four attempts a pass, two passes: the note beep twice.
  EXPECT_EQ(note_beeps(), 2u);
}

// Catches Block's second pass never running while a link lies outside:
// the walled-in link inside the block fails in both passes; the link
// outside is left alone and routable afterwards.
TEST_F(AutoRouteTest, BlockRunsItsSecondPassWithLinksOutside) {
  const auto pads = test_support::add_pads({{1000, 1000, "A"}, {1000, 2000, "A"}, {3000, 3000, "B"},
                                            {2500, 1000, "C"}, {2500, 1500, "C"}});
  const int16_t ring[5][2] = {{800, 1800}, {800, 2200}, {1200, 2200}, {1200, 1800}, {800, 1800}};
  for (uint8_t layer = 0; layer < 2; ++layer)
    for (int i = 0; i < 5; ++i)
      board::append_point(board::kTrackBuffer, {board::track_flags(i ? 1 : 0, 0, layer), 20,
                                                ring[i][0], ring[i][1], pads[2]});
  test_support::add_link(pads[0], pads[1]);
  test_support::add_link(pads[3], pads[4]);
  enter();
  route_block(500, 500, 1500, 2500);
  EXPECT_EQ(note_beeps(), 2u);
  EXPECT_EQ(state(1), netlist::kUnrouted);
}

// Catches a second pass that cannot do what the first cannot: pads on
// opposite sides far apart need a via somewhere on the way; the first
// pass's plateau fills the heap, the second pass (Extensive, as the
// configuration delivers) routes the link.
TEST_F(AutoRouteTest, FarLinkBetweenSidesIsRoutedInTheSecondPass) {
  PadSpec solder{1000, 1000, "A"};
  solder.sides = 2;
  PadSpec component{1500, 2500, "A"};
  component.sides = 1;
  const auto pads = test_support::add_pads({solder, component});
  test_support::add_link(pads[0], pads[1]);
  enter();
  router_state().first_pass_strategy = 0;
  router_state().second_pass_strategy = 2;
  route_all_passes();
  EXPECT_EQ(state(0), netlist::kRouted);
  EXPECT_EQ(netlist::netlist_state().statistics.vias, 1);
  EXPECT_TRUE(test_support::check_isolations({}).empty());
}

// Catches One routing links it must skip: every remaining link is outside
// the block (state 3): One picks one, routes nothing, and sets its flag.
TEST_F(AutoRouteTest, OneOnOutsideLinksRoutesNothing) {
  three_links();
  for (uint16_t i = 0; i < 3; ++i) netlist::link_at(i).set_state(netlist::kOutsideBlock);
  EXPECT_TRUE(route_one());
  EXPECT_EQ(board::board_state().track_count, 0);
  EXPECT_EQ(netlist::link_at(2).shown(), 1);
  EXPECT_EQ(netlist::link_at(0).shown(), 0);
}

// Catches Block routing outside its window, its second pass never running
// while a link lies outside, and outside links left in state 3.
TEST_F(AutoRouteTest, BlockRoutesOnlyInsideAndResetsTheOthers) {
  three_links();
  route_block(1700, 800, 2200, 1800);  // holds net C only
  EXPECT_EQ(state(2), netlist::kRouted);
  EXPECT_EQ(state(0), netlist::kUnrouted);
  EXPECT_EQ(state(1), netlist::kUnrouted);
  EXPECT_FALSE(router_state().block_restriction);
  // Nothing inside: nothing routed, every link back in state 0.
  route_block(5000, 5000, 6000, 6000);
  EXPECT_EQ(state(0), netlist::kUnrouted);
  EXPECT_EQ(state(1), netlist::kUnrouted);
}

// Catches Rip-up that does not re-queue its link, or finds it by a key
// that no longer names the track's first record.
TEST_F(AutoRouteTest, RipUpRequeuesTheLinkEvenWithAStaleKey) {
  three_links();
  route_all_passes();
  // Link 1 (net B) runs along Y = 1500; its key goes stale.
  netlist::link_at(1).set_key(9999);
  const uint16_t first_b = [&] {
    for (uint16_t i = 0; i < board::board_state().track_count; ++i)
      if (board::point_record(board::kTrackBuffer, i).reference_word() == pads_[2] ||
          board::point_record(board::kTrackBuffer, i).reference_word() == pads_[3])
        return i;
    return uint16_t(0);
  }();
  board::board_state().current_layer = board::point_record(board::kTrackBuffer, first_b).layer_code();
  ASSERT_TRUE(rip_up_at(1500, 1250));
  EXPECT_EQ(state(1), netlist::kUnrouted);
  EXPECT_EQ(netlist::link_at(1).key(), 1);
  EXPECT_EQ(state(0), netlist::kRouted);
  EXPECT_EQ(netlist::netlist_state().statistics.links, 2);
  EXPECT_EQ(netlist::netlist_state().statistics.routes, 1);
  EXPECT_TRUE(router_state().rebuild);
  // The ripped-up link is routable again.
  route_all_passes();
  EXPECT_EQ(state(1), netlist::kRouted);
  EXPECT_TRUE(test_support::check_isolations({}).empty());
}

// Catches Try Again touching routed links or the counters wrongly.
TEST_F(AutoRouteTest, TryAgainMakesFailedAndOutsideLinksRoutable) {
  three_links();
  netlist::link_at(0).set_state(netlist::kRouteFailed);
  netlist::link_at(0).set_shown(1);
  netlist::link_at(1).set_state(netlist::kOutsideBlock);
  netlist::link_at(2).set_state(netlist::kRouted);
  netlist::NetlistStatistics& s = netlist::netlist_state().statistics;
  s.routes = 1;
  s.unconnected = 1;
  try_again();
  EXPECT_EQ(state(0), netlist::kUnrouted);
  EXPECT_EQ(netlist::link_at(0).shown(), 0);
  EXPECT_EQ(state(1), netlist::kUnrouted);
  EXPECT_EQ(state(2), netlist::kRouted);
  EXPECT_EQ(s.routes, 2);
  EXPECT_EQ(s.unconnected, 0);
}

struct RefusalCase {
  const char* name;
  bool grid_allowed;
  uint16_t free_paragraphs;
  const char* message;
  uint8_t column;
};

class EntryRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

// Catches an entry that opens the menu although its checks failed.
TEST_P(EntryRefusalTest, MenuIsNotEntered) {
  const RefusalCase& c = GetParam();
  test_support::start_router(25);
  shell::view_settings().grid_allowed = c.grid_allowed;
  shell::shell_state().free_system_memory = c.free_paragraphs;
  shell::MenuDescriptor* before = shell::menu_engine().current;
  EXPECT_FALSE(enter_auto_route());
  EXPECT_EQ(shell::menu_engine().current, before);
  EXPECT_TRUE(test_support::shows(c.message, -1, c.column, 4));
}

INSTANTIATE_TEST_SUITE_P(
    Checks, EntryRefusalTest,
    ::testing::Values(
        RefusalCase{"grid_increased", false, 0x9000, "Grid Size Was INCREASED While Auto Routing! $", 18},
        RefusalCase{"memory", true, 8191, "Not Enough Memory for Auto Routing! $", 20}),
    [](const ::testing::TestParamInfo<RefusalCase>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace autorouter
