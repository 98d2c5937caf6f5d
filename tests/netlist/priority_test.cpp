// Priority: the link keys of Short, Long and Default on boards with known
// answers, and the reset on opening the Priority menu.
#include "netlist/priority.h"

#include <gtest/gtest.h>

#include "netlist/compile.h"
#include "netlist/net_buffer.h"
#include "netlist_boards.h"
#include "netlist_fixture.h"
#include "shell/cursor_view.h"

namespace {

using netlist_test::add_pads_module;
using netlist_test::NetlistTest;

struct KeysRow {
  const char* name;
  uint8_t priority;
  std::vector<netlist_test::Point> pads;  // pairs: the two pads of net N1, of N2, ...
  std::vector<int16_t> keys;              // in link order
};
void PrintTo(const KeysRow& row, std::ostream* os) { *os << row.name; }
class PriorityKeys : public NetlistTest, public testing::WithParamInterface<KeysRow> {};

// Catches keys computed from the wrong extent, grid or axis, or wrapped:
// Short puts the straight link first, Long the one with both distances
// long, Default counts the corners by which two links' boxes cross.
TEST_P(PriorityKeys, KeysOfEachLink) {
  const KeysRow& row = GetParam();
  shell::cursor_view().grid = 50;
  const char* nets[] = {"N1", "N1", "N2", "N2", "N3", "N3"};
  std::vector<netlist_test::PadAt> pads;
  for (size_t i = 0; i < row.pads.size(); ++i)
    add_pads_module({{"1", nets[i], row.pads[i].y, row.pads[i].x}});
  ASSERT_EQ(netlist::build_netlist(), netlist::CompileResult::kCompiled);
  ASSERT_EQ(netlist::link_count(), row.keys.size());
  netlist::reset_links_for_priority();
  netlist::apply_priority(row.priority);
  std::vector<int16_t> keys;
  for (uint16_t i = 0; i < netlist::link_count(); ++i)
    keys.push_back(int16_t(netlist::link_at(i).key()));
  EXPECT_EQ(keys, row.keys);
}

INSTANTIATE_TEST_SUITE_P(
    Boards, PriorityKeys,
    testing::Values(
        KeysRow{"Short", 1, {{1000, 1000}, {1000, 3000}, {2000, 1000}, {3000, 2000}}, {40, 820}},
        KeysRow{"Long", 2, {{1000, 1000}, {1000, 3000}, {2000, 1000}, {3000, 2000}}, {1008, 40}},
        KeysRow{
            "DefaultCrossing",
            0,
            {{1000, 1000}, {3000, 3000}, {1000, 3000}, {3000, 1000}, {5000, 5000}, {5000, 6000}},
            {1001, 1001, 1000}},
        // A board-wide extent of 31,000 mils: Short's product passes a word.
        KeysRow{"ShortStaysInAWord",
                1,
                {{0, 0}, {15500, 15500}, {31000, 0}, {31000, 31000}},
                {32767, 620}}),
    [](const testing::TestParamInfo<KeysRow>& p) { return std::string(p.param.name); });

// Catches a Priority that makes routed links unrouted again (they would be
// shown and routed a second time): only the keys of routed links change.
TEST_F(NetlistTest, OpeningPriorityKeepsRoutedLinks) {
  add_pads_module({{"1", "N", 1000, 1000}, {"2", "N", 1000, 2000}, {"3", "N", 1000, 3000}});
  ASSERT_EQ(netlist::build_netlist(), netlist::CompileResult::kCompiled);
  ASSERT_EQ(netlist::link_count(), 2);
  netlist::link_at(0).set_state(netlist::kRouted);
  netlist::link_at(1).set_state(netlist::kRouteFailed);
  netlist::link_at(1).set_shown(1);
  netlist::reset_links_for_priority();
  EXPECT_EQ(netlist::link_at(0).state(), netlist::kRouted);
  EXPECT_EQ(netlist::link_at(0).key(), 1000);
  EXPECT_EQ(netlist::link_at(1).state(), netlist::kUnrouted);
  EXPECT_EQ(netlist::link_at(1).shown(), 0);
  EXPECT_EQ(netlist::link_at(1).key(), 1000);
}

}  // namespace
