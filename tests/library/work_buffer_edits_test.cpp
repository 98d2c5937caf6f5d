// The records of the library work buffer: the pad under the cursor, the
// limits of the three sections, the same-spot refusals, removal, and the
// nearness rule of Erase Outline.
#include "library/work_buffer_edits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <ostream>
#include <string>

#include "board/board_buffers.h"
#include "library/editor_state.h"
#include "library/library_work_buffer.h"

namespace {

using board::kNoRecord;
using library::AddResult;

board::BoardState& state() { return board::board_state(); }

struct PadBytes {
  std::array<uint8_t, 24> bytes{};
  board::PadRecord pad() { return board::PadRecord{{bytes.data(), 0}}; }
};
PadBytes pad_of(uint8_t sides, int16_t vertical, int16_t horizontal, uint8_t orientation = 0) {
  PadBytes p;
  p.pad().set_type(board::kOvalPad);
  p.pad().set_sides_byte(sides);
  p.pad().set_size(vertical, horizontal);
  p.pad().set_orientation(orientation);
  return p;
}

class WorkBuffer : public ::testing::Test {
 protected:
  void SetUp() override { board::make_fresh_board_state(); }
};

struct PickCase {
  const char* name;
  uint8_t sides, orientation;
  int16_t dy, dx;  // cursor offset from the pad centre (1000, 2000)
  uint8_t layer;   // on a two-layer board: 0 solder side, 1 component side
  bool picked;
};
void PrintTo(const PickCase& c, std::ostream* os) { *os << c.name; }
class PadUnderCursor : public ::testing::TestWithParam<PickCase> {
 protected:
  void SetUp() override { board::make_fresh_board_state(); }
};

// Catches edges counted as inside, sizes not exchanged for a turned pad, and
// sides that do not follow the layer rule of the library editor.
TEST_P(PadUnderCursor, StrictHalfSizesAndTheLayerRule) {
  const PickCase& c = GetParam();
  PadBytes p = pad_of(c.sides, 60, 100, c.orientation);
  ASSERT_EQ(library::add_pad(p.pad(), 1000, 2000), AddResult::kAdded);
  const uint16_t found =
      library::pad_under_point(int16_t(1000 + c.dy), int16_t(2000 + c.dx), c.layer, 1);
  EXPECT_EQ(found, c.picked ? board::kLibraryPadStart : kNoRecord);
}

INSTANTIATE_TEST_SUITE_P(Picks, PadUnderCursor,
                         ::testing::Values(
                             // 60 high, 100 wide: |dY| < 30 and |dX| < 50.
                             PickCase{"inside_corner", 3, 0, 29, -49, 1, true},
                             PickCase{"on_vertical_edge", 3, 0, 30, 0, 1, false},
                             PickCase{"on_horizontal_edge", 3, 0, 0, 50, 1, false},
                             // Orientation 1: 29 mils along X, 49 along Y.
                             PickCase{"turned_x", 3, 1, 0, 29, 1, true},
                             PickCase{"turned_x_edge", 3, 1, 0, 30, 1, false},
                             PickCase{"turned_y", 3, 1, 49, 0, 1, true},
                             PickCase{"turned_y_edge", 3, 1, 50, 0, 1, false},
                             PickCase{"both_on_solder", 3, 0, 0, 0, 0, true},
                             PickCase{"component_on_component", 1, 0, 0, 0, 1, true},
                             PickCase{"component_on_solder", 1, 0, 0, 0, 0, false},
                             PickCase{"solder_on_solder", 2, 0, 0, 0, 0, true},
                             PickCase{"solder_on_component", 2, 0, 0, 0, 1, false},
                             PickCase{"odd_sides_as_solder", 5, 0, 0, 0, 0, true},
                             PickCase{"odd_sides_not_component", 5, 0, 0, 0, 1, false}),
                         [](const auto& row) { return std::string(row.param.name); });

// Catches a pad, name text or outline point added beyond the limit, or a
// refusal that changes the buffer.
TEST_F(WorkBuffer, CapacityRefusalsLeaveTheBufferAlone) {
  PadBytes p = pad_of(3, 50, 50);
  for (int i = 0; i < 510; ++i)
    ASSERT_EQ(library::add_pad(p.pad(), int16_t(i), 0), AddResult::kAdded);
  EXPECT_EQ(library::add_pad(p.pad(), 9999, 0), AddResult::kAdded);  // the 511th
  const auto before = state().library_work_buffer;
  const uint16_t pad_end = state().library_pad_end;
  EXPECT_EQ(library::add_pad(p.pad(), 8888, 0), AddResult::kFull);
  EXPECT_EQ(state().library_pad_end, pad_end);
  EXPECT_EQ(state().library_work_buffer, before);
  EXPECT_EQ(library::pad_count(), 511);

  std::array<uint8_t, 24> name_bytes{};
  const board::NameText name{{name_bytes.data(), 0}};
  for (int i = 0; i < 31; ++i)
    ASSERT_EQ(library::add_name_text(name, int16_t(i), 0), AddResult::kAdded);
  const uint16_t name_end = state().library_name_text_end;
  EXPECT_EQ(library::add_name_text(name, 500, 0), AddResult::kFull);
  EXPECT_EQ(state().library_name_text_end, name_end);

  for (int i = 0; i < 98; ++i) ASSERT_TRUE(library::begin_outline_run(int16_t(i), 0));
  ASSERT_TRUE(library::append_outline_point(7, 7));  // 197 points
  EXPECT_TRUE(library::begin_outline_run(1, 1));     // 199: the last that fits
  EXPECT_EQ(library::outline_point_count(), 199);
  EXPECT_FALSE(library::outline_has_room());
  EXPECT_FALSE(library::append_outline_point(2, 2));
  EXPECT_FALSE(library::begin_outline_run(2, 2));
  EXPECT_EQ(library::outline_point_count(), 199);
  // At 198 points (outline end 1,236) a polyline is refused too.
  library::remove_last_outline_point();
  EXPECT_FALSE(library::begin_outline_run(3, 3));
  EXPECT_EQ(library::outline_point_count(), 198);
}

// Catches a second pad accepted on the very spot of one with the same
// sides, or one refused beside a pad of other sides; and the same for a
// name text on another's centre.
TEST_F(WorkBuffer, SameSpotRefusals) {
  PadBytes both = pad_of(3, 50, 50), solder = pad_of(2, 50, 50);
  ASSERT_EQ(library::add_pad(both.pad(), 100, 100), AddResult::kAdded);
  const auto before = state().library_work_buffer;
  EXPECT_EQ(library::add_pad(both.pad(), 100, 100), AddResult::kOccupied);
  EXPECT_EQ(state().library_work_buffer, before);
  EXPECT_EQ(library::add_pad(solder.pad(), 100, 100), AddResult::kAdded);
  EXPECT_EQ(library::add_pad(both.pad(), 100, 101), AddResult::kAdded);
  EXPECT_EQ(library::pad_count(), 3);

  std::array<uint8_t, 24> name_bytes{};
  const board::NameText name{{name_bytes.data(), 0}};
  board::put_padded(name.text(), "U1", 8);
  ASSERT_EQ(library::add_name_text(name, 300, 300), AddResult::kAdded);
  EXPECT_EQ(library::add_name_text(name, 300, 300), AddResult::kOccupied);
  EXPECT_EQ(library::name_text_count(), 1);
  EXPECT_EQ(library::work_name_text(board::kLibraryNameTextStart).char_count(), 8);
}

// Catches a name text written from a template that Delete took from a
// loaded module: its reserved bytes (0-3 and 19) must not be carried into
// the new name text, which holds zeros there.
TEST_F(WorkBuffer, NewNameTextHasZeroReservedBytes) {
  std::array<uint8_t, 24> name_bytes;
  name_bytes.fill(0x5A);
  const board::NameText name{{name_bytes.data(), 0}};
  board::put_padded(name.text(), "U1", 8);
  name.set_size(150, 100);
  name.set_orientation(1);
  name.set_reading_side(1);
  ASSERT_EQ(library::add_name_text(name, 300, 400), AddResult::kAdded);
  const board::NameText added = library::work_name_text(board::kLibraryNameTextStart);
  const std::array<uint8_t, 4> zeros{};
  EXPECT_TRUE(std::equal(zeros.begin(), zeros.end(), added.at(0)));
  EXPECT_EQ(*added.at(board::NameText::kReserved), 0);
  EXPECT_EQ(std::memcmp(added.text(), "U1      ", 8), 0);
  EXPECT_EQ(added.char_count(), 8);
  EXPECT_EQ(added.vertical_size(), 150);
  EXPECT_EQ(added.horizontal_size(), 100);
  EXPECT_EQ(added.orientation(), 1);
  EXPECT_EQ(added.reading_side(), 1);
  EXPECT_EQ(added.y(), 300);
  EXPECT_EQ(added.x(), 400);
}

// Catches removal that leaves a gap or loses the records after the one
// removed, and a name pick without its edges.
TEST_F(WorkBuffer, RemovalClosesTheGap) {
  for (int16_t i = 1; i <= 3; ++i) {
    PadBytes p = pad_of(3, 50, 50);
    p.pad().pad_name()[0] = uint8_t('0' + i);
    library::add_pad(p.pad(), int16_t(100 * i), 0);
  }
  library::remove_pad(board::kLibraryPadStart + 24);
  EXPECT_EQ(library::pad_count(), 2);
  EXPECT_EQ(library::work_pad(board::kLibraryPadStart + 24).pad_name()[0], '3');
  EXPECT_EQ(library::work_pad(board::kLibraryPadStart + 24).y(), 300);

  std::array<uint8_t, 24> name_bytes{};
  const board::NameText name{{name_bytes.data(), 0}};
  library::add_name_text(name, 1000, 1000);
  library::add_name_text(name, 2000, 2000);
  EXPECT_EQ(library::name_text_near(1015, 985), board::kLibraryNameTextStart);
  EXPECT_EQ(library::name_text_near(1016, 1000), kNoRecord);
  EXPECT_EQ(library::name_text_near(2000, 2015), board::kLibraryNameTextStart + 24);
  library::remove_name_text(board::kLibraryNameTextStart);
  EXPECT_EQ(library::name_text_count(), 1);
  EXPECT_EQ(library::work_name_text(board::kLibraryNameTextStart).y(), 2000);
}

struct NearCase {
  const char* name;
  int16_t y1, x1, y2, x2;  // the one segment
  int16_t y, x;            // the cursor
  bool near;
};
void PrintTo(const NearCase& c, std::ostream* os) { *os << c.name; }
class OutlineNearness : public ::testing::TestWithParam<NearCase> {
 protected:
  void SetUp() override { board::make_fresh_board_state(); }
};

// Catches the wrong end of a span included, distances measured with <=
// where the rule has <, and a diagonal measure that overflows or rounds.
TEST_P(OutlineNearness, FindsTheSegment) {
  const NearCase& c = GetParam();
  ASSERT_TRUE(library::begin_outline_run(c.y1, c.x1));
  library::work_outline_point(uint16_t(board::kLibraryOutlineStart + 6)).set_position(c.y2, c.x2);
  EXPECT_EQ(library::outline_segment_near(c.y, c.x),
            c.near ? board::kLibraryOutlineStart + 6 : kNoRecord);
}

INSTANTIATE_TEST_SUITE_P(
    Segments, OutlineNearness,
    ::testing::Values(NearCase{"zero_length_inside", 500, 500, 500, 500, 549, 451, true},
                      NearCase{"zero_length_edge", 500, 500, 500, 500, 550, 500, false},
                      NearCase{"horizontal_low_end_included", 100, 300, 100, 100, 149, 100, true},
                      NearCase{"horizontal_high_end_excluded", 100, 100, 100, 300, 100, 300, false},
                      NearCase{"horizontal_too_far", 100, 100, 100, 300, 150, 200, false},
                      NearCase{"vertical_inside", 100, 100, 400, 100, 399, 51, true},
                      NearCase{"vertical_high_end_excluded", 100, 100, 400, 100, 400, 100, false},
                      // Diagonal (0,0)-(1000,1000): measure (1000 y / 1000) - (x 1000 / 1000).
                      NearCase{"diagonal_on_line", 0, 0, 1000, 1000, 500, 500, true},
                      NearCase{"diagonal_measure_10", 0, 0, 1000, 1000, 510, 500, true},
                      NearCase{"diagonal_measure_11", 0, 0, 1000, 1000, 511, 500, false},
                      NearCase{"diagonal_low_end_excluded", 0, 0, 1000, 1000, 0, 0, false},
                      NearCase{"diagonal_high_end_included", 0, 0, 1000, 1000, 1000, 1000, true},
                      // 1000 x 21 / 1000 - 36 x 300 / 1000 = 21 - 10 (10.8 truncated) = 11.
                      NearCase{"quotients_truncated", 0, 0, 300, 1000, 21, 36, false},
                      NearCase{"quotients_truncated_near", 0, 0, 300, 1000, 20, 36, true},
                      NearCase{"long_diagonal_no_overflow", -16000, -16000, 16000, 16000, 10, 10,
                               true}),
    [](const auto& row) { return std::string(row.param.name); });

// Catches an erase that removes points or keeps the polyline whole: the
// middle of three segments goes, two polylines stay and the tidy pass of
// the writer keeps every point.
TEST_F(WorkBuffer, ErasingTheMiddleSegmentSplitsThePolyline) {
  ASSERT_TRUE(library::begin_outline_run(0, 0));
  library::work_outline_point(54).set_position(0, 1000);
  ASSERT_TRUE(library::append_outline_point(1000, 1000));
  ASSERT_TRUE(library::append_outline_point(1000, 0));
  const uint16_t second = library::outline_segment_near(500, 1000);
  ASSERT_EQ(second, 60);
  library::break_outline_at(second);
  EXPECT_EQ(library::outline_point_count(), 4);
  EXPECT_EQ(library::work_outline_point(60).join_flag(), 0);
  EXPECT_EQ(library::outline_segment_near(500, 1000), kNoRecord);
  EXPECT_EQ(library::tidy_work_buffer_outline(), 0);
  EXPECT_EQ(library::outline_point_count(), 4);
}

}  // namespace
