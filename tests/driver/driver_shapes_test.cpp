// Rectangles, lines, thick lines, ellipses and grid dots, checked by pixel.
#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <random>
#include <set>

#include "case_name.h"
#include "driver/lines.h"
#include "driver_fixture.h"

namespace {

struct Box {
  int x1, y1, x2, y2;
};

// Every pixel inside `inside` has colour `in`, the ring of pixels around it `out`.
void expect_box(const Box& b, int in, int out) {
  for (int y = b.y1 - 1; y <= b.y2 + 1; ++y) {
    for (int x = b.x1 - 1; x <= b.x2 + 1; ++x) {
      if (x < 0 || y < 0 || x >= ega::kWidth || y >= ega::kHeight) continue;
      const bool inside = x >= b.x1 && x <= b.x2 && y >= b.y1 && y <= b.y2;
      ASSERT_EQ(ega::pixel(x, y), inside ? in : out) << x << "," << y;
    }
  }
}

// ---- colours ------------------------------------------------------------------------

struct ColourCase {
  int logical, hardware;
};
void PrintTo(const ColourCase& c, std::ostream* os) { *os << "logical " << c.logical; }
class ColourMap : public DriverTest, public ::testing::WithParamInterface<ColourCase> {};

// Catches a colour map that does not trade 7 and 8, or touches other colours.
TEST_P(ColourMap, SetColourDrawsInTheMappedHardwareColour) {
  colour(GetParam().logical);
  fill(0, 0, 3, 3);
  EXPECT_EQ(ega::pixel(2, 2), GetParam().hardware);
  EXPECT_EQ(call(36), uint32_t(GetParam().logical));
}
INSTANTIATE_TEST_SUITE_P(Colours, ColourMap,
                         ::testing::Values(ColourCase{7, 8}, ColourCase{8, 7}, ColourCase{1, 1},
                                           ColourCase{6, 6}, ColourCase{15, 15}),
                         test_support::PrintedName());

// ---- rectangles ---------------------------------------------------------------------

struct RectCase {
  const char* name;
  Box window, rect, expected;  // expected.x1 > expected.x2: nothing
};
class Rectangles : public DriverTest, public ::testing::WithParamInterface<RectCase> {};

// Catches wrong edge masks, whole bytes, corner order and window clipping of 12 and 90.
TEST_P(Rectangles, ClearAndFillCoverExactlyTheClippedRectangle) {
  const RectCase& c = GetParam();
  colour(6);
  fill(0, 0, 639, 349);
  window(c.window.x1, c.window.y1, c.window.x2, c.window.y2);
  call(12, {w(c.rect.x1), w(c.rect.y1), w(c.rect.x2), w(c.rect.y2)});
  const bool empty = c.expected.x1 > c.expected.x2;
  if (empty) {
    EXPECT_EQ(count_set(), 640 * 350);
  } else {
    expect_box(c.expected, 0, 6);
  }
  colour(9);
  fill(c.rect.x1, c.rect.y1, c.rect.x2, c.rect.y2);
  if (!empty) expect_box(c.expected, 9, 6);
}
INSTANTIATE_TEST_SUITE_P(
    Cases, Rectangles,
    ::testing::Values(
        RectCase{"within_one_byte", {0, 0, 639, 349}, {2, 5, 6, 9}, {2, 5, 6, 9}},
        RectCase{"two_bytes", {0, 0, 639, 349}, {3, 5, 12, 9}, {3, 5, 12, 9}},
        RectCase{"corners_reversed", {0, 0, 639, 349}, {12, 9, 3, 5}, {3, 5, 12, 9}},
        RectCase{"many_bytes", {0, 0, 639, 349}, {7, 0, 600, 2}, {7, 0, 600, 2}},
        RectCase{"cut_by_window", {20, 30, 100, 80}, {0, 0, 50, 200}, {20, 30, 50, 80}},
        RectCase{"outside_window", {20, 30, 100, 80}, {200, 0, 300, 10}, {1, 0, 0, 0}}),
    CaseName{});

// Catches an invert that is not 15 - c on every plane, so that twice is not identity.
TEST_F(DriverTest, InvertTwiceRestoresAndOnceComplements) {
  colour(2);
  fill(0, 0, 100, 40);
  colour(12);
  fill(50, 20, 150, 60);
  const std::vector<uint8_t> before = screen();
  call(14, {w(10), w(10), w(120), w(50)});
  EXPECT_EQ(ega::pixel(10, 10), 15 - 2);
  EXPECT_EQ(ega::pixel(60, 30), 15 - (2 | 12));
  EXPECT_EQ(ega::pixel(121, 50), 12);
  call(14, {w(10), w(10), w(120), w(50)});
  EXPECT_EQ(screen(), before);
}

// ---- exclusive-or drawing -------------------------------------------------------------

// Stands for the fixture's data segment in a table row.
constexpr uint16_t kDataSegment = 0xDA7A;

struct XorCase {
  const char* name;
  uint16_t function;
  std::vector<uint16_t> args;
};
class XorTwice : public DriverTest, public ::testing::WithParamInterface<XorCase> {};

// Catches any primitive that touches a pixel twice, or not at all, in one call.
TEST_P(XorTwice, DrawingTwiceRestoresTheScreen) {
  colour(3);
  fill(100, 100, 400, 250);
  colour(10);
  fill(250, 50, 300, 300);
  const std::vector<uint8_t> before = screen();
  counted("Xor me");
  call(68);
  colour(5);
  auto draw = [&] {
    std::vector<uint16_t> words{GetParam().function};
    for (uint16_t a : GetParam().args) words.push_back(a == kDataSegment ? data_segment_ : a);
    dos::far_call(entry_, words.data(), int(words.size()));
  };
  draw();
  EXPECT_NE(screen(), before);
  draw();
  EXPECT_EQ(screen(), before);
}
INSTANTIATE_TEST_SUITE_P(
    Primitives, XorTwice,
    ::testing::Values(XorCase{"line_shallow", 42, {20, 30, 600, 200}},
                      XorCase{"line_steep", 42, {300, 10, 310, 340}},
                      XorCase{"dashed_line", 76, {0, 0, 639, 349}},
                      XorCase{"thick_filled_horizontal", 88, {50, 120, 500, 120, 6, 2}},
                      XorCase{"thick_filled_diagonal", 88, {100, 50, 300, 250, 5, 2}},
                      XorCase{"thick_filled_oblique", 88, {100, 50, 450, 200, 7, 2}},
                      XorCase{"thick_outline", 88, {100, 50, 300, 250, 9, 0}},
                      XorCase{"ellipse_outline", 80, {320, 175, 150, 90, 0}},
                      XorCase{"ellipse_filled", 80, {320, 175, 150, 90, 1}},
                      XorCase{"ellipse_flat", 80, {320, 175, 200, 2, 0}},
                      XorCase{"grid", 24, {3, 1, 2}}, XorCase{"fill", 90, {33, 44, 555, 266}},
                      XorCase{"text", 56, {kDataSegment, DriverTest::kText, 260, 120}}),
    CaseName{});

// Catches a single-colour mode that keeps the colour map or draws with or.
TEST_F(DriverTest, SingleColourModeDrawsEveryColourOnAllPlanesWithXor) {
  call(66);
  colour(3);
  fill(10, 10, 20, 20);
  EXPECT_EQ(ega::pixel(15, 15), 15);
  fill(10, 10, 20, 20);
  EXPECT_EQ(ega::pixel(15, 15), 0);
  call(70);
  colour(7);
  fill(10, 10, 20, 20);
  EXPECT_EQ(ega::pixel(15, 15), 8);
}

// ---- lines --------------------------------------------------------------------------

struct LineCase {
  const char* name;
  int x1, y1, x2, y2;
  std::vector<std::pair<int, int>> pixels;  // exactly these are set
};
class Lines : public DriverTest, public ::testing::WithParamInterface<LineCase> {};

// Catches stepping errors: missing end points, doubled or stray pixels.
TEST_P(Lines, LineSetsExactlyTheMidpointPixels) {
  const LineCase& c = GetParam();
  colour(4);
  call(42, {w(c.x1), w(c.y1), w(c.x2), w(c.y2)});
  for (auto [x, y] : c.pixels) EXPECT_EQ(ega::pixel(x, y), 4) << x << "," << y;
  EXPECT_EQ(count_set(), int(c.pixels.size()));
}
INSTANTIATE_TEST_SUITE_P(
    Cases, Lines,
    ::testing::Values(
        LineCase{"point", 7, 7, 7, 7, {{7, 7}}},
        LineCase{"horizontal_across_bytes",
                 6,
                 20,
                 17,
                 20,
                 {{6, 20},
                  {7, 20},
                  {8, 20},
                  {9, 20},
                  {10, 20},
                  {11, 20},
                  {12, 20},
                  {13, 20},
                  {14, 20},
                  {15, 20},
                  {16, 20},
                  {17, 20}}},
        LineCase{"horizontal_reversed", 9, 3, 5, 3, {{5, 3}, {6, 3}, {7, 3}, {8, 3}, {9, 3}}},
        LineCase{"vertical", 5, 5, 5, 9, {{5, 5}, {5, 6}, {5, 7}, {5, 8}, {5, 9}}},
        LineCase{"diagonal", 10, 10, 14, 6, {{10, 10}, {11, 9}, {12, 8}, {13, 7}, {14, 6}}},
        LineCase{"shallow", 0, 0, 6, 2, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 2}, {6, 2}}},
        LineCase{"steep", 0, 0, 1, 4, {{0, 0}, {0, 1}, {0, 2}, {1, 3}, {1, 4}}}),
    CaseName{});

