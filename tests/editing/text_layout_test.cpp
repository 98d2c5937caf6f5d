// Text layout: glyph orientations, the reference points of free texts and
// name texts, record fields, and characters without glyphs.
#include "editing/text_layout.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "case_name.h"
#include "editing/stroke_font.h"

namespace {

using editing::CharacterPlace;
using editing::GlyphStep;
using editing::TextPlacement;

std::vector<GlyphStep> glyph(uint8_t c, uint8_t code, int16_t y, int16_t x, int16_t v, int16_t h) {
  std::vector<GlyphStep> out;
  editing::walk_glyph(c, code, y, x, v, h, [&](const GlyphStep& s) { out.push_back(s); });
  return out;
}

struct OrientationCase {
  uint8_t code;
  int16_t move_y, move_x;  // pen after the first step of "A" (a move)
  int16_t draw_y, draw_x;  // pen after the second step (a draw)
};
void PrintTo(const OrientationCase& c, std::ostream* os) { *os << "code " << int(c.code); }

class GlyphOrientation : public testing::TestWithParam<OrientationCase> {};

// Catches a swapped or wrongly signed entry of the orientation table, and
// Y and X units exchanged. "A" at (1000, 2000), height 60 (unit 10), width
// 80 (unit 20): its steps (3, -2) then (-5, 0).
TEST_P(GlyphOrientation, TurnsTheStepsOfA) {
  const OrientationCase& c = GetParam();
  const std::vector<GlyphStep> s = glyph('A', c.code, 1000, 2000, 60, 80);
  ASSERT_GE(s.size(), 2u);
  EXPECT_FALSE(s[0].draws);
  EXPECT_EQ(s[0].y1, 1000);
  EXPECT_EQ(s[0].x1, 2000);
  EXPECT_EQ(s[0].y2, c.move_y);
  EXPECT_EQ(s[0].x2, c.move_x);
  EXPECT_TRUE(s[1].draws);
  EXPECT_EQ(s[1].y1, c.move_y);
  EXPECT_EQ(s[1].x1, c.move_x);
  EXPECT_EQ(s[1].y2, c.draw_y);
  EXPECT_EQ(s[1].x2, c.draw_x);
}

INSTANTIATE_TEST_SUITE_P(AllCodes, GlyphOrientation,
                         testing::Values(OrientationCase{0, 1030, 1960, 980, 1960},
                                         OrientationCase{1, 960, 1970, 960, 2020},
                                         OrientationCase{2, 970, 2040, 1020, 2040},
                                         OrientationCase{3, 1040, 2030, 1040, 1980},
                                         OrientationCase{4, 1030, 2040, 980, 2040},
                                         OrientationCase{5, 960, 2030, 960, 1980},
                                         OrientationCase{6, 970, 1960, 1020, 1960},
                                         OrientationCase{7, 1040, 1970, 1040, 2020}),
                         test_support::PrintedName());

// Catches grid units taken as (dy x size) / 6 instead of (size / 6) x dy,
// or a step lost: the whole upright "A" with height 65 (unit 10) and width
// 47 (unit 11), as pen points and pen states.
TEST(GlyphWalk, UprightAWithTruncatedUnits) {
  const std::vector<GlyphStep> s = glyph('A', 0, 0, 0, 65, 47);
  const int16_t pts[][2] = {{30, -22}, {-20, -22}, {-30, -11}, {-30, 11},
                            {-20, 22}, {30, 22},   {0, 22},    {0, -22}};
  const bool draws[] = {false, true, true, true, true, true, false, true};
  ASSERT_EQ(s.size(), 8u);
  for (size_t i = 0; i < s.size(); ++i) {
    EXPECT_EQ(s[i].y2, pts[i][0]) << i;
    EXPECT_EQ(s[i].x2, pts[i][1]) << i;
    EXPECT_EQ(s[i].draws, draws[i]) << i;
  }
}

struct LayoutCase {
  const char* what;
  const char* text;
  bool name_text;
  int16_t width;
  uint8_t rotation, mirror;
  uint8_t code;
  std::vector<int16_t> along;  // the coordinate that changes; the other stays at the centre
};

class TextLayout : public testing::TestWithParam<LayoutCase> {};

// Catches a wrong pitch or offset, halving that rounds instead of
// truncating, a reading direction or glyph code wrong for a rotation or
// mirroring, and the free-text and name-text offsets confused. Centre
// (2000, 1000).
TEST_P(TextLayout, ReferencePointsAndGlyphCode) {
  const LayoutCase& c = GetParam();
  TextPlacement t;
  t.characters = reinterpret_cast<const uint8_t*>(c.text);
  t.count = uint8_t(std::strlen(c.text));
  t.height = 60;
  t.width = c.width;
  t.rotation = c.rotation;
  t.mirror = c.mirror;
  t.centre_y = 2000;
  t.centre_x = 1000;
  t.name_text = c.name_text;
  CharacterPlace places[editing::kMaxLaidOutCharacters];
  ASSERT_EQ(editing::lay_out_text(t, places), int(c.along.size()));
  const bool along_y = (c.rotation & 1) != 0;
  for (size_t i = 0; i < c.along.size(); ++i) {
    EXPECT_EQ(places[i].character, uint8_t(c.text[i]));
    EXPECT_EQ(places[i].glyph_code, c.code) << i;
    EXPECT_EQ(along_y ? places[i].y : places[i].x, c.along[i]) << i;
    EXPECT_EQ(along_y ? places[i].x : places[i].y, along_y ? 1000 : 2000) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rules, TextLayout,
    testing::Values(
        LayoutCase{"free_r0", "ABCD", false, 50, 0, 1, 0, {850, 925, 1000, 1075}},
        LayoutCase{"free_r0_mirrored", "ABCD", false, 50, 0, 0, 4, {1150, 1075, 1000, 925}},
        LayoutCase{"free_r1", "ABCD", false, 50, 1, 1, 1, {1850, 1925, 2000, 2075}},
        LayoutCase{"free_r1_mirrored", "ABCD", false, 50, 1, 0, 7, {2150, 2075, 2000, 1925}},
        LayoutCase{"free_r2", "ABCD", false, 50, 2, 1, 2, {1150, 1075, 1000, 925}},
        LayoutCase{"free_r2_mirrored", "ABCD", false, 50, 2, 0, 6, {850, 925, 1000, 1075}},
        LayoutCase{"free_r3", "ABCD", false, 50, 3, 1, 3, {2150, 2075, 2000, 1925}},
        LayoutCase{"free_r3_mirrored", "ABCD", false, 50, 3, 0, 5, {1850, 1925, 2000, 2075}},
        LayoutCase{"free_odd_width", "ABC", false, 45, 0, 1, 0, {900, 967, 1034}},
        LayoutCase{"name_u12", "U12", true, 40, 0, 1, 0, {940, 1000, 1060}},
        LayoutCase{"name_odd_width", "U1", true, 45, 0, 1, 0, {967, 1034}},
        LayoutCase{"name_one_char", "R", true, 45, 0, 1, 0, {1000}},
        LayoutCase{"name_mirrored", "U12", true, 40, 1, 0, 7, {2060, 2000, 1940}}),
    [](const testing::TestParamInfo<LayoutCase>& i) { return std::string(i.param.what); });

// 24-byte record head with the given fields (little-endian words).
std::vector<uint8_t> record(uint8_t count, int16_t v, int16_t h, uint8_t rot, uint8_t mirror,
                            int16_t y, int16_t x) {
  std::vector<uint8_t> r(24, 0xAA);
  auto word = [&](int at, int16_t w) {
    r[at] = uint8_t(w);
    r[at + 1] = uint8_t(uint16_t(w) >> 8);
  };
  r[12] = count;
  word(13, v);
  word(15, h);
  r[17] = rot;
  r[18] = mirror;
  word(20, y);
  word(22, x);
  return r;
}

// Catches fields read from the wrong offsets or bytes, and a free text's
// rotation folded like a name text's.
TEST(TextRecords, FreeTextFields) {
  std::vector<uint8_t> r = record(3, 300, -2, 2, 0, -1234, 5678);
  r.insert(r.end(), {'X', 'Y', 'Z'});
  const TextPlacement t = editing::free_text_placement(r.data());
  EXPECT_EQ(t.count, 3);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(t.characters), 3), "XYZ");
  EXPECT_EQ(t.height, 300);
  EXPECT_EQ(t.width, -2);
  EXPECT_EQ(t.rotation, 2);
  EXPECT_EQ(t.mirror, 0);
  EXPECT_EQ(t.centre_y, -1234);
  EXPECT_EQ(t.centre_x, 5678);
  EXPECT_FALSE(t.name_text);
}

