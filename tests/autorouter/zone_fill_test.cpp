// Zone filling: copper, forbidden and no-via zones from a seed, blocked
// seeds, and a track buffer too full for the fill.
#include <gtest/gtest.h>

#include <vector>

#include "autorouter/router_state.h"
#include "autorouter/zone_fill.h"
#include "board/board_buffers.h"
#include "board/board_file.h"
#include "board/board_operations.h"
#include "router_fixture.h"
#include "shell/cursor_view.h"
#include "shell/editor_fixture.h"

namespace autorouter {
namespace {

struct Stroke {
  int16_t y1, x1, y2, x2;
  friend bool operator==(const Stroke&, const Stroke&) = default;
};

class ZoneFillTest : public ::testing::Test {
 protected:
  void SetUp() override { test_support::start_router(50); }

  // A closed rectangular outline on `layer`.
  void outline(int16_t y1, int16_t x1, int16_t y2, int16_t x2, uint8_t layer = 0) {
    const int16_t corners[5][2] = {{y1, x1}, {y1, x2}, {y2, x2}, {y2, x1}, {y1, x1}};
    for (int i = 0; i < 5; ++i)
      board::append_point(board::kZoneBuffer,
                          {uint8_t((layer << 4) | (i ? 1 : 0)), 0, corners[i][0], corners[i][1], 0});
  }
  // The strokes from record `first` on, checking the pairing of the records.
  std::vector<Stroke> strokes(uint16_t first = 0) {
    std::vector<Stroke> out;
    const board::BoardState& s = board::board_state();
    for (uint16_t i = first; i + 1 < s.track_count; i += 2) {
      const board::PointRecord a = board::point_record(board::kTrackBuffer, i);
      const board::PointRecord b = board::point_record(board::kTrackBuffer, uint16_t(i + 1));
      EXPECT_EQ(a.join_flag(), 0);
      EXPECT_EQ(b.join_flag(), 1);
      out.push_back({a.y(), a.x(), b.y(), b.x()});
    }
    return out;
  }
};

// Catches a flood that leaks through the outline or misses cells, and
// strokes written per cell rather than per run: the interior of a square
// gives one stroke per row and one per column, every record of kind 4,
// the track width, identifier 2, on the fill layer.
TEST_F(ZoneFillTest, CopperRectangleGivesOneStrokePerRowAndColumn) {
  outline(500, 500, 1000, 1000);
  fill_zone(kCopperZone, 700, 700);
  std::vector<Stroke> expected;
  for (int16_t y = 550; y <= 950; y += 50) expected.push_back({y, 550, y, 950});
  for (int16_t x = 550; x <= 950; x += 50) expected.push_back({550, x, 950, x});
  EXPECT_EQ(strokes(), expected);
  const board::BoardState& s = board::board_state();
  for (uint16_t i = 0; i < s.track_count; ++i) {
    const board::PointRecord r = board::point_record(board::kTrackBuffer, i);
    EXPECT_EQ(r.point_kind(), board::kCopperFill);
    EXPECT_EQ(r.layer_code(), 0);
    EXPECT_EQ(r.width(), 15);
    EXPECT_EQ(r.reference_word(), 2);
  }
  EXPECT_EQ(s.zone_count, 0);  // the outline is used up
  EXPECT_TRUE(router_state().rebuild);
  // Saved as a board file and read back, the fill records are the same
  // bytes.
  const std::vector<uint8_t> records(s.track_buffer.begin(), s.track_buffer.begin() + 8 * s.track_count);
  board::prepare_board_for_saving();
  std::vector<uint8_t> file;
  for (std::span<const uint8_t> part : board::board_file_sections(s)) file.insert(file.end(), part.begin(), part.end());
  ASSERT_TRUE(board::load_board_image(file, board::board_state()));
  ASSERT_EQ(s.track_count * 8u, records.size());
  EXPECT_TRUE(std::equal(records.begin(), records.end(), s.track_buffer.begin()));
}

// Catches a fill that ignores other nets' copper or its own net's: seeded
// on a pad of net A the strokes run over A's pads and carry the pad's
// offset; B's pad keeps a free ring of its track clearance.
TEST_F(ZoneFillTest, CopperZoneOnAPadJoinsItsNetAndAvoidsOthers) {
  const auto pads = test_support::add_pads({{700, 700, "A"}, {700, 1500, "A"}, {1500, 1100, "B"}});
  outline(300, 300, 2000, 2000);
  board::board_state().current_layer = 0;
  fill_zone(kCopperZone, 700, 700);
  bool over_a = false;
  for (const Stroke& st : strokes()) {
    // Rows through A's second pad pass over its centre.
    if (st.y1 == 700 && st.y2 == 700 && st.x1 <= 1500 && st.x2 >= 1500) over_a = true;
    // Nothing comes within B's clearance: 30 + 7 + 15 mils from its centre.
    if (st.y1 == st.y2 && std::abs(st.y1 - 1500) <= 52) {
      EXPECT_TRUE(st.x2 < 1100 - 52 || st.x1 > 1100 + 52);
    }
    if (st.x1 == st.x2 && std::abs(st.x1 - 1100) <= 52) {
      EXPECT_TRUE(st.y2 < 1500 - 52 || st.y1 > 1500 + 52);
    }
  }
  EXPECT_TRUE(over_a);
  EXPECT_EQ(board::point_record(board::kTrackBuffer, 0).reference_word(), pads[0]);
}

struct TypeCase {
  const char* name;
  uint8_t type;
  bool diagonal;
};

class ZoneTypeTest : public ZoneFillTest, public ::testing::WithParamInterface<TypeCase> {};

// Catches the wrong stroke pattern or width per zone type.
TEST_P(ZoneTypeTest, StrokesFollowTheType) {
  const TypeCase& c = GetParam();
  const auto pads = test_support::add_pads({{700, 700, "A"}});
  outline(500, 500, 1000, 1000);
  fill_zone(c.type, 800, 800);
  const std::vector<Stroke> st = strokes();
  ASSERT_FALSE(st.empty());
  for (const Stroke& s : st) {
    const bool diagonal = s.y1 != s.y2 && s.x1 != s.x2;
    const bool single = s.y1 == s.y2 && s.x1 == s.x2;
    if (!single) {
      EXPECT_EQ(diagonal, c.diagonal);
    }
  }
  for (uint16_t i = 0; i < board::board_state().track_count; ++i) {
    const board::PointRecord r = board::point_record(board::kTrackBuffer, i);
    EXPECT_EQ(r.point_kind(), c.type);
    EXPECT_EQ(r.width(), 3);
  }
  // Only the edge is drawn for these zones: the fill covers the pad.
  bool over_pad = false;
  for (const Stroke& s : st)
    if (!c.diagonal && s.y1 == 700 && s.y2 == 700 && s.x1 <= 700 && s.x2 >= 700) over_pad = true;
  if (!c.diagonal) {
    EXPECT_TRUE(over_pad);
  }
}

INSTANTIATE_TEST_SUITE_P(Types, ZoneTypeTest,
                         ::testing::Values(TypeCase{"forbidden", kForbiddenZone, true},
                                           TypeCase{"no_via", kNoViaZone, false}),
                         [](const ::testing::TestParamInfo<TypeCase>& row) {
                           return std::string(row.param.name);
                         });

// Catches a diagonal outline that lets the four-neighbour flood through.
TEST_F(ZoneFillTest, DiagonalOutlineHoldsTheFlood) {
  // A triangle: the hypotenuse runs diagonally.
  const int16_t corners[4][2] = {{500, 500}, {500, 1000}, {1000, 500}, {500, 500}};
  for (int i = 0; i < 4; ++i)
    board::append_point(board::kZoneBuffer, {uint8_t(i ? 1 : 0), 0, corners[i][0], corners[i][1], 0});
  fill_zone(kCopperZone, 600, 600);
  const std::vector<Stroke> st = strokes();
  ASSERT_FALSE(st.empty());
  for (const Stroke& s : st) {
    EXPECT_LT(s.y2 + s.x2, 1500) << s.y2 << "," << s.x2;  // inside the hypotenuse
  }
}

// Catches a blocked seed that still fills: a seed on the outline line.
TEST_F(ZoneFillTest, SeedOnTheOutlineWritesNothingAndBeeps) {
  outline(500, 500, 1000, 1000);
  fill_zone(kCopperZone, 500, 700);
  EXPECT_EQ(board::board_state().track_count, 0);
  EXPECT_EQ(board::board_state().zone_count, 0);
  EXPECT_NE(test_support::events().find("tone "), std::string::npos);
}

// Catches a partial fill left behind when the track buffer runs full.
TEST_F(ZoneFillTest, FullTrackBufferKeepsNoRecordOfTheFill) {
  test_support::start_router(50, "x");  // the key that ends the capacity message
  outline(500, 500, 1000, 1000);
  board::BoardState& s = board::board_state();
  s.track_capacity = 10;  // room for 10 records; the fill needs 36
  for (int i = 0; i < 4; ++i)
    board::append_point(board::kTrackBuffer, {board::track_flags(i % 2, 0, 0), 15, int16_t(100 * i), 100, 0});
  const std::vector<uint8_t> before(s.track_buffer.begin(), s.track_buffer.begin() + 8 * 10);
  fill_zone(kCopperZone, 700, 700);
  EXPECT_EQ(s.track_count, 4);
  EXPECT_TRUE(std::equal(before.begin(), before.begin() + 32, s.track_buffer.begin()));
}

// Catches fill identifiers that repeat: a fill on an empty buffer gets 2;
// once only two of its records are left, a second fill would get 2 again,
// and Delete Zone of either would take both.
TEST_F(ZoneFillTest, SecondFillGetsItsOwnIdentifier) {
  outline(500, 500, 1000, 1000);
  fill_zone(kNoViaZone, 700, 700);
  ASSERT_EQ(board::point_record(board::kTrackBuffer, 0).reference_word(), 2);
  board::remove_points(board::kTrackBuffer, 0, uint16_t(board::board_state().track_count - 2));
  outline(500, 1500, 1000, 2000);
  fill_zone(kNoViaZone, 700, 1700);
  const uint16_t second = board::point_record(board::kTrackBuffer, 2).reference_word();
  EXPECT_NE(second, 2);
  EXPECT_GT(board::board_state().track_count, 2);
  // Nor is an identifier the offset of a pad, which names a net.
  const auto pads = test_support::add_pads({{3000, 3000, "A"}});
  board::board_state().track_count = pads[0];
  EXPECT_NE(fill_identifier(kNoPad), pads[0]);
}

}  // namespace
}  // namespace autorouter
