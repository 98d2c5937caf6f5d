// The pad template's rules: the pad-name advance, and what choosing a type,
// sides and sizes does to the other fields.
#include "library/pad_template.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>

#include "board/byte_helpers.h"

namespace {

struct AdvanceCase {
  const char* name;
  const char* before;  // 4 characters
  const char* after;
  bool advanced;
};
void PrintTo(const AdvanceCase& c, std::ostream* os) { *os << c.name; }
class PadNameAdvance : public ::testing::TestWithParam<AdvanceCase> {};

// Catches a number read only up to three digits or written back over what
// follows it ("1234" to "1244", "9A" to "10"), a carry that does not add a
// digit, and a name that runs past its 4 characters.
TEST_P(PadNameAdvance, CountsTheFirstNumberUp) {
  const AdvanceCase& c = GetParam();
  std::array<uint8_t, 6> name{};
  board::put_padded(name.data(), c.before, 4);
  name[4] = 'Q';  // the byte after the name is never touched
  EXPECT_EQ(library::advance_pad_name(name.data()), c.advanced);
  EXPECT_EQ(std::string(name.begin(), name.begin() + 4), c.after);
  EXPECT_EQ(name[4], 'Q');
}

INSTANTIATE_TEST_SUITE_P(Names, PadNameAdvance,
                         ::testing::Values(AdvanceCase{"one", "1", "2   ", true},
                                           AdvanceCase{"carry", "9", "10  ", true},
                                           AdvanceCase{"prefix_carry", "A9", "A10 ", true},
                                           AdvanceCase{"p9", "P9", "P10 ", true},
                                           AdvanceCase{"suffix_kept", "9A", "10A ", true},
                                           AdvanceCase{"four_digits", "1234", "1235", true},
                                           AdvanceCase{"blank_inside", "A 9", "A 10", true},
                                           AdvanceCase{"three_to_four", "999", "1000", true},
                                           AdvanceCase{"first_run_only", "1B2", "2B2 ", true},
                                           AdvanceCase{"no_room_blanks", "  99", "  99", false},
                                           AdvanceCase{"no_room_digits", "9999", "9999", false},
                                           AdvanceCase{"no_room_suffix", "99AB", "99AB", false},
                                           AdvanceCase{"no_digit", "GND", "GND ", false}),
                         [](const auto& row) { return std::string(row.param.name); });

// Catches names that go wrong after a carry in a long row: 1 to 12.
TEST(PadNameAdvance, TwelvePadsInARow) {
  std::array<uint8_t, 4> name{};
  board::put_padded(name.data(), "1", 4);
  std::string seen;
  for (int i = 0; i < 12; ++i) {
    seen += std::string(name.begin(), name.end()) + "|";
    library::advance_pad_name(name.data());
  }
  EXPECT_EQ(seen, "1   |2   |3   |4   |5   |6   |7   |8   |9   |10  |11  |12  |");
}

struct PadFields {
  uint8_t type, sides;
  int16_t vertical, horizontal;
};
board::PadRecord make_pad(std::array<uint8_t, 24>& bytes, PadFields f) {
  const board::PadRecord pad{{bytes.data(), 0}};
  pad.set_type(f.type);
  pad.set_sides_byte(f.sides);
  pad.set_size(f.vertical, f.horizontal);
  return pad;
}

struct TypeCase {
  const char* name;
  PadFields before;
  uint8_t chosen;
  PadFields after;
};
void PrintTo(const TypeCase& c, std::ostream* os) { *os << c.name; }
class PadTypeChoice : public ::testing::TestWithParam<TypeCase> {};

// Catches a circle or square that keeps its old width, and a single-sided
// type left on both sides.
TEST_P(PadTypeChoice, SetsTheDependentFields) {
  const TypeCase& c = GetParam();
  std::array<uint8_t, 24> bytes{};
  const board::PadRecord pad = make_pad(bytes, c.before);
  library::choose_pad_type(pad, c.chosen);
  EXPECT_EQ(pad.type(), c.after.type);
  EXPECT_EQ(pad.sides(), c.after.sides);
  EXPECT_EQ(pad.vertical_size(), c.after.vertical);
  EXPECT_EQ(pad.horizontal_size(), c.after.horizontal);
}

INSTANTIATE_TEST_SUITE_P(
    Types, PadTypeChoice,
    ::testing::Values(TypeCase{"circle_forces_width", {3, 3, 80, 40}, 1, {1, 3, 80, 80}},
                      TypeCase{"rectangle_square", {1, 3, 80, 50}, 2, {2, 3, 80, 80}},
                      TypeCase{"oval_keeps", {1, 3, 80, 40}, 3, {3, 3, 80, 40}},
                      TypeCase{"smd_component", {1, 3, 60, 60}, 4, {4, 1, 60, 60}},
                      TypeCase{"connector_component", {1, 3, 60, 60}, 5, {5, 1, 60, 60}},
                      TypeCase{"smd_keeps_solder", {1, 2, 60, 60}, 4, {4, 2, 60, 60}}),
    [](const auto& row) { return std::string(row.param.name); });

// Catches "Both" accepted for a single-sided type, or refused for a
// two-sided one.
TEST(PadSidesChoice, BothOnlyForThroughHoleTypes) {
  std::array<uint8_t, 24> bytes{};
  const board::PadRecord pad = make_pad(bytes, {1, 3, 60, 60});
  library::choose_pad_type(pad, 4);
  EXPECT_FALSE(library::choose_pad_sides(pad, 3));
  EXPECT_EQ(pad.sides(), 1);
  EXPECT_TRUE(library::choose_pad_sides(pad, 2));
  EXPECT_EQ(pad.sides(), 2);
  pad.set_type(6);
  EXPECT_FALSE(library::choose_pad_sides(pad, 3));
  pad.set_type(3);
  EXPECT_TRUE(library::choose_pad_sides(pad, 3));
  EXPECT_EQ(pad.sides(), 3);
}

// Catches a rectangle that the size entry squares again, a circle left
// oval, sizes below 3 mils, and a drill that wraps in its byte.
TEST(PadSizeEntry, RectangleAfterCircleAndLimits) {
  std::array<uint8_t, 24> bytes{};
  const board::PadRecord pad = make_pad(bytes, {1, 3, 50, 50});
  pad.set_size(library::pad_size_from_entry(80), pad.horizontal_size());
  library::choose_pad_type(pad, 2);
  EXPECT_EQ(pad.horizontal_size(), 80);
  pad.set_size(pad.vertical_size(), library::pad_size_from_entry(40));
  library::finish_pad_size_entry(pad);
  EXPECT_EQ(pad.vertical_size(), 80);
  EXPECT_EQ(pad.horizontal_size(), 40);
  pad.set_type(1);
  library::finish_pad_size_entry(pad);
  EXPECT_EQ(pad.horizontal_size(), 80);
  EXPECT_EQ(library::pad_size_from_entry(1), 3);
  EXPECT_EQ(library::drill_from_entry(0), 1);
  EXPECT_EQ(library::drill_from_entry(255), 255);
  EXPECT_EQ(library::drill_from_entry(256), 255);
  EXPECT_EQ(library::drill_from_entry(2000), 255);
}

}  // namespace