// Catches a line whose pixels differ from the midpoint rule's in any of the
// eight directions, at byte edges or with its end point left out: random
// lines inside the screen against the rule's own points.
TEST_F(DriverTest, RandomLinesSetTheMidpointRulesPixels) {
  std::mt19937 random(1989);
  for (int n = 0; n < 400; ++n) {
    const int x1 = int(random() % 600) + 20, y1 = int(random() % 310) + 20;
    int x2 = std::clamp(x1 + int(random() % 81) - 40, 0, 639);
    int y2 = std::clamp(y1 + int(random() % 81) - 40, 0, 349);
    // Every fourth line at 45 degrees and every fourth upright, in all
    // directions and from every bit of a byte.
    const int length = int(random() % 20), sx = random() % 2 ? 1 : -1, sy = random() % 2 ? 1 : -1;
    if (n % 4 == 1) {
      x2 = x1 + sx * length;
      y2 = y1 + sy * length;
    } else if (n % 4 == 2) {
      x2 = x1;
      y2 = y1 + sy * length;
    }
    const bool open_end = n % 3 == 0;
    call(12, {0, 0, 639, 349});
    const int c = 1 + n % 6;  // 7 and 8 trade places in the colour map
    colour(c);
    call(open_end ? 46 : 42, {w(x1), w(y1), w(x2), w(y2)});
    std::set<std::pair<int, int>> expected;
    const int steps = std::max(std::abs(x2 - x1), std::abs(y2 - y1)) - (open_end ? 1 : 0);
    grdrva::walk_line(x1, y1, x2, y2, steps,
                      [&](int32_t, int32_t x, int32_t y) { expected.insert({x, y}); });
    for (auto [x, y] : expected)
      ASSERT_EQ(ega::pixel(x, y), c) << n << ": " << x << "," << y;
    ASSERT_EQ(count_set(), int(expected.size())) << n;
  }
}

