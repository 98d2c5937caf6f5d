// Board files kept as bytes under tests/board/fixtures: hand-made headers
// that lie about their sections, module records that break the record
// rules in the ways that once took the walks out of the buffers, and what
// the fuzzer has found. Each one goes through the reader's byte functions.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "board/board_file.h"
#include "board/board_operations.h"
#include "case_name.h"

namespace {

struct FixtureCase {
  const char* file;
  bool accepted;
  uint16_t module_end, text_end, track_count;  // when accepted
};
void PrintTo(const FixtureCase& c, std::ostream* os) { *os << c.file; }
class BoardFixture : public ::testing::TestWithParam<FixtureCase> {};

std::vector<uint8_t> fixture(const char* name) {
  std::ifstream in(std::string(PCB_SOURCE_DIR) + "/tests/board/fixtures/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Catches a length computed in 16 bits or from unchecked offsets, which lets
// a short file be copied past its end or past a buffer, and a refusal that
// leaves anything in the board.
TEST_P(BoardFixture, ReadOrRefusedWhole) {
  const FixtureCase& c = GetParam();
  const std::vector<uint8_t> file = fixture(c.file);
  ASSERT_FALSE(file.empty()) << c.file;
  board::make_fresh_board_state();
  EXPECT_EQ(board::load_board_image(file, board::board_state()), c.accepted);
  const board::BoardState& s = board::board_state();
  if (c.accepted) {
    EXPECT_EQ(s.module_end, c.module_end);
    EXPECT_EQ(s.text_end, c.text_end);
    EXPECT_EQ(s.track_count, c.track_count);
  } else {
    EXPECT_EQ(s.module_end, 48);
    EXPECT_EQ(s.text_end + s.edge_count + s.track_count + s.zone_count, 0);
  }
}
INSTANTIATE_TEST_SUITE_P(Fixtures, BoardFixture,
                         ::testing::Values(FixtureCase{"board_small_valid.bin", true, 120, 27, 4},
                                           FixtureCase{"board_header_cut_at_47.bin", false},
                                           FixtureCase{"board_track_count_ffff.bin", false},
                                           FixtureCase{"board_text_end_below_module_end.bin",
                                                       false},
                                           FixtureCase{"board_module_end_ffff.bin", false},
                                           FixtureCase{"board_zones_past_the_end.bin", false},
                                           // Turn Board wrote through its record-length word
                                           FixtureCase{"board_outline_inside_header.bin", false},
                                           // Find never ended on it
                                           FixtureCase{"board_record_length_ffff.bin", false}),
                         test_support::PrintedName());

}  // namespace
