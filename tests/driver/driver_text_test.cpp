// Text, the font, the identification and the text cursor, checked by pixel.
#include <set>

#include "driver_fixture.h"

namespace {

// The 8 x 8 cell whose base line is y and left edge x, top row first.
std::vector<uint8_t> cell(int x, int y, int size = 1) {
  std::vector<uint8_t> c;
  for (int r = y - 8 * size + 1; r <= y; ++r)
    for (int col = x; col < x + 8 * size; ++col) c.push_back(ega::pixel(col, r));
  return c;
}

class TextTest : public DriverTest {
 protected:
  void text(const std::string& s, int x, int y) {
    call(56, {data_segment_, counted(s), w(x), w(y)});
  }
  // How the character looks drawn alone on a clear screen, full window.
  std::vector<uint8_t> reference(char ch) {
    window(0, 0, 639, 349);
    call(12, {0, 0, 639, 349});
    text(std::string(1, ch), 300, 200);
    std::vector<uint8_t> c = cell(300, 200);
    call(12, {0, 0, 639, 349});
    return c;
  }
};

// Catches glyphs that spill out of their cell, blank glyphs and duplicated shapes.
TEST_F(TextTest, EveryGlyphStaysInItsCellAndDiffersFromTheOthers) {
  colour(15);
  std::set<std::string> shapes;
  for (int ch = 33; ch <= 127; ++ch) {
    SCOPED_TRACE(ch);
    text(std::string(1, char(ch)), 100, 100);
    const int inside = count_set(100, 93, 107, 100);
    EXPECT_GT(inside, 0);
    EXPECT_EQ(count_set(), inside);
    const std::vector<uint8_t> shape = cell(100, 100);
    shapes.emplace(shape.begin(), shape.end());
    call(12, {0, 0, 639, 349});
  }
  EXPECT_EQ(shapes.size(), 95u);
  text(" ", 100, 100);
  EXPECT_EQ(count_set(), 0);
}

// Catches text that draws characters cut by the window instead of skipping them.
TEST_F(TextTest, CharactersOutsideTheWindowAreSkippedWhole) {
  colour(14);
  const std::vector<uint8_t> c = reference('C'), l = reference('L');
  window(20, 0, 100, 349);
  text("ABCDEFGHIJKLMN", 4, 100);  // A at 4 and B at 12 start left; M at 100 would cross
  EXPECT_EQ(cell(20, 100), c);
  EXPECT_EQ(cell(92, 100), l);
  EXPECT_EQ(count_set(0, 0, 19, 349), 0);
  EXPECT_EQ(count_set(100, 0, 639, 349), 0);
}

// Catches strings drawn though wholly outside the window, or not cut at its top and bottom.
TEST_F(TextTest, StringsOutsideTheWindowVerticallyAreSkipped) {
  colour(14);
  window(0, 50, 639, 60);
  text("HHHH", 100, 49);  // rows 42..49: above
  text("HHHH", 100, 68);  // rows 61..68: below
  text("HHHH", 700, 55);  // right of the window
  text("HHHH", -40, 55);  // left of it
  EXPECT_EQ(count_set(), 0);
  text("H", 100, 52);  // rows 45..52: only 50..52 inside
  EXPECT_GT(count_set(100, 50, 107, 52), 0);
  EXPECT_EQ(count_set(), count_set(100, 50, 107, 52));
}

// Catches a missing or misplaced bar over characters with bit 7 set.
TEST_F(TextTest, BitSevenAddsABarTwoRowsAboveTheGlyph) {
  colour(3);
  const std::vector<uint8_t> a = reference('A');
  text(std::string(1, char('A' | 0x80)), 300, 200);
  EXPECT_EQ(cell(300, 200), a);
  EXPECT_EQ(count_set(300, 191, 307, 191), 8);
  EXPECT_EQ(count_set(), count_set(300, 193, 307, 200) + 8);
}

// Catches text by / text at that ignore the position or draw at other divisors.
TEST_F(TextTest, TextByStartsAtTheMovedPositionAndNeedsDivisorOne) {
  colour(2);
  const std::vector<uint8_t> k = reference('K');
  call(38, {100, 100});
  call(54, {data_segment_, counted("K"), 20, 30});
  EXPECT_EQ(cell(120, 130), k);
  call(12, {0, 0, 639, 349});
  call(30, {2});
  text("K", 120, 130);
  EXPECT_EQ(count_set(), 0);
}

// Catches scaled text that is not the glyph with each pixel grown to a block.
TEST_F(TextTest, ScaledTextGrowsEveryPixel) {
  colour(5);
  const std::vector<uint8_t> r = reference('R');
  call(84, {data_segment_, counted("R"), 200, 200, 3});
  for (int row = 0; row < 8; ++row)
    for (int col = 0; col < 8; ++col)
      for (int k = 0; k < 9; ++k)
        ASSERT_EQ(ega::pixel(200 + 3 * col + k % 3, 200 - 23 + 3 * row + k / 3), r[row * 8 + col])
            << row << "," << col;
}

// Catches identification texts drawn elsewhere than row 28 from x = 0, or in another colour.
TEST_F(TextTest, IdentificationIsWrittenOnRow28) {
  colour(8);
  const std::vector<uint8_t> e = reference('E'), v = reference('V');
  colour(8);
  call(4);
  const int width = 8 * (42 + 20);
  EXPECT_EQ(count_set(), count_set(0, 21, width - 1, 28));
  for (int x = 0; x < width; ++x)
    for (int y = 21; y <= 28; ++y) ASSERT_TRUE(ega::pixel(x, y) == 0 || ega::pixel(x, y) == 7);
  EXPECT_EQ(cell(0, 28), e);                  // "Enhanced ..."
  EXPECT_EQ(count_set(336, 21, 359, 28), 0);  // the version text's three blanks
  EXPECT_EQ(cell(360, 28), v);                // "V3.10"
}

// Catches a text cursor that does not give back what was under it.
TEST_F(TextTest, TextCursorShowsABlockAndRemovesItCleanly) {
  colour(6);
  fill(0, 0, 639, 40);
  text("TTT", 12, 20);
  const std::vector<uint8_t> before = screen();
  call(28, {1, 20, 20});  // block over byte column 2, rows 6..20
  const std::vector<uint8_t> shown = screen();
  EXPECT_EQ(shown[6 * 640 + 16], 15 - before[6 * 640 + 16]);
  int changed = 0;
  for (size_t i = 0; i < shown.size(); ++i) changed += shown[i] != before[i];
  EXPECT_EQ(changed, 8 * 15);
  EXPECT_EQ(shown[5 * 640 + 16], before[5 * 640 + 16]);
  call(28, {0, 0, 0});
  EXPECT_EQ(screen(), before);
}

}  // namespace
