// The demo board of the workspace, loaded and drawn with the configured
// colours: a pad outline, a track's width and a via's rings where the
// drawing rules put them.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "board/board_buffers.h"
#include "board/board_file.h"
#include "display/board_redraw.h"
#include "platform/ega.h"
#include "shell/cursor_view.h"
#include "shell/editor_fixture.h"

namespace {

// U1's anchor in the demo board: the view is centred there at scale 5.
constexpr int16_t kAnchorY = 2000, kAnchorX = 2500;
constexpr int kCentreX = 319, kCentreY = 165;

int screen_x(int board_x) { return (board_x - kAnchorX) / 5 + kCentreX; }
int screen_y(int board_y) { return (board_y - kAnchorY) / 5 + kCentreY; }

class DemoBoard : public testing::Test {
 protected:
  void SetUp() override {
    test_support::start_editor();
    std::ifstream in(std::string(PCB_WORKSPACE) + "/DESIGN/DEMO.PCB", std::ios::binary);
    const std::vector<uint8_t> file((std::istreambuf_iterator<char>(in)), {});
    ASSERT_TRUE(board::load_board_image(file, board::board_state()));
    shell::CursorView& v = shell::cursor_view();
    v.scale = 5;
    v.view_y = kAnchorY;
    v.view_x = kAnchorX;
    display::redraw();
  }
};

// Catches a pad outline off its place or size: U1 pin 1 is a 60 x 60 mil
// rectangle at (1700, 2350) on both sides, so its outline runs 6 pixels
// around the centre in colours 2 | 1.
TEST_F(DemoBoard, RectanglePadOutline) {
  const int x = screen_x(2350), y = screen_y(1700);
  EXPECT_EQ(ega::pixel(x - 6, y + 3), 3);
  EXPECT_EQ(ega::pixel(x + 6, y - 3), 3);
  EXPECT_EQ(ega::pixel(x + 3, y - 6), 3);
  EXPECT_EQ(ega::pixel(x - 2, y - 2), 0);
  EXPECT_EQ(ega::pixel(x - 8, y + 3), 0);
}

// Catches a track drawn at its width in mils or in the wrong layer colour:
// 15 mils at scale 5 are 3 pixels of the component side's green.
TEST_F(DemoBoard, TrackWidthAndColour) {
  const int x = screen_x(2905), y = screen_y(1500);  // off the grid dots
  for (int dy = -1; dy <= 1; ++dy) EXPECT_EQ(ega::pixel(x, y + dy), 2) << dy;
  EXPECT_EQ(ega::pixel(x, y - 2), 0);
  EXPECT_EQ(ega::pixel(x, y + 2), 0);
}

// Catches a via drawn as one ring or with the wrong radius: 45 mils give
// r = 22 / 5 = 4, so rings of 4, 3 and 2 pixels in the through-via colour
// (light gray), and nothing at 5.
TEST_F(DemoBoard, ViaRings) {
  const int x = screen_x(3200), y = screen_y(1500);
  for (int r = 2; r <= 4; ++r) EXPECT_EQ(ega::pixel(x, y - r), 7) << r;
  EXPECT_EQ(ega::pixel(x, y - 5), 0);
}

// Catches grid dots at the wrong spacing over the demo board: grid 50 at
// scale 5 gives a dot every 10 pixels from the centre.
TEST_F(DemoBoard, GridDotsEveryTenPixels) {
  EXPECT_EQ(ega::pixel(kCentreX + 100, kCentreY + 130), 7);
  EXPECT_EQ(ega::pixel(kCentreX + 105, kCentreY + 130), 0);
}

}  // namespace
