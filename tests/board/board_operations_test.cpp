// Hit testing, layer masks, free space, removal with its reference-word
// adjustment, and resetting, on boards built by the test.
#include "board/board_operations.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "board/board_walk.h"
#include "board_builder.h"
#include "case_name.h"
#include "shell/macros.h"

namespace {

using test_support::add_module;
using test_support::track_point;

struct HitRow {
  int16_t y, x;
  int expected;  // index of the module found, -1 for none
};
void PrintTo(const HitRow& c, std::ostream* os) {
  *os << "y " << test_support::signed_text(c.y) << " x " << test_support::signed_text(c.x);
}

class ModuleAtPoint : public testing::TestWithParam<HitRow> {};

// Catches a box that is not widened by 20, high edges taken as inside, low
// edges left out, or a later overlapping module winning.
TEST_P(ModuleAtPoint, FindsTheFirstWidenedBox) {
  board::make_fresh_board_state();
  const uint16_t modules[] = {add_module({100, 200, 100, 200, 0, 0, 1, 1}),
                              add_module({150, 300, 150, 300, 0, 0, 1, 2})};
  const HitRow& row = GetParam();
  const uint16_t found = board::module_at_point(row.y, row.x);
  EXPECT_EQ(found, row.expected < 0 ? board::kNoRecord : modules[row.expected]);
}

INSTANTIATE_TEST_SUITE_P(Rows, ModuleAtPoint,
                         testing::Values(HitRow{80, 80, 0},     // low corner, widened
                                         HitRow{79, 100, -1},   // just above
                                         HitRow{100, 79, -1},   // just left
                                         HitRow{219, 219, 0},   // last inside the high edges
                                         HitRow{220, 120, -1},  // high Y edge excluded
                                         HitRow{120, 220, -1},  // high X edge excluded
                                         HitRow{175, 175, 0},   // overlap: earlier wins
                                         HitRow{220, 160, 1},   // past the first, in the second
                                         HitRow{319, 319, 1}, HitRow{320, 200, -1}),
                         test_support::PrintedName());

// Catches a hit on an empty board (where the header could pass for a box).
TEST(ModuleAtPointEmpty, FindsNothing) {
  board::make_fresh_board_state();
  EXPECT_EQ(board::module_at_point(0, 0), board::kNoRecord);
}

// Catches wrong side codes, a visited mark disturbing the sides, and a
// component side not taken from the layer count code.
TEST(PadLayerMask, FollowsTheSidesAndTheLayerCount) {
  struct Row {
    uint8_t sides_byte, layer_count_code;
    uint16_t mask;
  };
  const Row rows[] = {
      {board::kSolderPad, 1, 0x0001},
      {board::kBothSidesPad, 1, 0xFFFF},
      {board::kComponentPad, 1, 0x0002},
      {board::kComponentPad, 15, 0x8000},
      {board::kComponentPad, 0, 0x0001},
      {board::kBothSidesPad, 0, 0xFFFF},
      {board::kSolderPad, 0, 0x0001},
      {0, 3, 0x0008},
      {7, 5, 0x0020},
      {0x82, 4, 0x0001},
      {0x83, 4, 0xFFFF},
      {0x81, 4, 0x0010},
  };
  uint8_t record[board::kPadRecordBytes] = {};
  const board::PadRecord pad{{record, 0}};
  for (const Row& row : rows) {
    board::board_state().layer_count_code = row.layer_count_code;
    pad.set_sides_byte(row.sides_byte);
    EXPECT_EQ(board::pad_layer_mask(pad), row.mask)
        << "sides " << int(row.sides_byte) << " layers " << int(row.layer_count_code + 1);
  }
}

// Catches figures counted against the wrong base, a track figure cut to 16
// bits, and a module figure that does not wrap like a 16-bit word.
TEST(FreeSpace, FiguresFromTheFillStates) {
  struct Row {
    uint16_t edges, module_end, text_end, tracks, macro_end;
    board::FreeSpace expected;
  };
  const Row rows[] = {
      {0, 48, 0, 0, 0, {1000, 63440, 2000, 80000, 4000}},
      {3, 1048, 100, 9999, 16, {976, 62440, 1900, 8, 3984}},
      {125, 63488, 2000, 10000, 4000, {0, 0, 0, 0, 0}},
      {1, 63500, 1920, 1, 3984, {992, 65524, 80, 79992, 16}},
  };
  for (const Row& row : rows) {
    board::make_fresh_board_state();
    board::BoardState& s = board::board_state();
    s.edge_count = row.edges;
    s.module_end = row.module_end;
    s.text_end = row.text_end;
    s.track_count = row.tracks;
    shell::macro_state().end = row.macro_end;
    const board::FreeSpace f = board::free_space();
    EXPECT_EQ(f.edge, row.expected.edge) << row.edges;
    EXPECT_EQ(f.module, row.expected.module) << row.module_end;
    EXPECT_EQ(f.text, row.expected.text) << row.text_end;
    EXPECT_EQ(f.track, row.expected.track) << row.tracks;
    EXPECT_EQ(f.macro, row.expected.macro) << row.macro_end;
  }
}

class RemoveModule : public testing::Test {
 protected:
  void SetUp() override {
    board::make_fresh_board_state();
    for (uint8_t tag = 1; tag <= 3; ++tag) {
      images.push_back(test_support::module_image({0, 10, 0, 10, 1, 1, 2, tag}));
      at.push_back(add_module({0, 10, 0, 10, 1, 1, 2, tag}));
    }
  }
  uint16_t pad(int module, int i) const { return uint16_t(at[module] + 48 + 6 + 24 + 24 * i); }
  std::vector<uint8_t> record_bytes(uint16_t offset, size_t length) const {
    const uint8_t* p = board::board_state().module_buffer.data() + offset;
    return std::vector<uint8_t>(p, p + length);
  }
  std::vector<std::vector<uint8_t>> images;
  std::vector<uint16_t> at;
};

// Catches appends that do not copy the record exactly or do not make it the
// current module.
TEST_F(RemoveModule, AppendCopiesTheImageAtModuleEnd) {
  const uint16_t length = uint16_t(images[0].size());
  EXPECT_EQ(at, (std::vector<uint16_t>{48, uint16_t(48 + length), uint16_t(48 + 2 * length)}));
  EXPECT_EQ(record_bytes(at[2], length), images[2]);
  EXPECT_EQ(board::board_state().current_module, at[2]);
  EXPECT_EQ(board::board_state().module_end, 48 + 3 * length);
}

// Catches a gap left open, reference words not lowered by the removed
// length (fill records included), and references into the removed record
// kept instead of cleared.
TEST_F(RemoveModule, FirstOfThreeShiftsTheOthersAndTheirTies) {
  const uint16_t length = uint16_t(images[0].size());
  struct Row {
    uint16_t before, after;
    uint8_t kind;
  };
  const Row rows[] = {
      {0, 0, board::kTrackPoint},                    // no net
      {pad(0, 0), 0, board::kTrackPoint},            // into the removed record
      {at[0], 0, board::kTrackPoint},                // its first byte
      {uint16_t(at[1] - 1), 0, board::kTrackPoint},  // its last byte
      {pad(1, 1), uint16_t(pad(1, 1) - length), board::kTrackPoint},
      {pad(2, 0), uint16_t(pad(2, 0) - length), board::kThroughVia},
      {pad(2, 1), uint16_t(pad(2, 1) - length), board::kCopperFill},  // zone seeded on a pad
      {2, 2, board::kCopperFill},  // zone numbered by track count
  };
  for (const Row& row : rows)
    ASSERT_TRUE(board::append_point(board::kTrackBuffer, track_point(row.before, row.kind)));
  board::board_state().picked_module = at[1];

  ASSERT_TRUE(board::remove_module(at[0]));

  const board::BoardState& s = board::board_state();
  EXPECT_EQ(s.module_end, 48 + 2 * length);
  EXPECT_EQ(record_bytes(48, length), images[1]);
  EXPECT_EQ(record_bytes(uint16_t(48 + length), length), images[2]);
  std::vector<uint16_t> walked;
  for (uint16_t m = board::first_module(); m != board::kNoRecord; m = board::next_module(m))
    walked.push_back(m);
  EXPECT_EQ(walked, (std::vector<uint16_t>{48, uint16_t(48 + length)}));
  for (uint16_t i = 0; i < std::size(rows); ++i)
    EXPECT_EQ(board::point_record(board::kTrackBuffer, i).reference_word(), rows[i].after)
        << "reference " << rows[i].before;
  EXPECT_EQ(s.current_module, board::kNoRecord);
  EXPECT_EQ(s.picked_module, board::kNoRecord);
  // A shifted reference still names the same pad.
  EXPECT_EQ(board::pad_at(rows[4].after).y(), 2201);
}

// Catches references below the removed record being moved, and the last
// record leaving stale bytes in the walk.
TEST_F(RemoveModule, LastKeepsEarlierTies) {
  ASSERT_TRUE(board::append_point(board::kTrackBuffer, track_point(pad(0, 1))));
  ASSERT_TRUE(board::append_point(board::kTrackBuffer, track_point(pad(2, 0))));
  ASSERT_TRUE(board::remove_module(at[2]));
  EXPECT_EQ(board::point_record(board::kTrackBuffer, 0).reference_word(), pad(0, 1));
  EXPECT_EQ(board::point_record(board::kTrackBuffer, 1).reference_word(), 0);
  EXPECT_EQ(board::board_state().module_end, at[2]);
  EXPECT_EQ(board::next_module(at[1]), board::kNoRecord);
}

// Catches a removal at an offset where no record starts, which would cut a
// record apart.
TEST_F(RemoveModule, RefusesAnOffsetThatIsNoRecord) {
  ASSERT_TRUE(board::append_point(board::kTrackBuffer, track_point(pad(1, 0))));
  const std::vector<uint8_t> before = record_bytes(0, board::board_state().module_end);
  for (uint16_t offset : {uint16_t(0), uint16_t(at[1] + 24), board::board_state().module_end}) {
    EXPECT_FALSE(board::remove_module(offset)) << offset;
  }
  EXPECT_EQ(record_bytes(0, before.size()), before);
  EXPECT_EQ(board::board_state().module_end, before.size());
  EXPECT_EQ(board::point_record(board::kTrackBuffer, 0).reference_word(), pad(1, 0));
}

// Catches a reset that clears the header or the layer count, or leaves a
// fill state or a net region end behind.
TEST(ResetBoard, EmptiesTheBuffersKeepsTheHeader) {
  board::make_fresh_board_state();
  board::BoardState& s = board::board_state();
  add_module({0, 10, 0, 10, 1, 1, 1, 1});
  const std::vector<uint8_t> text = test_support::free_text_image(4, 0, 0);
  ASSERT_TRUE(board::append_free_text(text.data()));
  ASSERT_TRUE(board::append_point(board::kEdgeBuffer, {0, 0, 1, 2, 0}));
  ASSERT_TRUE(board::append_point(board::kZoneBuffer, {0x30, 0, 1, 2, 0}));
  ASSERT_TRUE(board::append_point(board::kTrackBuffer, track_point(0)));
  s.layer_count_code = 3;
  s.node_list_end = 10;
  s.path_list_end = 12300;
  s.link_list_end = 28680;
  board::fill_board_header();
  board::module_at(0).set_byte(2, 0x5A);  // a carried-along header byte
  const std::vector<uint8_t> header(s.module_buffer.begin(), s.module_buffer.begin() + 48);

  board::reset_board();

  EXPECT_EQ(s.module_end, 48);
  EXPECT_EQ(s.text_end, 0);
  EXPECT_EQ(s.edge_count, 0);
  EXPECT_EQ(s.zone_count, 0);
  EXPECT_EQ(s.track_count, 0);
  EXPECT_EQ(s.node_list_end, 0);
  EXPECT_EQ(s.path_list_end, 12288);
  EXPECT_EQ(s.link_list_end, 28672);
  EXPECT_EQ(s.layer_count_code, 3);
  EXPECT_EQ(std::vector<uint8_t>(s.module_buffer.begin(), s.module_buffer.begin() + 48), header);
  EXPECT_EQ(s.current_module, board::kNoRecord);
  EXPECT_EQ(s.current_text, board::kNoRecord);
  EXPECT_EQ(board::first_module(), board::kNoRecord);
  EXPECT_EQ(board::first_free_text(), board::kNoRecord);
}

// Catches header words written at the wrong offsets or with the wrong
// values (the text end is a file offset, the zone count appears twice).
TEST(BoardHeader, FilledFromTheFillStates) {
  board::make_fresh_board_state();
  board::BoardState& s = board::board_state();
  s.module_end = 1000;
  s.text_end = 77;
  s.edge_count = 5;
  s.track_count = 0x1234;
  s.zone_count = 9;
  s.layer_count_code = 15;
  board::fill_board_header();
  const uint8_t expected[48] = {
      0, 0, 0, 0, 0,  0, 0,    0,    0xAC, 0,    0, 15, 0,    0,    0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
      0, 0, 0, 0, 48, 0, 0xE8, 0x03, 0x35, 0x04, 5, 0,  0x34, 0x12, 9, 0, 0, 0, 0, 0, 0, 0, 9, 0};
  EXPECT_EQ(std::vector<uint8_t>(s.module_buffer.begin(), s.module_buffer.begin() + 48),
            std::vector<uint8_t>(std::begin(expected), std::end(expected)));
}

// Catches removals of point records that leave a hole, lose the records
// after it, or miscount.
TEST(RemovePoints, MovesLaterRecordsDown) {
  board::make_fresh_board_state();
  for (int16_t i = 0; i < 5; ++i)
    ASSERT_TRUE(board::append_point(board::kEdgeBuffer, {1, 0, i, int16_t(-i), 0}));
  board::remove_points(board::kEdgeBuffer, 1, 2);
  board::remove_points(board::kEdgeBuffer, 2, 9);  // past the end: only the last goes
  board::remove_points(board::kEdgeBuffer, 7, 1);  // nothing there
  ASSERT_EQ(board::board_state().edge_count, 2);
  EXPECT_EQ(board::point_record(board::kEdgeBuffer, 0).y(), 0);
  EXPECT_EQ(board::point_record(board::kEdgeBuffer, 1).y(), 3);
  EXPECT_EQ(board::point_record(board::kEdgeBuffer, 1).x(), -3);
}

// Catches a turn in the wrong sense (one quarter turn is clockwise on the
// screen, Y growing downwards) and an overflow at -32768.
TEST(TurnQuarter, MapsYXToXMinusY) {
  struct Row {
    int16_t y, x, turned_y, turned_x;
  };
  const Row rows[] = {{0, 100, 100, 0}, {100, 0, 0, -100}, {-5, 7, 7, 5}, {-32768, 3, 3, -32768}};
  for (const Row& row : rows) {
    int16_t y = row.y, x = row.x;
    board::turn_quarter(&y, &x);
    EXPECT_EQ(y, row.turned_y) << row.y << "," << row.x;
    EXPECT_EQ(x, row.turned_x) << row.y << "," << row.x;
  }
}

}  // namespace
