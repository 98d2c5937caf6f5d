// What the editor runs on a loaded board (redraw, Zoom Auto, Find, the hit
// tests, Turn Board, removal of a module, save) on every board file the
// reader accepts, and on record bytes that break the record rules, put
// straight into the buffers as no load can: each ends, and none writes
// outside the filled parts of the buffers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "board/board_file.h"
#include "board/board_file_boards.h"
#include "board/pad_hit_test.h"
#include "board/pad_reference.h"
#include "display/item_drawers.h"
#include "shell/find_command.h"
#include "shell/turn_board.h"
#include "shell/view_commands.h"
#include "view_fixture.h"

namespace {

constexpr uint8_t kGuard = 0xA5;

std::vector<uint8_t> fixture(const char* name) {
  std::ifstream in(std::string(PCB_SOURCE_DIR) + "/tests/board/fixtures/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A sound board made with the record writers, with track reference words
// that name no pad record (0x1234 lies past module end, 50 in the header).
std::vector<uint8_t> sound_board_with_stale_references() {
  test_support::build_board();
  for (uint16_t reference : {uint16_t(0x1234), uint16_t(50)}) {
    board::append_point(board::kTrackBuffer, {board::track_flags(0, 0, 0), 10, 50, 50, reference});
    board::append_point(board::kTrackBuffer, {board::track_flags(1, 0, 0), 10, 50, 90, reference});
  }
  board::fill_board_header();
  return test_support::file_image();
}

// A module record that starts 536 bytes before the end of the module
// buffer and whose section ends are all FFFF: a section walk that added
// them in 16 bits would wrap to a small offset.
std::vector<uint8_t> sections_past_65535() {
  board::make_fresh_board_state();
  constexpr uint16_t kLast = 63000;
  std::vector<uint8_t> filler(kLast - board::kFirstModuleOffset, 0);
  board::ModuleHeader{{filler.data(), 0}}.set_sections(0, 0, 0);
  board::put_le16(&filler[board::ModuleHeader::kRecordLength], uint16_t(filler.size()));
  board::append_module_image(filler.data(), uint16_t(filler.size()));
  std::vector<uint8_t> last(board::kModuleBufferBytes - 1 - kLast, 0x11);
  const board::ModuleHeader h{{last.data(), 0}};
  h.set_sections(1, 0, 0);
  for (uint32_t field : {board::ModuleHeader::kOutlineEnd, board::ModuleHeader::kNameTextEnd,
                         board::ModuleHeader::kPadEnd})
    board::put_le16(h.at(field), 0xFFFF);
  board::put_le16(h.at(board::ModuleHeader::kRecordLength), uint16_t(last.size()));
  // Appended as bytes: the record rules do not hold, so no writer makes it.
  board::BoardState& s = board::board_state();
  std::memcpy(s.module_buffer.data() + s.module_end, last.data(), last.size());
  s.module_end = uint16_t(s.module_end + last.size());
  board::fill_board_header();
  return test_support::file_image();
}

struct ConsumerCase {
  std::string name;
  std::string fixture;             // a file of tests/board/fixtures, or
  std::vector<uint8_t> (*make)();  // a board made here
  int loads;                       // 1 or 0 when the reader must accept or refuse it
};
void PrintTo(const ConsumerCase& c, std::ostream* os) { *os << c.name; }
std::string case_name(const testing::TestParamInfo<ConsumerCase>& row) { return row.param.name; }

// The made boards, and every fixture file whose header passes (the fixture
// test says which the reader accepts): what the fuzzer finds later is run
// here too.
std::vector<ConsumerCase> consumer_cases() {
  std::vector<ConsumerCase> cases = {{"stale_references", "", sound_board_with_stale_references, 1},
                                     {"sections_past_65535", "", sections_past_65535, 0}};
  std::vector<std::string> files;
  for (const auto& e :
       std::filesystem::directory_iterator(std::string(PCB_SOURCE_DIR) + "/tests/board/fixtures"))
    files.push_back(e.path().filename().string());
  std::sort(files.begin(), files.end());
  for (const std::string& f : files) {
    if (!board::check_board_header(fixture(f.c_str()), nullptr)) continue;
    std::string name = f.substr(0, f.find('.'));
    for (char& ch : name)
      if (!std::isalnum(uint8_t(ch))) ch = '_';
    cases.push_back({name, f, nullptr, -1});
  }
  return cases;
}
class BoardConsumers : public ::testing::TestWithParam<ConsumerCase> {};

// Copies a file's sections into the buffers as the reader does, but
// without the record check: what a board with broken records would be.
void place_unchecked(const std::vector<uint8_t>& file) {
  board::BoardFileLayout l{};
  ASSERT_TRUE(board::check_board_header(file, &l));
  board::BoardState& s = board::board_state();
  const uint8_t* at = file.data();
  std::memcpy(s.module_buffer.data(), at, board::kBoardHeaderBytes + l.module_bytes);
  at += board::kBoardHeaderBytes + l.module_bytes;
  s.module_end = uint16_t(board::kFirstModuleOffset + l.module_bytes);
  std::memcpy(s.text_buffer.data(), at, l.text_bytes);
  at += l.text_bytes;
  s.text_end = l.text_bytes;
  for (auto [buffer, count] :
       {std::pair{board::kEdgeBuffer, l.edge_count}, std::pair{board::kTrackBuffer, l.track_count},
        std::pair{board::kZoneBuffer, l.zone_count}}) {
    std::memcpy(board::point_buffer(buffer), at, 8u * count);
    at += 8u * count;
    board::point_count(buffer) = count;
  }
}

// The bytes of every buffer past its fill.
struct Tails {
  std::vector<uint8_t> modules, texts, edges, zones, tracks;
  bool operator==(const Tails&) const = default;
};
Tails tails() {
  const board::BoardState& s = board::board_state();
  const auto from = [](const auto& buffer, size_t used) {
    return std::vector<uint8_t>(buffer.begin() + used, buffer.end());
  };
  return {from(s.module_buffer, s.module_end), from(s.text_buffer, s.text_end),
          from(s.edge_buffer, 8u * s.edge_count), from(s.zone_buffer, 8u * s.zone_count),
          from(s.track_buffer, 8u * s.track_count)};
}
void fill_tails() {
  board::BoardState& s = board::board_state();
  std::memset(s.module_buffer.data() + s.module_end, kGuard,
              board::kModuleBufferBytes - s.module_end);
  std::memset(s.text_buffer.data() + s.text_end, kGuard, board::kTextBufferBytes - s.text_end);
  for (board::PointBuffer b : {board::kEdgeBuffer, board::kZoneBuffer, board::kTrackBuffer}) {
    const uint32_t used = 8u * board::point_count(b);
    const uint32_t size =
        b == board::kTrackBuffer ? board::kTrackBufferBytes : board::kEdgeBufferBytes;
    std::memset(board::point_buffer(b) + used, kGuard, size - used);
  }
}

// Catches a walk that follows the words of a record past module end or
// around 65,536 (Turn Board wrote through its own record-length word and
// on past the module buffer; Find looped for ever from offset 48), a
// redraw, hit test or save that reads a stale reference as a pad, and a
// save of an accepted board that does not load again.
TEST_P(BoardConsumers, StayInsideTheBuffers) {
  const ConsumerCase& c = GetParam();
  view_test::start();
  const std::vector<uint8_t> file = c.make ? c.make() : fixture(c.fixture.c_str());
  ASSERT_FALSE(file.empty());
  board::make_fresh_board_state();
  board::board_state().layer_count_code = 1;
  const bool loads = board::check_board_file(file, nullptr);
  if (c.loads >= 0) {
    EXPECT_EQ(loads, c.loads == 1);
  }
  if (loads)
    ASSERT_TRUE(board::load_board_image(file, board::board_state()));
  else
    place_unchecked(file);
  const board::BoardState& s = board::board_state();
  const uint16_t module_end = s.module_end, text_end = s.text_end;
  const uint16_t tracks = s.track_count;
  fill_tails();
  const Tails guarded = tails();

  // A highlighted net from the first track record, pad or not; left as
  // nothing for the tests that follow in this process.
  struct HighlightOff {
    ~HighlightOff() { display::drawing_state().highlighted_net = 0; }
  } highlight_off;
  if (tracks > 0)
    display::drawing_state().highlighted_net =
        board::point_record(board::kTrackBuffer, 0).reference_word();
  display::redraw();
  shell::zoom_auto_view();
  const uint16_t first = board::first_module();
  EXPECT_EQ(shell::search_module_name("\x01\x02\x03", 3, first).module, shell::kNoFind);
  EXPECT_EQ(shell::search_module_name("\x01\x02\x03", 3, board::kFirstModuleOffset).module,
            shell::kNoFind);
  for (uint16_t m = first; m != board::kNoRecord; m = board::next_module(m)) {
    const board::ModuleHeader h = board::module_at(m);
    board::module_at_point(h.anchor_y(), h.anchor_x());
    const uint16_t pad = board::first_pad(m);
    if (pad != board::kNoRecord) {
      EXPECT_TRUE(board::is_pad_reference(pad));
      board::pad_hit_test(board::pad_at(pad).y(), board::pad_at(pad).x(), 0);
    }
  }
  shell::turn_board_records(true);
  display::redraw();
  shell::turn_board_records(false);
  EXPECT_EQ(s.module_end, module_end);
  EXPECT_EQ(s.text_end, text_end);
  EXPECT_TRUE(tails() == guarded) << "a consumer wrote past a buffer's fill";

  if (first != board::kNoRecord) {
    EXPECT_TRUE(board::remove_module(first));
  }
  board::prepare_board_for_saving();
  const std::vector<uint8_t> saved = test_support::file_image();
  EXPECT_LE(s.module_end, module_end);
  EXPECT_LE(s.track_count, tracks);
  if (loads) {
    board::make_fresh_board_state();
    ASSERT_TRUE(board::load_board_image(saved, board::board_state()));
    EXPECT_EQ(test_support::file_image(), saved);
  }
}
INSTANTIATE_TEST_SUITE_P(Boards, BoardConsumers, ::testing::ValuesIn(consumer_cases()), case_name);

}  // namespace