// Catches lines that run past the window or lose their part inside it.
TEST_F(DriverTest, LinesAreCutAtTheWindowEdges) {
  window(10, 10, 50, 50);
  colour(2);
  call(42, {w(0), w(30), w(100), w(30)});
  call(42, {w(-40), w(-40), w(100), w(100)});
  EXPECT_EQ(count_set(0, 30, 639, 30), 41);
  EXPECT_EQ(ega::pixel(9, 30), 0);
  EXPECT_EQ(ega::pixel(51, 30), 0);
  for (int i = 10; i <= 50; ++i) EXPECT_EQ(ega::pixel(i, i), 2) << i;
  EXPECT_EQ(count_set(), 41 + 41 - 1);
}

// Catches relative lines that forget the current position or a dash pattern out of phase.
TEST_F(DriverTest, LineByAndDashedLineStepFromTheCurrentPosition) {
  colour(1);
  call(38, {100, 100});
  call(44, {5, 0});
  call(44, {0, 3});  // from (105, 100)
  EXPECT_EQ(ega::pixel(105, 103), 1);
  EXPECT_EQ(count_set(), 6 + 3);
  call(76, {10, 10, 25, 10});
  for (int x = 10; x <= 25; ++x) EXPECT_EQ(ega::pixel(x, 10), (x - 10) % 4 < 2 ? 1 : 0) << x;
  call(46, {10, 20, 14, 20});  // variant: end point left out
  EXPECT_EQ(count_set(10, 20, 20, 20), 4);
}