struct NameCase {
  const char* chars;  // the 8 stored characters
  uint8_t orientation;
  int count;
  uint8_t drawn_rotation;
};
void PrintTo(const NameCase& c, std::ostream* os) {
  *os << "chars " << c.chars << " orientation " << int(c.orientation);
}

class NameTextRecord : public testing::TestWithParam<NameCase> {};

// Catches a name text counted past its first space or past 8 characters,
// and orientations 2 and 3 drawn upside down instead of as 0 and 1.
TEST_P(NameTextRecord, CountAndDrawnRotation) {
  const NameCase& c = GetParam();
  std::vector<uint8_t> r = record(8, 60, 40, c.orientation, 1, 100, 200);
  std::memcpy(r.data() + 4, c.chars, 8);
  const TextPlacement t = editing::name_text_placement(r.data());
  EXPECT_EQ(t.count, c.count);
  EXPECT_EQ(t.rotation, c.drawn_rotation);
  EXPECT_EQ(t.characters, r.data() + 4);
  EXPECT_TRUE(t.name_text);
  EXPECT_EQ(t.height, 60);
  EXPECT_EQ(t.width, 40);
}

INSTANTIATE_TEST_SUITE_P(
    Names, NameTextRecord,
    testing::Values(NameCase{"U12     ", 0, 3, 0}, NameCase{"U12     ", 2, 3, 0},
                    NameCase{"U12     ", 3, 3, 1}, NameCase{"74HC04 X", 1, 6, 1},
                    NameCase{"ABCDEFGH", 0, 8, 0}, NameCase{" HIDDEN ", 0, 0, 0}),
    test_support::PrintedName());

