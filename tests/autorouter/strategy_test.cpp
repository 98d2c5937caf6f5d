// The strategy file: the keys of the format, the scan's edge cases, and
// loading by number from the strategy directory.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "autorouter/router_state.h"
#include "autorouter/strategy.h"
#include "config/configuration_area.h"
#include "files/file_services.h"
#include "router_fixture.h"
#include "shell/editor_fixture.h"

namespace autorouter {
namespace {

struct ParseCase {
  const char* name;
  const char* text;
  // What the case looks at after parsing.
  int16_t toward, away;
  uint16_t damping, loose;
  uint8_t target_mode;
  uint8_t layer, from, to, cost;  // one table entry
};

class StrategyParseTest : public ::testing::TestWithParam<ParseCase> {};

// Catches wrong key offsets, value arithmetic, the end of the scan and the
// leftover row of the D keys.
TEST_P(StrategyParseTest, KeysGiveTheirValues) {
  const ParseCase& c = GetParam();
  Strategy s;
  s.layer = 2;  // left over from an earlier file
  s.from = 3;
  const std::string text = c.text;
  parse_strategy(reinterpret_cast<const uint8_t*>(text.data()), uint32_t(text.size()), &s);
  EXPECT_EQ(s.toward, c.toward);
  EXPECT_EQ(s.away, c.away);
  EXPECT_EQ(s.damping, c.damping);
  EXPECT_EQ(s.loose, c.loose);
  EXPECT_EQ(s.target_mode, c.target_mode);
  EXPECT_EQ(s.cost(c.layer, c.from, c.to), c.cost);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, StrategyParseTest,
    ::testing::Values(
        //        name                    text                                   GT  GA  TR   MX  EQ  L  P  D  cost
        ParseCase{"all_scalars", "@Name    \r\nGT=5 GA=2 TR=3 MX=7 EQ=4", -5, 2, 30, 70, 4, 0, 0, 0, 0},
        ParseCase{"damping_zero_is_hundred", "@Name    \r\nTR=0", 0, 0, 100, 0, 2, 0, 0, 0, 0},
        ParseCase{"d_entry_with_layer_and_row", "@Name    \r\nL1 P< D3=4", 0, 0, 30, 0, 2, 1, 12, 3, 4},
        ParseCase{"value_chars_above_nine", "@Name    \r\nL: P> D:=?", 0, 0, 30, 0, 2, 10, 14, 10, 15},
        ParseCase{"d_before_l_and_p_uses_the_old_row", "@Name    \r\nD5=7", 0, 0, 30, 0, 2, 2, 3, 5, 7},
        ParseCase{"star_ends_the_keys", "@Name    \r\nL0 P1 * D1=2 GT=3", 0, 0, 30, 0, 2, 0, 1, 1, 0},
        ParseCase{"name_bytes_are_not_keys", "@GT=9MX=9\r\nL0 P1 D1=2", 0, 0, 30, 0, 2, 0, 1, 1, 2},
        ParseCase{"ignored_keys_skip_their_value", "@Name    \r\nSP=L W1=P L0 P1 D1=3", 0, 0, 30, 0, 2, 0, 1, 1, 3},
        // The last key's value would lie past the end: the key is ignored.
        ParseCase{"value_past_the_end", "@Name    \r\nMX=5 GT=", 0, 0, 30, 50, 2, 0, 0, 0, 0},
        ParseCase{"d_cut_short", "@Name    \r\nL0 P1 D1=", 0, 0, 30, 0, 2, 0, 1, 1, 0}),
    [](const ::testing::TestParamInfo<ParseCase>& row) { return std::string(row.param.name); });

// Catches a scan that reads past the end of a short file for its name.
TEST(StrategyParse, ShortNameIsPaddedWithBlanks) {
  Strategy s;
  const std::string text = "@Ab";
  parse_strategy(reinterpret_cast<const uint8_t*>(text.data()), uint32_t(text.size()), &s);
  EXPECT_EQ(std::string(s.name, 8), "Ab      ");
}

class StrategyLoadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A folder of this process in the workspace, which the editor sees as C:.
    char name[16];
    std::snprintf(name, sizeof name, "S%d", int(getpid() % 10000000));
    name_ = name;
    dir_ = std::string(PCB_WORKSPACE) + "/" + name_;
    std::string cmd = "mkdir -p " + dir_;
    ASSERT_EQ(std::system(cmd.c_str()), 0);
  }
  void TearDown() override {
    std::string cmd = "rm -rf " + dir_;
    std::system(cmd.c_str());
  }
  // Starts the router with the strategy directory pointing at our folder.
  void start(const std::string& keys = "") {
    test_support::start_router(25, keys);
    const config::ConfigurationArea area(config::configuration_area());
    char path[32];
    std::snprintf(path, sizeof path, "C:\\%s\\", name_.c_str());
    area.set_text(config::kStrategyDirectory, path);
  }
  void write(const char* name, const std::string& text) {
    std::ofstream(dir_ + "/" + name, std::ios::binary) << text;
  }
  std::string name_, dir_;
};

