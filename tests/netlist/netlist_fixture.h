#pragma once
// An editor machine with an empty two-layer board and an empty netlist,
// for the netlist tests.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "board/board_buffers.h"
#include "netlist/net_buffer.h"
#include "netlist/netlist_state.h"
#include "netlist/ratsnest.h"
#include "shell/cursor_view.h"
#include "shell/editor_fixture.h"
#include "shell/menu_engine.h"
#include "shell/menu_tables_main.h"

namespace netlist_test {

class NetlistTest : public testing::Test {
 protected:
  void SetUp() override { start(""); }

  // A fresh machine whose script is `keys` (after the adapter letter).
  void start(const std::string& keys) {
    test_support::start_editor(keys);
    board::make_fresh_board_state();
    board::board_state().layer_count_code = 1;
    shell::cursor_view().layer_count = 2;
    netlist::netlist_state() = netlist::NetlistState{};
    netlist::install_drawing_hooks();
    shell::menu_engine() = shell::MenuEngine{};
    shell::open_menu(shell::top_menu_line);
  }

  // The links as (first pad, second pad) pairs.
  static std::vector<std::pair<uint16_t, uint16_t>> links() {
    std::vector<std::pair<uint16_t, uint16_t>> out;
    for (uint16_t i = 0; i < netlist::link_count(); ++i)
      out.emplace_back(netlist::link_at(i).first_pad(), netlist::link_at(i).second_pad());
    return out;
  }
};

}  // namespace netlist_test
