// Texts on the screen of an editor machine: reference points mapped from the
// board, glyph units from the size in pixels, colour and write mode, and the
// pad glyph.
#include "editing/text_drawing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/screen_services.h"
#include "shell/cursor_view.h"
#include "shell/editor_fixture.h"

namespace {

constexpr uint8_t kColour = 14;

struct Offset {
  int16_t dy, dx;  // pixels from the screen point of board (0, 0)
};

struct ScreenCase {
  const char* what;
  bool pad;  // draw_pad_glyph at board (0, 0), else a one-character free text
  uint16_t scale;
  int16_t height, width;  // mils
  uint8_t code;           // pad glyph code
  std::vector<Offset> lit, dark;
};

class TextOnScreen : public testing::TestWithParam<ScreenCase> {};

void draw(const ScreenCase& c, uint8_t mode) {
  static const uint8_t kA[] = {'A'};
  if (c.pad) {
    editing::draw_pad_glyph('A', c.code, 0, 0, c.height, c.width, kColour, mode);
    return;
  }
  editing::TextPlacement t;
  t.characters = kA;
  t.count = 1;
  t.height = c.height;
  t.width = c.width;  // 40: pitch 60, offset 30, so the "A" stands at board (0, 0)
  t.centre_x = 30;
  editing::draw_text_strokes(t, kColour, mode);
}

// Catches strokes placed off the mapped reference point, grid units taken
// in mils and then scaled (which lengthens the legs at scale 10), a turned
// pad glyph drawn upright, and exclusive-or drawing that does not erase.
TEST_P(TextOnScreen, PixelsOfA) {
  const ScreenCase& c = GetParam();
  test_support::start_editor();
  shell::CursorView& v = shell::cursor_view();
  v.scale = c.scale;
  v.view_y = 0;
  v.view_x = 0;
  v.cursor_enabled = false;  // the cross-hair would cross the glyph at the centre
  screen::select_board_area();
  screen::clear_area(0);
  const int16_t cy = v.centre_y, cx = v.centre_x;
  auto pixel = [&](Offset o) { return screen::read_pixel(int16_t(cx + o.dx), int16_t(cy + o.dy)); };
  draw(c, 0);
  for (Offset o : c.lit) EXPECT_EQ(pixel(o), kColour) << "lit " << o.dy << "," << o.dx;
  for (Offset o : c.dark) EXPECT_EQ(pixel(o), 0) << "dark " << o.dy << "," << o.dx;
  screen::clear_area(0);
  draw(c, 1);
  EXPECT_EQ(pixel(c.lit[0]), kColour);
  draw(c, 1);
  for (Offset o : c.lit) EXPECT_EQ(pixel(o), 0) << "erased " << o.dy << "," << o.dx;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextOnScreen,
    testing::Values(
        // 12 x 8 pixels: units 2 and 2; left leg x -4 from y +6 to -4, bar at y 0, top at y -6.
        ScreenCase{"text_scale5",
                   false,
                   5,
                   60,
                   40,
                   0,
                   {{1, -4}, {0, 0}, {-6, 0}, {2, 4}},
                   {{3, 0}, {-3, 0}, {1, -6}}},
        // 11 x 4 pixels: units 1 and 1; left leg x -2 from y +3 to -2, top at y -3.
        ScreenCase{"text_scale10",
                   false,
                   10,
                   110,
                   40,
                   0,
                   {{3, -2}, {-3, 0}, {0, 1}},
                   {{4, -2}, {-4, 0}, {2, 0}}},
        // Quarter turn: the legs lie along X (left leg at y -4), the bar along Y.
        ScreenCase{"pad_code1",
                   true,
                   5,
                   60,
                   40,
                   1,
                   {{-4, -2}, {2, 0}, {4, 3}},
                   {{0, 3}, {0, -3}, {-4, 6}}}),
    [](const testing::TestParamInfo<ScreenCase>& i) { return std::string(i.param.what); });

}  // namespace
