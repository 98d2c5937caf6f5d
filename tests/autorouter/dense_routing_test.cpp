// Routing every link of dense generated boards and checking the result
// with the rule check: no route may come closer to another net's copper
// than its isolation, whatever the pitch and the isolations.
#include <gtest/gtest.h>

#include "autorouter/map_build.h"
#include "autorouter/route_link.h"
#include "netlist/net_buffer.h"
#include "netlist/netlist_state.h"
#include "routing/route_parameters.h"
#include "board/board_buffers.h"
#include "shell/view_settings.h"
#include "autorouter/router_state.h"
#include "dense_board.h"
#include "router_fixture.h"
#include "rule_check.h"

namespace autorouter {
namespace {

struct DenseCase {
  const char* name;
  uint16_t grid;
  uint8_t strategy;
  uint16_t track, via, line_line, line_via, via_via;
  uint32_t seed;
  int16_t origin = 500;  // 513: every pad off the grid
  uint8_t top_layer = 1, pair_a = 0, pair_b = 1;
};

class DenseRoutingTest : public ::testing::TestWithParam<DenseCase> {};

// Catches any rasterising or opening that lets a route or via too close to
// another net: diagonal bands, their ends, pad corners, corridors, vias.
TEST_P(DenseRoutingTest, RoutesKeepEveryIsolation) {
  const DenseCase& c = GetParam();
  test_support::start_router(c.grid);
  routing::RouteParameters& p = routing::route_parameters();
  const uint16_t values[] = {c.track, c.via, c.line_line, c.line_via, c.via_via};
  for (int i = 0; i < routing::kRouteParameterCount; ++i) p.current[i] = p.defaults[i] = values[i];
  test_support::use_shipped_strategy(c.strategy);
  board::board_state().layer_count_code = c.top_layer;
  shell::set_working_layer(0, c.pair_a);
  shell::set_working_layer(1, c.pair_b);
  test_support::DenseBoard shape;
  shape.seed = c.seed;
  shape.origin = c.origin;
  const uint16_t links = test_support::make_dense_board(shape);
  ASSERT_GT(links, 40);
  ASSERT_TRUE(enter_router_memory());
  netlist::netlist_state().statistics.routes = links;
  int routed = 0;
  for (uint16_t i = 0; i < links; ++i) {
    if (route_link(i) == RouteOutcome::kRouted) {
      ++routed;
      const netlist::LinkRecord f = netlist::link_at(i);
      EXPECT_TRUE(test_support::pads_connected(f.first_pad(), f.second_pad())) << "link " << i;
    }
  }
  const auto violations = test_support::check_isolations(
      {int32_t(c.line_line), int32_t(c.line_via), int32_t(c.via_via)});
  EXPECT_TRUE(violations.empty()) << violations.size() << " violations; first: "
                                  << (violations.empty() ? "" : violations.front());
  // Most links of these boards are routable; a router that fails them all
  // would pass the rule check trivially.
  EXPECT_GT(routed, int(links) * 6 / 10) << routed << " of " << links;
  RecordProperty("routed", routed);
}

INSTANTIATE_TEST_SUITE_P(
    Boards, DenseRoutingTest,
    ::testing::Values(DenseCase{"grid25_normal", 25, 0, 15, 45, 15, 15, 20, 1},
                      DenseCase{"grid25_flexible", 25, 1, 15, 45, 15, 15, 20, 2},
                      DenseCase{"grid20_extensive", 20, 2, 12, 40, 12, 12, 15, 3},
                      DenseCase{"grid10_normal_fine", 10, 0, 10, 30, 8, 8, 10, 4},
                      DenseCase{"grid50_normal_coarse", 50, 0, 15, 45, 15, 15, 20, 5},
                      DenseCase{"grid25_no_via", 25, 5, 15, 45, 15, 15, 20, 6},
                      DenseCase{"grid25_wide_isolation", 25, 0, 20, 50, 25, 25, 30, 7},
                      DenseCase{"grid25_pads_off_grid", 25, 0, 15, 45, 15, 15, 20, 8, 513},
                      DenseCase{"grid10_pads_off_grid", 10, 1, 12, 35, 10, 12, 14, 9, 507},
                      DenseCase{"four_layers_inner_pair", 25, 0, 15, 45, 15, 15, 20, 10, 500, 3, 1, 2}),
    [](const ::testing::TestParamInfo<DenseCase>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace autorouter
