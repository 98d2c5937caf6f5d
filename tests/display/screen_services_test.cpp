// Screen services drawn through the real display driver from the workspace,
// checked on the EGA's planes.
#include "display/screen_services.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "case_name.h"
#include "display/display_driver.h"
#include "display_machine.h"
#include "platform/ega.h"

namespace {

using display_test::lit_pixels;

constexpr screen::ClipRectangle kFullScreen{0, 639, 0, 349};
constexpr screen::ClipRectangle kBoardArea{0, 639, 12, 319};

bool operator==(const screen::ClipRectangle& a, const screen::ClipRectangle& b) {
  return a.x_min == b.x_min && a.x_max == b.x_max && a.y_min == b.y_min && a.y_max == b.y_max;
}

// Keeps the driver's settings with colour `colour` (function 20), for a
// later restore (function 22).
void call_driver_keep_pen_at(uint16_t colour) {
  display::call_driver(display::kDriverSetColour, {colour});
  display::call_driver(20, {});
}

class ScreenServices : public testing::Test {
 protected:
  void SetUp() override {
    display_test::start_machine();
    testing::internal::CaptureStdout();  // the driver's notice line
    ASSERT_TRUE(display::load_display_driver());
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(screen::init_graphics(), 0);
    screen::clear_area(0);
  }
};

// Pixels of colour `colour` inside and outside the rectangle x1..x2, y1..y2.
struct Census {
  int inside = 0, outside = 0;
};
Census census(int x1, int y1, int x2, int y2, uint8_t colour) {
  Census c;
  for (int y = 0; y < ega::kHeight; ++y)
    for (int x = 0; x < ega::kWidth; ++x) {
      if (ega::pixel(x, y) != colour) continue;
      (x >= x1 && x <= x2 && y >= y1 && y <= y2 ? c.inside : c.outside)++;
    }
  return c;
}

struct ServiceCase {
  const char* name;
  std::function<void()> call;
};

void PrintTo(const ServiceCase& c, std::ostream* os) { *os << c.name; }

class BoardAreaAfterwards : public ScreenServices,
                            public testing::WithParamInterface<ServiceCase> {};

// Catches a text or area service that leaves the full screen selected, in the
// services' record or only in the driver's window (a point on the top line
// would then be drawn).
TEST_P(BoardAreaAfterwards, TextAndAreaServicesEndOnTheBoardArea) {
  screen::select_full_screen();
  ASSERT_TRUE(screen::clip_rectangle() == kFullScreen);
  GetParam().call();
  EXPECT_TRUE(screen::clip_rectangle() == kBoardArea);
  int16_t words[4] = {};
  screen::screen_service(10, {0}, nullptr, words);
  EXPECT_EQ(words[0], 0);
  EXPECT_EQ(words[1], 639);
  EXPECT_EQ(words[2], 12);
  EXPECT_EQ(words[3], 319);
  screen::plot_point(600, 5, 12, 0);
  screen::plot_point(600, 330, 12, 0);
  screen::plot_point(600, 200, 12, 0);
  EXPECT_EQ(ega::pixel(600, 5), 0);
  EXPECT_EQ(ega::pixel(600, 330), 0);
  EXPECT_EQ(ega::pixel(600, 200), 12);
}

INSTANTIATE_TEST_SUITE_P(
    Services, BoardAreaAfterwards,
    testing::Values(ServiceCase{"DrawCharacter", [] { screen::draw_character(3, 0, 'A', 7, 0); }},
                    ServiceCase{"InvertCharacter",
                                [] { screen::draw_character(3, -1, 'A', 7, 1); }},
                    ServiceCase{"DrawString", [] { screen::draw_string("Net$", 0, -2, 14, 0, 1); }},
                    ServiceCase{"SaveArea", [] { screen::save_area(0, 0, 100, 40); }},
                    ServiceCase{"RestoreArea", [] { screen::restore_area(); }},
                    ServiceCase{"Dispatcher",
                                [] {
                                  screen::screen_service(15, {0, 0, 7, 1, 0}, "X$");
                                }}),
    [](const testing::TestParamInfo<ServiceCase>& p) { return std::string(p.param.name); });

// Catches read pixel returning screen contents outside the clip rectangle, or
// reading the planes into the wrong bits of the colour.
TEST_F(ScreenServices, ReadPixelReadsThePlanesInsideTheClipOnly) {
  screen::select_full_screen();
  screen::clear_area(5);
  screen::select_board_area();
  EXPECT_EQ(ega::pixel(20, 5), 5);
  EXPECT_EQ(screen::read_pixel(20, 5), 0);    // top line
  EXPECT_EQ(screen::read_pixel(20, 340), 0);  // message lines
  EXPECT_EQ(screen::read_pixel(-1, 100), 0);
  EXPECT_EQ(screen::screen_service(2, {20, 100}), 5);
  screen::clear_area(0);
  uint16_t seen = 0;
  for (uint8_t colour = 0; colour < 16; ++colour) {
    const int16_t x = int16_t(100 + 3 * colour);
    screen::fill_rectangle(150, x, 150, x, colour);
    EXPECT_EQ(screen::read_pixel(x, 150), ega::pixel(x, 150)) << int(colour);
    seen = uint16_t(seen | (1 << screen::read_pixel(x, 150)));
  }
  EXPECT_EQ(seen, 0xFFFF);  // every colour told apart
}

// Catches a polyline that draws past its end marker or stops before its
// second segment: only the first segment when the third point ends the list.
TEST_F(ScreenServices, PolylineStopsAtTheEndMarker) {
  const int16_t one_segment[] = {100, 100, 100, 200, -1, 300, 150, 300, -1, 0};
  screen::draw_polyline(one_segment, 2, 0);
  EXPECT_EQ(lit_pixels(), 101);
  EXPECT_EQ(census(100, 100, 200, 100, 2).inside, 101);

  screen::clear_area(0);
  const int16_t two_segments[] = {100, 100, 100, 200, 150, 200, -1, 0};
  screen::screen_service(9, {2, 0}, two_segments);
  EXPECT_EQ(lit_pixels(), 101 + 50);
  EXPECT_EQ(census(200, 101, 200, 150, 2).inside, 50);
}

// Catches joints drawn twice: drawn with exclusive-or they would vanish,
// and a closed outline would lose its corners.
TEST_F(ScreenServices, XorPolylineDrawsEveryJointOnce) {
  const int16_t square[] = {100, 100, 100, 140, 130, 140, 130, 100, 100, 100, -1, 0};
  screen::draw_polyline(square, 2, 1);
  EXPECT_EQ(lit_pixels(), 2 * 41 + 2 * 29);
  for (const auto& corner : {std::pair{100, 100}, {140, 100}, {140, 130}, {100, 130}})
    EXPECT_EQ(ega::pixel(corner.first, corner.second), 2) << corner.first << "," << corner.second;
  screen::draw_polyline(square, 2, 1);
  EXPECT_EQ(lit_pixels(), 0);
}

struct ClearCase {
  uint8_t before;
  uint8_t colour;
  uint8_t after;
};

void PrintTo(const ClearCase& c, std::ostream* os) {
  *os << int(c.before) << " cleared with " << int(c.colour);
}

class ClearArea : public ScreenServices, public testing::WithParamInterface<ClearCase> {};

// Catches clear area that adds the colour to what was there instead of
// clearing first, swaps the grays, or reaches outside the clip rectangle.
TEST_P(ClearArea, ClearsThenFillsTheClipRectangleOnly) {
  const ClearCase& c = GetParam();
  screen::select_full_screen();
  screen::clear_area(c.before);
  screen::select_board_area();
  screen::clear_area(c.colour);
  EXPECT_EQ(census(0, 12, 639, 319, c.after).inside, 640 * 308);
  EXPECT_EQ(census(0, 12, 639, 319, c.before).outside, 640 * 42);
}

INSTANTIATE_TEST_SUITE_P(Colours, ClearArea,
                         testing::Values(ClearCase{5, 0, 0}, ClearCase{5, 2, 2}, ClearCase{9, 6, 6},
                                         ClearCase{0, 7, 8}, ClearCase{1, 8, 7}),
                         test_support::PrintedName());

struct GrayCase {
  const char* name;
  std::function<void(uint8_t)> draw;  // draws something covering (50, 200)
  uint8_t colour;
  uint8_t pixel;
};

void PrintTo(const GrayCase& c, std::ostream* os) { *os << c.name; }

class SwapGrays : public ScreenServices, public testing::WithParamInterface<GrayCase> {};

// Catches the gray exchange applied to services 4 and 14 or left out of the
// drawing services: 7 must come out light gray (EGA 7) there and dark gray
// (EGA 8) through fill rectangle.
TEST_P(SwapGrays, SevenAndEightDependOnTheService) {
  GetParam().draw(GetParam().colour);
  EXPECT_EQ(ega::pixel(50, 200), GetParam().pixel);
}

const int16_t kPair[] = {200, 40, 200, 60};
INSTANTIATE_TEST_SUITE_P(
    Services, SwapGrays,
    testing::Values(
        GrayCase{"Line7", [](uint8_t c) { screen::draw_line(kPair, c, 0); }, 7, 7},
        GrayCase{"Line8", [](uint8_t c) { screen::draw_line(kPair, c, 0); }, 8, 8},
        GrayCase{"Point7", [](uint8_t c) { screen::plot_point(50, 200, c, 2); }, 7, 7},
        GrayCase{"WideLine7", [](uint8_t c) { screen::draw_wide_line(kPair, c, 0, 3); }, 7, 7},
        GrayCase{"Fill7", [](uint8_t c) { screen::fill_rectangle(190, 40, 210, 60, c); }, 7, 8},
        GrayCase{"Fill8", [](uint8_t c) { screen::fill_rectangle(190, 40, 210, 60, c); }, 8, 7},
        GrayCase{"Ellipse7", [](uint8_t c) { screen::draw_ellipse(50, 210, 30, 10, c, 0); }, 7, 7}),
    [](const testing::TestParamInfo<GrayCase>& p) { return std::string(p.param.name); });

// Catches exclusive-or drawing not selected by write modes 1 and 3 (a second
// draw must remove the line) or selected by 0 and 2 (it must stay).
TEST_F(ScreenServices, WriteModesOneAndThreeDrawWithExclusiveOr) {
  for (uint8_t mode = 0; mode < 4; ++mode) {
    screen::clear_area(0);
    screen::draw_line(kPair, 3, mode);
    screen::draw_line(kPair, 3, mode);
    EXPECT_EQ(ega::pixel(50, 200), (mode & 1) ? 0 : 3) << int(mode);
  }
}

// Calls that change the driver's colour or draw mode behind the drawing
// services: the services must set them again although they asked for the
// same ones last time.
struct PenChangeCase {
  const char* name;
  std::function<void()> change;
};
void PrintTo(const PenChangeCase& c, std::ostream* os) { *os << c.name; }

class PenChangedBehindTheServices : public ScreenServices,
                                    public testing::WithParamInterface<PenChangeCase> {};

// Catches a colour or mode call left out because the layer took the driver
// to hold them still.
TEST_P(PenChangedBehindTheServices, NextDrawSetsColourAndModeAgain) {
  const int16_t first[4] = {100, 40, 100, 80}, second[4] = {120, 40, 120, 80};
  call_driver_keep_pen_at(5);
  screen::draw_line(first, 2, 0);
  GetParam().change();
  screen::draw_line(second, 2, 0);
  EXPECT_EQ(ega::pixel(60, 100), 2);
  EXPECT_EQ(ega::pixel(60, 120), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Calls, PenChangedBehindTheServices,
    testing::Values(
        PenChangeCase{"SingleColourMode", [] { display::call_driver(66, {}); }},
        PenChangeCase{"RestoreKeptColour", [] { display::call_driver(22, {}); }},
        PenChangeCase{"ColourCalledDirectly",
                      [] { display::call_driver(display::kDriverSetColour, {9}); }},
        PenChangeCase{"XorCalledDirectly",
                      [] { display::call_driver(display::kDriverXorMode, {}); }}),
    [](const testing::TestParamInfo<PenChangeCase>& p) { return std::string(p.param.name); });

// The screen, latches and registers as a snapshot.
struct Card {
  std::vector<uint8_t> planes;
  uint8_t latches[4];
  ega::RegisterFile registers;
};
Card card() {
  Card c;
  for (int p = 0; p < 4; ++p) c.planes.insert(c.planes.end(), ega::plane(p), ega::plane(p) + 28000);
  ega::read_latches(c.latches);
  c.registers = ega::register_file();
  return c;
}

// A little of everything a redraw sends: lines in two colours and both
// modes, thick lines, ellipses, a polyline.
void mixed_drawing() {
  const int16_t a[4] = {40, 10, 200, 300}, b[4] = {41, 10, 41, 300}, c[4] = {60, 20, 140, 100};
  screen::draw_line(a, 2, 0);
  screen::draw_line(b, 4, 1);
  screen::draw_wide_line(c, 9, 0, 1);
  screen::draw_wide_line(c, 3, 0, 5);
  screen::draw_ellipse(320, 150, 12, 7, 5, 0);
  screen::draw_ellipse(320, 150, 12, 7, 6, 1);
  const int16_t outline[] = {100, 400, 100, 500, 160, 500, 160, 400, 100, 400,
                             int16_t(screen::kPointListEnd), 0};
  screen::draw_polyline(outline, 10, 0);
}

// Catches gathered calls that draw otherwise than the same calls one by
// one, reach the card late for a reader of pixels, or leave other latches
// or registers.
TEST_F(ScreenServices, GatheredCallsDrawAsTheCallsOneByOne) {
  mixed_drawing();
  const Card one_by_one = card();
  screen::clear_area(0);
  {
    const display::DriverCallBatch batch;
    mixed_drawing();
    EXPECT_EQ(screen::read_pixel(10, 40), 2);  // sends what was gathered first
    mixed_drawing();
  }
  screen::clear_area(0);
  {
    const display::DriverCallBatch batch;
    mixed_drawing();
  }
  const Card gathered = card();
  EXPECT_TRUE(one_by_one.planes == gathered.planes);
  for (int p = 0; p < 4; ++p) EXPECT_EQ(one_by_one.latches[p], gathered.latches[p]) << p;
  EXPECT_TRUE(one_by_one.registers == gathered.registers);
}

// Catches a list the driver does not run being lost: its calls go to the
// driver one by one, and later batches still draw.
TEST_F(ScreenServices, ListTheDriverStopsAtIsRunCallByCall) {
  const int16_t first[4] = {100, 40, 100, 80}, second[4] = {120, 40, 120, 80};
  {
    const display::DriverCallBatch batch;
    screen::draw_line(first, 2, 0);
    screen::draw_line(second, 2, 0);
    // The first gathered call (the draw mode) made unknown to the driver:
    // it runs nothing of the list.
    uint8_t* list = display::scratch_bytes(display::kCallListOffset, 2 * display::kCallListWords);
    ASSERT_NE(list, nullptr);
    list[2] = 1;  // an odd function number
  }
  EXPECT_EQ(ega::pixel(60, 120), 2);
  const int16_t third[4] = {140, 40, 140, 80};
  {
    const display::DriverCallBatch batch;
    screen::draw_line(third, 4, 0);
  }
  EXPECT_EQ(ega::pixel(60, 140), 4);
}

struct TextBoxCase {
  const char* name;
  bool character;  // service 5 instead of 15
  int16_t column, row;
  uint8_t half_row;
  int x1, y1, x2, y2;  // the box that must be inverted
};

void PrintTo(const TextBoxCase& c, std::ostream* os) { *os << c.name; }

class InvertedText : public ScreenServices, public testing::WithParamInterface<TextBoxCase> {};

// Catches a text box in the wrong place or of the wrong size: base line from
// the top or from the bottom, the half-row shift, the box one pixel wider on
// both sides for strings, and only inversion (black turns white) with the flag.
TEST_P(InvertedText, InvertsExactlyTheTextBox) {
  const TextBoxCase& c = GetParam();
  if (c.character) {
    screen::draw_character(c.column, c.row, 'W', 2, 1);
  } else {
    screen::draw_string("PCB$ and more", c.column, c.row, 2, 1, c.half_row);
  }
  const Census lit = census(c.x1, c.y1, c.x2, c.y2, 15);
  EXPECT_EQ(lit.inside, (c.x2 - c.x1 + 1) * (c.y2 - c.y1 + 1));
  EXPECT_EQ(lit.outside, 0);
  EXPECT_EQ(lit_pixels(), lit.inside);
}

INSTANTIATE_TEST_SUITE_P(
    Places, InvertedText,
    testing::Values(TextBoxCase{"TopRow", false, 10, 0, 0, 79, 0, 105, 8},
                    TextBoxCase{"RowFive", false, 1, 5, 0, 7, 50, 33, 58},
                    TextBoxCase{"HalfRow", false, 1, 5, 1, 7, 55, 33, 63},
                    TextBoxCase{"LastRow", false, 2, -1, 0, 15, 333, 41, 341},
                    TextBoxCase{"SecondLastRow", false, 2, -2, 0, 15, 323, 41, 331},
                    TextBoxCase{"Character", true, 4, 3, 0, 32, 30, 39, 38},
                    TextBoxCase{"CharacterLastRow", true, 79, -1, 0, 632, 333, 639, 341}),
    [](const testing::TestParamInfo<TextBoxCase>& p) { return std::string(p.param.name); });

// Catches a plain string drawn without clearing its box first, or drawn in a
// colour other than the gray-swapped one asked for.
TEST_F(ScreenServices, StringClearsItsBoxThenDrawsTheText) {
  screen::select_full_screen();
  screen::clear_area(5);
  screen::draw_string("AB$", 10, 3, 7, 0, 0);  // box x 79..97, y 30..38
  const Census cleared = census(79, 30, 97, 38, 0);
  const Census text = census(79, 30, 97, 38, 7);
  EXPECT_GT(text.inside, 10);
  EXPECT_EQ(cleared.inside + text.inside, 19 * 9);
  EXPECT_EQ(ega::pixel(78, 34), 5);
  EXPECT_EQ(ega::pixel(98, 34), 5);
  EXPECT_EQ(ega::pixel(85, 29), 5);
}

// Catches a logo placed away from its computed corner or reaching outside its
// 320 x 72 box, or drawn in another colour than 4.
TEST_F(ScreenServices, LogoLandsInItsBox) {
  screen::select_full_screen();
  screen::clear_area(0);
  EXPECT_EQ(screen::logo_left(), 160);
  EXPECT_EQ(screen::logo_top(), 139);
  screen::screen_service(17, {});
  const Census logo = census(160, 139, 479, 210, 4);
  EXPECT_GT(logo.inside, 1500);
  EXPECT_EQ(logo.outside, 0);
  EXPECT_EQ(lit_pixels(), logo.inside);
  // The frame touches all four sides of the box.
  EXPECT_EQ(ega::pixel(160, 139), 4);
  EXPECT_EQ(ega::pixel(479, 139), 4);
  EXPECT_EQ(ega::pixel(160, 210), 4);
  EXPECT_EQ(ega::pixel(479, 210), 4);
}

}  // namespace
