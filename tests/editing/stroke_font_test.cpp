// The glyph table: the given "A", the cell bounds and step format of every
// glyph, and which characters have none.
#include "editing/stroke_font.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

std::vector<uint8_t> steps_of(uint8_t c) {
  std::vector<uint8_t> out;
  const uint8_t* s = editing::glyph_steps(c);
  if (s == nullptr) return out;
  for (; *s != editing::kGlyphEnd; s += editing::kGlyphStepBytes) out.insert(out.end(), s, s + 3);
  return out;
}

// Catches an "A" whose steps differ in any byte, order or pen value.
TEST(StrokeFont, CapitalAIsTheGivenStepList) {
  const std::vector<int> a = {0, 3, -2, 1, -5, 0, 1, -1, 1, 1, 0, 2,
                              1, 1, 1,  1, 5,  0, 0, -3, 0, 1, 0, -4};
  const std::vector<uint8_t> got = steps_of('A');
  ASSERT_EQ(got.size(), a.size());
  for (size_t i = 0; i < a.size(); i += 3) {
    EXPECT_EQ(got[i] != 0, a[i] != 0) << "step " << i / 3;
    EXPECT_EQ(int8_t(got[i + 1]), a[i + 1]) << "step " << i / 3;
    EXPECT_EQ(int8_t(got[i + 2]), a[i + 2]) << "step " << i / 3;
  }
  EXPECT_EQ(editing::glyph_steps('A')[a.size()], editing::kGlyphEnd);
}

// Catches a glyph that leaves its 4 x 6 cell, draws nothing, starts with a
// line from the reference point, holds a stray end byte, or repeats another
// character's glyph.
TEST(StrokeFont, EveryGlyphStaysInItsCellAndIsItsOwn) {
  std::set<std::vector<uint8_t>> seen;
  for (int c = 0x21; c <= 0x7E; ++c) {
    SCOPED_TRACE(std::string(1, char(c)));
    const std::vector<uint8_t> s = steps_of(uint8_t(c));
    ASSERT_FALSE(s.empty());
    EXPECT_EQ(s[0], 0) << "first step must be a move";
    int y = 0, x = 0, draws = 0;
    for (size_t i = 0; i < s.size(); i += 3) {
      EXPECT_TRUE(s[i] == 0 || s[i] == 1);
      y += int8_t(s[i + 1]);
      x += int8_t(s[i + 2]);
      EXPECT_TRUE(y >= -3 && y <= 3 && x >= -2 && x <= 2) << "y " << y << " x " << x;
      draws += s[i] != 0;
    }
    EXPECT_GT(draws, 0);
    EXPECT_TRUE(seen.insert(s).second) << "same glyph as another character";
  }
}

// Catches glyphs handed out for space, controls, DEL or bytes above 0x7E.
TEST(StrokeFont, OnlyPrintableNonBlankCharactersHaveGlyphs) {
  for (int c : {0x00, 0x1F, 0x20, 0x7F, 0x80, 0xC4, 0xFF}) {
    EXPECT_EQ(editing::glyph_steps(uint8_t(c)), nullptr) << c;
    EXPECT_FALSE(editing::has_glyph(uint8_t(c))) << c;
  }
  EXPECT_NE(editing::glyph_steps(0x21), nullptr);
  EXPECT_NE(editing::glyph_steps(0x7E), nullptr);
}

}  // namespace
