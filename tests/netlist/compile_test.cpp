// Netlist compilation on small boards with known answers: the links of
// each pattern, copper that already joins pads, the statistics, the path
// list left by the Tree merge, and every early stop leaving no marks and
// no half-built lists.
#include "netlist/compile.h"

#include <gtest/gtest.h>

#include <cstring>

#include "board/board_walk.h"
#include "config/configuration_area.h"
#include "editing/module_commands.h"
#include "netlist/net_buffer.h"
#include "netlist/netlist_state.h"
#include "netlist_boards.h"
#include "netlist_fixture.h"
#include "platform/ega.h"
#include "shell/editor_fixture.h"

namespace {

using netlist_test::add_pads_module;
using netlist_test::add_track;
using netlist_test::NetlistTest;
using netlist_test::pad_of;
using netlist_test::PadAt;
using Pair = std::pair<int, int>;  // pad indexes of a link

bool any_pad_marked() {
  for (uint16_t m = board::first_module(); m != board::kNoRecord; m = board::next_module(m))
    for (uint16_t p = board::first_pad(m); p != board::kNoRecord; p = board::next_pad(m, p))
      if (board::pad_at(p).visited()) return true;
  return false;
}

void use_net_kind_for(const char* pattern, uint8_t kind) {
  const config::ConfigurationArea area(config::configuration_area());
  uint8_t* name = area.net_pattern_field(0, config::net_pattern::kPattern);
  std::memset(name, 0, 8);
  std::memcpy(name, pattern, std::strlen(pattern));
  *area.net_pattern_field(0, config::net_pattern::kNetKind) = kind;
}

struct LinkingRow {
  const char* name;
  std::vector<netlist_test::Point> pads;  // four pads of net N: A, B, C, D
  uint8_t pattern;                        // 1 Tree, 2 Chain, 7 Star (by a net pattern record)
  std::vector<Pair> links;
};
void PrintTo(const LinkingRow& row, std::ostream* os) { *os << row.name; }

class Linking : public NetlistTest, public testing::WithParamInterface<LinkingRow> {};

// Catches links between the wrong pads or in the wrong order: a Tree that
// does not merge the closest groups first or puts the merged group in the
// wrong place, a Chain that keeps the wrong start (the 40,000-mil chain
// beating the 30,000-mil one when totals compare as signed words), a Star
// with the wrong hub.
TEST_P(Linking, GivesTheLinksOfThePattern) {
  const LinkingRow& row = GetParam();
  const uint16_t m = add_pads_module({{"A", "N", row.pads[0].y, row.pads[0].x},
                                      {"B", "N", row.pads[1].y, row.pads[1].x},
                                      {"C", "N", row.pads[2].y, row.pads[2].x},
                                      {"D", "N", row.pads[3].y, row.pads[3].x}});
  if (row.pattern == netlist::kStarPattern)
    use_net_kind_for("N", 6);
  else
    netlist::netlist_state().net_pattern = row.pattern;
  ASSERT_EQ(netlist::build_netlist(), netlist::CompileResult::kCompiled);
  std::vector<std::pair<uint16_t, uint16_t>> expected;
  for (const Pair& p : row.links) expected.emplace_back(pad_of(m, p.first), pad_of(m, p.second));
  EXPECT_EQ(links(), expected);
}

constexpr int16_t O = 1000;  // keeps every pad off the board's frame
INSTANTIATE_TEST_SUITE_P(
    FourPads, Linking,
    testing::Values(LinkingRow{"TreeRow",
                               {{O, O}, {O, O + 10000}, {O, O + 20000}, {O, O + 30000}},
                               1,
                               {{0, 1}, {2, 3}, {1, 2}}},
                    LinkingRow{"ChainRow",
                               {{O, O}, {O, O + 10000}, {O, O + 20000}, {O, O + 30000}},
                               2,
                               {{0, 1}, {1, 2}, {2, 3}}},
                    LinkingRow{"StarRow",
                               {{O, O}, {O, O + 10000}, {O, O + 20000}, {O, O + 30000}},
                               7,
                               {{0, 1}, {2, 1}, {3, 1}}},
                    LinkingRow{"TreeSquare",
                               {{O, O}, {O, O + 1000}, {O + 1000, O}, {O + 1000, O + 1000}},
                               1,
                               {{0, 1}, {2, 3}, {0, 2}}},
                    LinkingRow{"ChainSquare",
                               {{O, O}, {O, O + 1000}, {O + 1000, O}, {O + 1000, O + 1000}},
                               2,
                               {{0, 1}, {1, 3}, {3, 2}}},
                    LinkingRow{"TreeL",
                               {{O, O}, {O, O + 3000}, {O, O + 4000}, {O + 2000, O + 4000}},
                               1,
                               {{1, 2}, {3, 2}, {0, 1}}},
                    LinkingRow{"ChainL",
                               {{O, O}, {O, O + 3000}, {O, O + 4000}, {O + 2000, O + 4000}},
                               2,
                               {{0, 1}, {1, 2}, {2, 3}}}),
    [](const testing::TestParamInfo<LinkingRow>& p) { return std::string(p.param.name); });

// Catches copper that does not count: a track from A to B makes them one
// group, so the Tree links only that group with C, and the figures say so.
TEST_F(NetlistTest, CopperJoiningTwoPadsRemovesTheirLink) {
  const uint16_t m = add_pads_module(
      {{"A", "N", O, O}, {"B", "N", O, O + 1000}, {"C", "N", O, O + 2000}, {"X", "", O, O + 5000}});
  add_track({{O, O}, {O, O + 1000}});
  ASSERT_EQ(netlist::build_netlist(), netlist::CompileResult::kCompiled);
  EXPECT_EQ(links(), (std::vector<std::pair<uint16_t, uint16_t>>{{pad_of(m, 1), pad_of(m, 2)}}));
  const netlist::NetlistStatistics& s = netlist::netlist_state().statistics;
  EXPECT_EQ(s.pads, 4);
  EXPECT_EQ(s.nets, 1);
  EXPECT_EQ(s.nodes, 3);
  EXPECT_EQ(s.paths, 2);
  EXPECT_EQ(s.links, 1);
  EXPECT_EQ(s.routes, 1);
  EXPECT_EQ(s.length_mils, 1000u);
  EXPECT_FALSE(any_pad_marked());
}

// Catches a copper search that gives up a whole group at its first dead
// end: from A's track the junction V leads into a spur that ends nowhere
// and into a track to B; B must still be found, so A and B need no link.
TEST_F(NetlistTest, DeadEndDoesNotEndTheGroup) {
  add_pads_module({{"A", "N", O, O}, {"B", "N", O + 2000, O + 2000}});
  add_track({{O, O + 2000}, {O, O + 3000}});         // the junction V to a dead end
  add_track({{O, O}, {O, O + 2000}});                // A to V
  add_track({{O, O + 2000}, {O + 2000, O + 2000}});  // V to B
  ASSERT_EQ(netlist::build_netlist(), netlist::CompileResult::kCompiled);
  EXPECT_EQ(netlist::link_count(), 0);
  EXPECT_EQ(netlist::netlist_state().statistics.paths, 1);
  EXPECT_EQ(netlist::netlist_state().statistics.links, 1);
}

// Catches pads of another net joining a net's groups through copper that
// shorts them: A's track to the foreign pad F and F's track to B do not make
// A and B one group of net N.
TEST_F(NetlistTest, ForeignPadsStayOutOfTheGroups) {
  const uint16_t m = add_pads_module({{"A", "N", O, O},
                                      {"F", "M", O, O + 1000},
                                      {"B", "N", O, O + 2000},
                                      {"G", "M", O + 3000, O}});
  add_track({{O, O}, {O, O + 1000}});
  add_track({{O, O + 1000}, {O, O + 2000}});
  ASSERT_EQ(netlist::build_netlist(), netlist::CompileResult::kCompiled);
  const auto l = links();
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(l[0], std::make_pair(pad_of(m, 0), pad_of(m, 2)));
}

// Catches a Tree merge that leaves the path list as it was: the merged
// group stands at the end and the freed words are all-ones.
TEST_F(NetlistTest, TreeMergeRewritesTheNetsPathRegion) {
  const uint16_t m =
      add_pads_module({{"A", "N", O, O}, {"B", "N", O, O + 1000}, {"C", "N", O, O + 2000}});
  ASSERT_EQ(netlist::build_netlist(), netlist::CompileResult::kCompiled);
  const uint16_t a = pad_of(m, 0), b = pad_of(m, 1), c = pad_of(m, 2);
  const std::vector<uint16_t> expected = {c, a, b, 0, 0xFFFF, 0xFFFF, 0xFFFF};
  std::vector<uint16_t> words;
  for (uint16_t at = board::kPathListStart; at < board::board_state().path_list_end; at += 2)
    words.push_back(netlist::net_word(at));
  EXPECT_EQ(words, expected);
  EXPECT_EQ(links(), (std::vector<std::pair<uint16_t, uint16_t>>{{a, b}, {c, b}}));
}

struct NetsRow {
  const char* name;
  std::vector<PadAt> pads;
  uint8_t net_kind;  // of a record for "N", 0xFF for none
  uint16_t nets, nodes, links;
};
void PrintTo(const NetsRow& row, std::ostream* os) { *os << row.name; }
class Nets : public NetlistTest, public testing::WithParamInterface<NetsRow> {};

// Catches wrong net membership and linking rules: blank names (spaces or
// zeros) are no net, names compare in all 8 characters, a lone pad is no
// net, pads 32,000 mils apart are no candidate, and net kinds 2 to 5 give
// no links.
TEST_P(Nets, CountNetsNodesAndLinks) {
  const NetsRow& row = GetParam();
  const uint16_t m = add_pads_module({row.pads[0], row.pads[1], row.pads[2]});
  // A net name of zero bytes after a space is still blank.
  if (std::strcmp(row.name, "BlankNames") == 0)
    std::memset(board::pad_at(pad_of(m, 2)).net_name() + 1, 0, 7);
  if (row.net_kind != 0xFF) use_net_kind_for("N", row.net_kind);
  ASSERT_EQ(netlist::build_netlist(), netlist::CompileResult::kCompiled);
  const netlist::NetlistStatistics& s = netlist::netlist_state().statistics;
  EXPECT_EQ(s.nets, row.nets);
  EXPECT_EQ(s.nodes, row.nodes);
  EXPECT_EQ(s.routes, row.links);
  EXPECT_EQ(netlist::link_count(), row.links);
}

INSTANTIATE_TEST_SUITE_P(
    Boards, Nets,
    testing::Values(
        NetsRow{"BlankNames",
                {{"1", "", O, O}, {"2", "        ", O, O + 100}, {"3", " ", O, O + 200}},
                0xFF,
                0,
                0,
                0},
        NetsRow{"GndAndGnd1",
                {{"1", "GND", O, O}, {"2", "GND1", O, O + 100}, {"3", "GND", O, O + 200}},
                0xFF,
                1,
                2,
                1},
        NetsRow{"FarApart",
                {{"1", "N", 0, 0}, {"2", "N", 16000, 16000}, {"3", "M", O, O}},
                0xFF,
                1,
                2,
                0},
        NetsRow{"KindTwoNoLinks",
                {{"1", "N", O, O}, {"2", "N", O, O + 100}, {"3", "N", O, O + 200}},
                2,
                1,
                3,
                0},
        NetsRow{"KindFiveNoLinks",
                {{"1", "N", O, O}, {"2", "N", O, O + 100}, {"3", "N", O, O + 200}},
                5,
                1,
                3,
                0},
        NetsRow{"KindOneChain",
                {{"1", "N", O, O}, {"2", "N", O, O + 100}, {"3", "N", O, O + 200}},
                1,
                1,
                3,
                2}),
    [](const testing::TestParamInfo<NetsRow>& p) { return std::string(p.param.name); });

// Catches an interrupted copper search that leaves bit 7 set in the pads'
// sides bytes (saved into board files) or copper groups in the link region:
// a key at the first check stops the compile with " Routing Loop Error ".
TEST_F(NetlistTest, KeyDuringTheCopperSearchStopsCleanly) {
  start("{@break}x");
  add_pads_module({{"A", "N", O, O}, {"B", "N", O, O + 1000}, {"C", "N", O, O + 2000}});
  add_track({{O, O}, {O, O + 1000}});
  EXPECT_EQ(netlist::compile_netlist(), netlist::CompileResult::kInterrupted);
  EXPECT_FALSE(any_pad_marked());
  EXPECT_EQ(board::board_state().path_list_end, board::kPathListStart);
  EXPECT_EQ(netlist::link_count(), 0);
  EXPECT_NE(board::board_state().node_list_end, board::kNodeListStart);  // the nets stay
  EXPECT_NE(test_support::events().find("tone"), std::string::npos);
  EXPECT_EQ(shell::menu_engine().depth, 1);  // the busy indicator is closed
}

// Catches copper groups written past the link region: thousands of tracks
// between the same two pads overflow it; the compile stops with the
// capacity message and leaves no marks and no links.
TEST_F(NetlistTest, CopperGroupsThatDoNotFitStopCleanly) {
  start(" ");  // the key that ends the capacity message
  add_pads_module({{"A", "N", O, O}, {"B", "N", O, O + 1000}, {"C", "N", O, O + 2000}});
  for (int i = 0; i < 4000; ++i) add_track({{O, O}, {O, O + 1000}});
  EXPECT_EQ(netlist::build_netlist(), netlist::CompileResult::kCopperFull);
  EXPECT_FALSE(any_pad_marked());
  EXPECT_EQ(netlist::link_count(), 0);
  EXPECT_EQ(board::board_state().path_list_end, board::kPathListStart);
}

// Catches links that outlive a module's removal: their pad references
// would name the records that moved down into its place.
TEST_F(NetlistTest, RemovingAModuleDropsTheCompiledNetlist) {
  const uint16_t first = add_pads_module({{"A", "N", O, O}, {"B", "M", O, O + 100}});
  add_pads_module({{"C", "N", O, O + 1000}, {"D", "M", O, O + 1100}}, {"00000002", "R", {"R1"}});
  ASSERT_EQ(netlist::build_netlist(), netlist::CompileResult::kCompiled);
  ASSERT_EQ(netlist::link_count(), 2);
  ASSERT_TRUE(board::remove_module(first));
  EXPECT_EQ(netlist::link_count(), 0);
  EXPECT_EQ(board::board_state().node_list_end, board::kNodeListStart);
  EXPECT_EQ(board::board_state().path_list_end, board::kPathListStart);
}

// Catches a Clear Board that leaves the old netlist and figures: the empty
// board's compile empties every list and zeroes the statistics.
TEST_F(NetlistTest, ClearBoardCompilesTheEmptyNetlist) {
  add_pads_module({{"A", "N", O, O}, {"B", "N", O, O + 100}});
  ASSERT_EQ(netlist::build_netlist(), netlist::CompileResult::kCompiled);
  ASSERT_EQ(netlist::netlist_state().statistics.routes, 1);
  editing::clear_whole_board();
  EXPECT_EQ(netlist::link_count(), 0);
  EXPECT_EQ(netlist::netlist_state().statistics.pads, 0);
  EXPECT_EQ(netlist::netlist_state().statistics.routes, 0);
  EXPECT_EQ(shell::menu_engine().depth, 1);  // the busy indicator came and went
}

struct LinkCapacityRow {
  const char* name;
  int nets;  // the 2,550 pads dealt round these nets
  int pads;
};
void PrintTo(const LinkCapacityRow& row, std::ostream* os) { *os << row.name; }
class LinkCapacity : public NetlistTest, public testing::WithParamInterface<LinkCapacityRow> {};

// Catches links written past the link region or merged groups past the
// 1,024-word scratch area: three nets of 850 pads need 2,547 links, more
// than the 2,302 the region holds; one net of 1,100 pads merges past the
// scratch. Either way the capacity message, an empty link list, the path
// list kept, no marks.
TEST_P(LinkCapacity, LinksThatDoNotFitEmptyTheLinkList) {
  start(" ");  // the key that ends the capacity message
  static const char* const names[] = {"A", "B", "C"};
  for (int m = 0, n = 0; n < GetParam().pads; ++m) {
    std::vector<PadAt> pads;
    for (int i = 0; i < 255 && n < GetParam().pads; ++i, ++n)
      pads.push_back({"1", names[n % GetParam().nets], int16_t(100 + (n / 60) * 100),
                      int16_t(100 + (n % 60) * 100)});
    add_pads_module(pads, {"00000001", "R", {"R"}});
  }
  EXPECT_EQ(netlist::build_netlist(), netlist::CompileResult::kLinkListFull);
  EXPECT_EQ(netlist::link_count(), 0);
  EXPECT_EQ(netlist::netlist_state().statistics.routes, 0);
  EXPECT_EQ(netlist::netlist_state().statistics.nets, GetParam().nets);
  EXPECT_NE(board::board_state().path_list_end, board::kPathListStart);
  EXPECT_FALSE(any_pad_marked());
  EXPECT_NE(test_support::events().find("tone"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Limits, LinkCapacity,
                         testing::Values(LinkCapacityRow{"LinkList", 3, 2550},
                                         LinkCapacityRow{"MergeScratch", 1, 1100}),
                         [](const testing::TestParamInfo<LinkCapacityRow>& p) {
                           return std::string(p.param.name);
                         });

// Pixels of `colour` in text columns first..last of a row from the bottom.
int row_pixels(int8_t row, int first, int last, uint8_t colour) {
  const int base = ega::kHeight - 1 - (10 * -row + 8) + 10;
  int n = 0;
  for (int y = base - 8; y <= base; ++y)
    for (int x = 8 * first; x < 8 * (last + 1); ++x) n += ega::pixel(x, y) == colour;
  return n;
}

// Catches figures off their labels or out of their colours: each label on
// the second-last row, its figure under it on the last, in its colour
// (Length's 7 drawn as 15); a figure of 0 is one digit at the field's end.
TEST_F(NetlistTest, StatisticsLineShowsTheFiguresUnderTheirLabels) {
  add_pads_module({{"A", "N", O, O}, {"B", "N", O, O + 5000}});
  ASSERT_EQ(netlist::build_netlist(), netlist::CompileResult::kCompiled);
  struct Field {
    int column;
    uint8_t colour;
  };
  for (const Field f : {Field{13, 6}, Field{19, 6}, Field{26, 3}, Field{33, 3}, Field{41, 5},
                        Field{48, 5}, Field{57, 2}, Field{64, 4}}) {
    EXPECT_GT(row_pixels(-2, f.column + 1, f.column + 4, f.colour), 20) << f.column;
    EXPECT_GT(row_pixels(-1, f.column + 5, f.column + 5, f.colour), 5) << f.column;  // units digit
    EXPECT_EQ(row_pixels(-1, f.column + 1, f.column + 3, f.colour), 0) << f.column;  // blanked
  }
  EXPECT_GT(row_pixels(-2, 73, 78, 15), 20);  // "Length"
  EXPECT_GT(row_pixels(-1, 77, 78, 15), 5);   // 5" (5,000 mils)
}

}  // namespace
