// Fuzz target of Use Netlist on a board: any text is read as a net file
// into a small board (two modules, stamps 00000001 and 00000002, a track
// over a pad) on a started headless editor, fetching what it names from
// the build's demo library. Every message is answered with a key. After
// the reading the module records still chain to module end within the
// buffer, no pad keeps a visited mark, and the track buffer holds as many
// records as before (the clean-up only cuts tracks).
#include <cstdint>
#include <cstdlib>
#include <string>

#include "board/board_buffers.h"
#include "board/board_walk.h"
#include "netlist/net_file_reader.h"
#include "netlist/netlist_boards.h"
#include "shell/editor_fixture.h"

namespace {

void check(bool condition) {
  if (!condition) std::abort();
}

// Each pad or library message takes one key; a text this long holds fewer
// entries than the script has keys.
constexpr size_t kLargestText = 8192;
const std::string kAnswers(20000, 'x');

void build_board() {
  board::make_fresh_board_state();
  board::board_state().layer_count_code = 1;
  const uint16_t u1 = netlist_test::add_pads_module(
      {{"1", "CLK", 1000, 1000}, {"2", "GND", 1000, 1100}, {"ABCD", "", 1000, 1200}});
  netlist_test::add_pads_module({{"1", "GND", 2000, 1000}}, {"00000002", "R0805", {"R1"}});
  netlist_test::add_track({{1000, 900}, {1000, 1300}}, 0, netlist_test::pad_of(u1, 1));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > kLargestText) return 0;
  test_support::start_editor(kAnswers);
  build_board();
  const uint16_t tracks = board::board_state().track_count;
  netlist::read_net_text(data, uint16_t(size));
  const board::BoardState& s = board::board_state();
  check(s.module_end <= board::kModuleRecordsLimit);
  uint32_t end = board::kFirstModuleOffset;
  for (uint16_t m = board::first_module(); m != board::kNoRecord; m = board::next_module(m)) {
    check(m == end);
    end = uint32_t(m) + board::module_at(m).record_length();
    for (uint16_t p = board::first_pad(m); p != board::kNoRecord; p = board::next_pad(m, p))
      check(!board::pad_at(p).visited());
  }
  check(end == s.module_end);
  check(s.track_count == tracks);
  return 0;
}
