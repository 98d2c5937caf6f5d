// The demo workspace's routing design: the board with its parts placed,
// the nets read from its net file, compiled, routed with All, in the
// process and through the real editor; every link routed and the rule
// check passing on the saved board.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "autorouter/auto_route_commands.h"
#include "autorouter/map_build.h"
#include "board/board_buffers.h"
#include "board/board_file.h"
#include "e2e/editor_run.h"
#include "netlist/compile.h"
#include "netlist/net_file_reader.h"
#include "netlist/net_buffer.h"
#include "netlist/netlist_state.h"
#include "router_fixture.h"
#include "rule_check.h"

namespace autorouter {
namespace {

std::vector<uint8_t> read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Loads a board file into the board of a fresh router machine, reads the
// net file `net` into it when one is named, and compiles.
void load_and_compile(const std::string& path, const std::string& net = "") {
  test_support::start_router(25);
  const std::vector<uint8_t> file = read_file(path);
  ASSERT_FALSE(file.empty()) << path;
  ASSERT_TRUE(board::load_board_image(file, board::board_state()));
  if (!net.empty()) {
    const std::vector<uint8_t> text = read_file(net);
    ASSERT_FALSE(text.empty()) << net;
    uint8_t* buffer = board::board_state().net_buffer.data();
    std::copy(text.begin(), text.end(), buffer);
    ASSERT_EQ(netlist::read_net_text(buffer, uint16_t(text.size())), netlist::NetFileRead::kRead);
  }
  ASSERT_EQ(netlist::build_netlist(), netlist::CompileResult::kCompiled);
}

// Catches a router that cannot finish a small real design, or finishes it
// with a short: compiled, routed with the shipped strategies, every link
// is routed and the copper keeps its isolations.
TEST(RouteDesign, AllCompletesTheDemoDesign) {
  load_and_compile(std::string(PCB_WORKSPACE) + "/DESIGN/ROUTE.PCB",
                   std::string(PCB_WORKSPACE) + "/NET/ROUTE.NET");
  const uint16_t links = netlist::link_count();
  ASSERT_GT(links, 10);
  ASSERT_TRUE(enter_router_memory());
  route_all_passes();
  for (uint16_t i = 0; i < links; ++i) EXPECT_EQ(netlist::link_at(i).state(), netlist::kRouted) << i;
  EXPECT_EQ(netlist::netlist_state().statistics.routes, 0);
  EXPECT_EQ(netlist::netlist_state().statistics.unconnected, 0);
  EXPECT_TRUE(test_support::check_isolations({}).empty());
  // Compiled again, the copper joins every net: no link is left.
  ASSERT_EQ(netlist::build_netlist(), netlist::CompileResult::kCompiled);
  EXPECT_EQ(netlist::link_count(), 0);
}

// The same through the headless editor: the design named on the command
// line, Quit > Initialize > Use Netlist with ROUTE.NET, Routing > Netlist
// > Compile, Auto > All, back to the top line and Quit > Update File. The
// saved board carries the nets, passes the rule check and leaves no link.
TEST(RouteDesign, EditorRoutesAndSavesTheDesign) {
  const std::string workspace = e2e::make_workspace();
  const e2e::Run run = e2e::run_editor(workspace, "A qiuROUTE.NET{ENTER}rncaA{ESC}{ESC}{ESC}qu", {"ROUTE.PCB"});
  EXPECT_EQ(run.status, 0) << run.output;
  load_and_compile(workspace + "/DESIGN/ROUTE.PCB");
  EXPECT_GT(board::board_state().track_count, 20);
  EXPECT_EQ(netlist::link_count(), 0);
  const auto violations = test_support::check_isolations({});
  EXPECT_TRUE(violations.empty()) << violations.front();
  std::filesystem::remove_all(workspace);
}

}  // namespace
}  // namespace autorouter