// Catches a name text with no characters before its space drawing anything
// or taking the (n - 1) offset with n = 0.
TEST(TextSteps, EmptyNameTextDrawsNothing) {
  std::vector<uint8_t> r = record(8, 60, 40, 0, 1, 100, 200);
  std::memcpy(r.data() + 4, "  AB    ", 8);
  const TextPlacement t = editing::name_text_placement(r.data());
  EXPECT_EQ(editing::text_offset(t), 0);
  int steps = 0;
  editing::text_steps(t, [&](const GlyphStep&) { ++steps; });
  EXPECT_EQ(steps, 0);
}

// Catches blanks and characters outside 0x21..0x7E that draw something or
// do not take their place: in "A", space, DEL, 0xC4, "B" only A and B are
// walked, and B stands four pitches after A.
TEST(TextSteps, CharactersWithoutGlyphsOnlyAdvance) {
  const uint8_t chars[] = {'A', ' ', 0x7F, 0xC4, 'B'};
  TextPlacement t;
  t.characters = chars;
  t.count = 5;
  t.height = 60;
  t.width = 40;  // pitch 60, offset 150
  t.centre_x = 1000;
  std::vector<GlyphStep> steps;
  editing::text_steps(t, [&](const GlyphStep& s) { steps.push_back(s); });
  const std::vector<GlyphStep> a = glyph('A', 0, 0, 850, 60, 40);
  const std::vector<GlyphStep> b = glyph('B', 0, 0, 850 + 4 * 60, 60, 40);
  ASSERT_EQ(steps.size(), a.size() + b.size());
  EXPECT_EQ(steps[0].x1, 850);
  EXPECT_EQ(steps[a.size()].x1, 1090);
  for (size_t i = 0; i < b.size(); ++i) {
    EXPECT_EQ(steps[a.size() + i].x2, b[i].x2) << i;
    EXPECT_EQ(steps[a.size() + i].y2, b[i].y2) << i;
  }
}

// Catches the pad glyph's code taken from the wrong side or orientation.
TEST(PadGlyph, CodeFromSideAndOrientation) {
  const struct {
    uint8_t orientation, sides, code;
  } rows[] = {{0, 1, 0}, {3, 1, 3}, {0, 2, 4}, {1, 2, 5}, {3, 2, 7}, {5, 1, 1}};
  for (const auto& r : rows)
    EXPECT_EQ(editing::pad_glyph_code(r.orientation, r.sides), r.code)
        << int(r.orientation) << " " << int(r.sides);
}

}  // namespace