// Catches a divisor table that does not divide like the plain division.
TEST_F(LoadedDriverTest, DivisorScalesWithAndWithoutTheLookupTable) {
  std::vector<std::vector<uint8_t>> pictures;
  for (uint16_t max_divisor : {1, 4}) {
    ASSERT_EQ(init(max_divisor), 0u);
    colour(2);
    call(30, {3});
    call(10, {w(30), w(0), w(1800), w(900)});   // origin stays at 0, 0
    call(42, {w(30), w(9), w(330), w(9)});      // x 0..100 on the screen, row 3
    call(42, {w(330), w(30), w(630), w(330)});  // (100, 10)..(200, 110)
    pictures.push_back(screen());
    EXPECT_EQ(count_set(0, 3, 639, 3), 101);
    EXPECT_EQ(ega::pixel(200, 110), 2);
    EXPECT_EQ(ega::pixel(100, 10), 2);
    call(2);
  }
  EXPECT_EQ(pictures[0], pictures[1]);
}

// ---- thick lines --------------------------------------------------------------------

struct ThickCase {
  const char* name;
  int x1, y1, x2, y2, width;
  int probe_x, probe_y;  // across the band through this point
  bool across_rows;      // the band's runs are rows (steep) or columns (flat)
  int first, last;       // the run found across the band
};
class ThickLines : public DriverTest, public ::testing::WithParamInterface<ThickCase> {};

// Catches even widths drawn too thin and wrong band widths for diagonals.
TEST_P(ThickLines, FilledBandHasTheOddWidth) {
  const ThickCase& c = GetParam();
  colour(1);
  call(88, {w(c.x1), w(c.y1), w(c.x2), w(c.y2), w(c.width), 2});
  auto at = [&](int v) {
    return c.across_rows ? ega::pixel(v, c.probe_y) : ega::pixel(c.probe_x, v);
  };
  for (int v = c.first; v <= c.last; ++v) EXPECT_EQ(at(v), 1) << v;
  EXPECT_EQ(at(c.first - 1), 0);
  EXPECT_EQ(at(c.last + 1), 0);
}
INSTANTIATE_TEST_SUITE_P(
    Cases, ThickLines,
    ::testing::Values(ThickCase{"width_1_plain", 100, 100, 200, 100, 1, 150, 100, false, 100, 100},
                      ThickCase{"width_2_as_3", 100, 100, 200, 100, 2, 150, 100, false, 99, 101},
                      ThickCase{"width_3", 100, 100, 200, 100, 3, 150, 100, false, 99, 101},
                      ThickCase{"width_4_as_5", 100, 100, 200, 100, 4, 150, 100, false, 98, 102},
                      ThickCase{"vertical_6_as_7", 300, 50, 300, 150, 6, 300, 80, true, 297, 303},
                      // diagonal: half a row is width x 0.7071 rounded: 3 -> 2, 8 -> 9 -> 6
                      ThickCase{"diagonal_3", 100, 100, 150, 150, 3, 0, 120, true, 118, 122},
                      ThickCase{"diagonal_8_as_9", 100, 100, 150, 150, 8, 0, 120, true, 114, 126},
                      ThickCase{"antidiagonal_5", 200, 100, 150, 150, 5, 0, 120, true, 176, 184}),
    CaseName{});

// Catches an outline band that is filled, or open at its ends.
TEST_F(DriverTest, ThickLineWithFillModeZeroDrawsOnlyTheBandOutline) {
  colour(1);
  call(88, {100, 100, 200, 100, 5, 0});
  EXPECT_EQ(count_set(150, 98, 150, 102), 2);  // edges only in the middle
  EXPECT_EQ(count_set(100, 98, 100, 102), 5);  // closed ends
  EXPECT_EQ(count_set(200, 98, 200, 102), 5);
  EXPECT_EQ(count_set(), 2 * 101 + 2 * 3);
}