// Catches a refused file that changes the table or stays open.
TEST_F(StrategyLoadTest, FileWithoutTheMarkIsRefusedAndClosed) {
  start("x");  // the key that ends the message
  write("NOR", "L0 P1 D1=2\r\n");
  StrategyState& st = strategy_state();
  st.strategy.table[0 * 256 + 1 * 16 + 1] = 9;
  load_strategy(0);
  EXPECT_TRUE(test_support::shows("Not a Strategy File ... $", -1, 38, 4));
  EXPECT_EQ(st.strategy.cost(0, 1, 1), 9);
  EXPECT_EQ(st.loaded, 0);
  EXPECT_FALSE(files::file_service_state().open);
  EXPECT_NE(test_support::events().find("tone 1193 3"), std::string::npos);
}

// Catches a loader that takes a file of 12,000 bytes or more, or one that
// reads a loaded number again.
TEST_F(StrategyLoadTest, LongFileIgnoredAndLoadedNumberNotReadAgain) {
  start();
  write("SUP", "@Big     \r\nGT=7" + std::string(12000, ' '));
  write("EXT", "@Extra   \r\nGT=3 L0 P1 D1=2\r\n");
  StrategyState& st = strategy_state();
  load_strategy(1);
  EXPECT_EQ(st.strategy.toward, 0);
  EXPECT_EQ(st.loaded, 1);
  EXPECT_FALSE(files::file_service_state().open);
  load_strategy(2);
  EXPECT_EQ(st.strategy.toward, -3);
  EXPECT_EQ(std::string(st.strategy.name, 8), "Extra   ");
  EXPECT_TRUE(test_support::shows("Extra   $", -1, 1, 14));
  st.strategy.toward = -1;
  load_strategy(2);  // already loaded: the file is not read
  EXPECT_EQ(st.strategy.toward, -1);
  // Numbers 6 and above, and the manual Routing menu, load nothing.
  load_strategy(7);
  EXPECT_EQ(st.loaded, 2);
  router_state().manual_routing_active = true;
  load_strategy(0);
  EXPECT_EQ(st.loaded, 2);
}

// Catches a missing file that is taken for an empty strategy.
TEST_F(StrategyLoadTest, MissingFileLeavesTheTable) {
  start();
  StrategyState& st = strategy_state();
  st.strategy.toward = -4;
  load_strategy(3);  // no PWR in our folder
  EXPECT_EQ(st.strategy.toward, -4);
  EXPECT_EQ(st.loaded, 3);
}

// Catches shipped files that the reader would refuse or cut: each one
// loads, names itself and forbids nothing a route needs.
TEST(ShippedStrategies, EveryFileLoads) {
  test_support::start_router(25);
  const char* names[] = {"Normal  ", "Flexible", "Extensiv", "Power   ", "90Degree", "no Via  "};
  for (uint8_t n = 0; n < kStrategyCount; ++n) {
    StrategyState& st = strategy_state();
    st.loaded = kNoStrategy;
    st.loaded_name = nullptr;
    st.strategy.name[0] = '?';
    load_strategy(n);
    EXPECT_EQ(std::string(st.strategy.name, 8), names[n]);
    EXPECT_GT(st.strategy.loose, 0) << names[n];  // the loose limit is set
    EXPECT_NE(st.strategy.cost(0, kStartRow, 3), 0) << names[n];
    EXPECT_NE(st.strategy.cost(1, kTargetRow, 5), 0) << names[n];
    const bool vias = st.strategy.cost(0, 3, 9) != 0;
    EXPECT_EQ(vias, n != 5) << names[n];
    const bool diagonals = st.strategy.cost(0, 3, 2) != 0;
    EXPECT_EQ(diagonals, n != 4) << names[n];
  }
}

}  // namespace
}  // namespace autorouter