// ---- ellipses -----------------------------------------------------------------------

// Catches outlines that miss the axis points or fill in, and fills with holes.
TEST_F(DriverTest, EllipseOutlineTouchesTheAxesAndFilledCoversTheInside) {
  colour(2);
  call(80, {320, 175, 50, 30, 0});
  for (auto [x, y] : {std::pair{370, 175}, {270, 175}, {320, 145}, {320, 205}})
    EXPECT_EQ(ega::pixel(x, y), 2) << x << "," << y;
  for (auto [x, y] : {std::pair{371, 175}, {269, 175}, {320, 144}, {320, 206}, {320, 175}})
    EXPECT_EQ(ega::pixel(x, y), 0) << x << "," << y;
  // Each row of the outline is symmetric about the centre.
  for (int y = 145; y <= 205; ++y)
    for (int dx = 0; dx <= 50; ++dx) ASSERT_EQ(ega::pixel(320 - dx, y), ega::pixel(320 + dx, y));

  call(12, {0, 0, 639, 349});
  call(80, {320, 175, 50, 30, 1});
  EXPECT_EQ(count_set(270, 175, 370, 175), 101);
  EXPECT_EQ(count_set(320, 145, 320, 205), 61);
  EXPECT_EQ(count_set(0, 0, 639, 144) + count_set(0, 206, 639, 349), 0);
  EXPECT_EQ(count_set(0, 0, 269, 349) + count_set(371, 0, 639, 349), 0);
}

// Catches ellipses that are drawn with a zero radius, outside the window, or past its edge.
TEST_F(DriverTest, EllipseIsSkippedOrCutByTheWindow) {
  colour(2);
  window(0, 0, 100, 100);
  call(80, {50, 50, 0, 20, 1});
  call(80, {50, 50, 20, 0, 1});
  call(80, {300, 50, 40, 40, 1});
  EXPECT_EQ(count_set(), 0);
  call(80, {100, 50, 40, 40, 1});
  EXPECT_GT(count_set(60, 10, 100, 90), 0);
  EXPECT_EQ(count_set(101, 0, 639, 349), 0);
}

// ---- grid dots ----------------------------------------------------------------------

struct GridCase {
  const char* name;
  Box window;
  int spacing, x_offset, y_offset;
  int columns, rows;
};
class GridDots : public DriverTest, public ::testing::WithParamInterface<GridCase> {};

// Catches wrong dot counts, positions and offsets of function 24.
TEST_P(GridDots, DotsLieOnTheGridFromTheWindowCorner) {
  const GridCase& c = GetParam();
  colour(15);
  window(c.window.x1, c.window.y1, c.window.x2, c.window.y2);
  call(24, {w(c.spacing), w(c.x_offset), w(c.y_offset)});
  EXPECT_EQ(count_set(), c.columns * c.rows);
  for (int j = 0; j < c.rows; ++j)
    for (int i = 0; i < c.columns; ++i) {
      const int x = c.window.x1 + c.x_offset + i * c.spacing;
      const int y = c.window.y1 + c.y_offset + j * c.spacing;
      ASSERT_EQ(ega::pixel(x, y), 15) << x << "," << y;
    }
}
INSTANTIATE_TEST_SUITE_P(
    Cases, GridDots,
    ::testing::Values(GridCase{"full_screen", {0, 0, 639, 349}, 10, 3, 5, 64, 35},
                      GridCase{"window", {100, 50, 199, 149}, 25, 0, 0, 4, 4},
                      GridCase{"dense_shared_bytes", {0, 12, 639, 319}, 3, 1, 2, 213, 102},
                      GridCase{"offset_past_width", {100, 50, 199, 149}, 25, 150, 0, 0, 0},
                      GridCase{"spacing_zero", {0, 0, 639, 349}, 0, 0, 0, 0, 0}),
    CaseName{});

// Catches a grid from the corner that does not start at the window's top-left.
TEST_F(DriverTest, GridFromCornerStartsAtTheWindowCorner) {
  colour(1);
  window(40, 30, 79, 69);
  call(50, {20});
  EXPECT_EQ(count_set(), 4);
  EXPECT_EQ(ega::pixel(40, 30), 1);
  EXPECT_EQ(ega::pixel(60, 50), 1);
}

}  // namespace
