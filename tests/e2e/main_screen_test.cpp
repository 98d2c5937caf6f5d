// The editor after start-up, through the headless harness: the empty board,
// the cursor, the top line and the main menu.
#include <gtest/gtest.h>

#include "editor_run.h"

namespace {

constexpr int kCentreX = 319, kCentreY = 165;  // board area x 0..639, y 12..319
const uint32_t kWhite = e2e::ega_rgb(15), kGridGray = e2e::ega_rgb(7), kBlack = 0;

bool has_event(const e2e::Run& run, const std::string& line) {
  for (const std::string& e : run.events)
    if (e == line) return true;
  return false;
}

// The points of the diagonal cross (odd layer) and of the upright one.
bool diagonal_cross_at(const e2e::Screen& s, int x, int y) {
  for (int k = 1; k <= 4; ++k)
    if (s.at(x + k, y + k) != kWhite || s.at(x - k, y + k) != kWhite ||
        s.at(x + k, y - k) != kWhite || s.at(x - k, y - k) != kWhite)
      return false;
  return s.at(x + 3, y) == kBlack;
}
bool upright_cross_at(const e2e::Screen& s, int x, int y) {
  for (int k = 1; k <= 4; ++k)
    if (s.at(x + k, y) != kWhite || s.at(x - k, y) != kWhite || s.at(x, y + k) != kWhite ||
        s.at(x, y - k) != kWhite)
      return false;
  return s.at(x + 3, y + 3) == kBlack;
}

// Catches a missing beep for the empty answer, grid dots at the wrong
// spacing, a cursor off the centre or of the wrong shape, and no readout.
TEST(MainScreen, EmptyBoardAtScaleFive) {
  const e2e::Run run = e2e::run_editor(e2e::make_workspace(), "A {ENTER}");
  EXPECT_EQ(run.status, 0);
  EXPECT_TRUE(has_event(run, "tone 1193 3"));
  ASSERT_FALSE(run.screen.empty());
  const e2e::Screen& s = run.screen;
  EXPECT_TRUE(diagonal_cross_at(s, kCentreX, kCentreY));
  // Grid 50 at scale 5: a dot every 10 pixels, one of them on the centre.
  EXPECT_EQ(s.at(kCentreX + 10, kCentreY + 10), kGridGray);
  EXPECT_EQ(s.at(kCentreX - 20, kCentreY + 30), kGridGray);
  EXPECT_EQ(s.at(kCentreX + 15, kCentreY + 10), kBlack);
  EXPECT_EQ(s.at(kCentreX + 10, kCentreY + 15), kBlack);
  // Readout frame, 3 pixels wide, left side at x = 8 * 68 - 4.
  EXPECT_EQ(s.at(540, 30), kGridGray);
  EXPECT_EQ(s.at(543, 30), kBlack);
}

// Catches keypad steps of the wrong size and layer keys that do not change
// the cross.
TEST(MainScreen, KeypadMovesAndLayerKeys) {
  const e2e::Run right = e2e::run_editor(e2e::make_workspace(), "A {ENTER}{RIGHT}{RIGHT}{DOWN}");
  EXPECT_TRUE(diagonal_cross_at(right.screen, kCentreX + 20, kCentreY + 10));
  const e2e::Run layer = e2e::run_editor(e2e::make_workspace(), "A {ENTER}{@key 4A2D}");
  EXPECT_TRUE(upright_cross_at(layer.screen, kCentreX, kCentreY));
}

// Catches a view that does not pan when the cursor reaches the top edge: the
// board frame's top side (board Y 0) then crosses the screen centre's row.
TEST(MainScreen, AutopanAtTheTopEdge) {
  std::string ups;
  for (int i = 0; i < 14; ++i) ups += "{UP}";
  const e2e::Run before = e2e::run_editor(e2e::make_workspace(), "A {ENTER}" + ups);
  const e2e::Run after = e2e::run_editor(e2e::make_workspace(), "A {ENTER}" + ups + "{UP}");
  EXPECT_EQ(before.screen.at(100, kCentreY), kBlack);
  EXPECT_EQ(after.screen.at(100, kCentreY), e2e::ega_rgb(4));
}

// Catches Enter at the top line not opening the main menu, the box and
// frame misplaced, and Esc at the top line doing something.
TEST(MainScreen, MainMenuBoxAndEscAtTheTopLine) {
  const e2e::Run menu = e2e::run_editor(e2e::make_workspace(), "A {ENTER}{ENTER}");
  const e2e::Screen& s = menu.screen;
  // Frame: width-3 red lines from (4, 13) to (4 + w, 13 + h), h = 10 * 16 + 3.
  EXPECT_EQ(s.at(4, 100), e2e::ega_rgb(4));
  EXPECT_EQ(s.at(30, 13 + 163), e2e::ega_rgb(4));
  // Item 1 is highlighted: its box is inverted (white) at row 1.
  EXPECT_EQ(s.at(8, 22), kWhite);
  const e2e::Run esc = e2e::run_editor(e2e::make_workspace(), "A {ENTER}{ESC}");
  const e2e::Run plain = e2e::run_editor(e2e::make_workspace(), "A {ENTER}");
  EXPECT_EQ(esc.screen.rgb, plain.screen.rgb);
}

// Catches a top-line letter that needs the main menu first: "S" opens the
// Set list directly, with its box at the same place.
TEST(MainScreen, TopLineHotKeyRunsWithoutTheMainMenu) {
  const e2e::Run set = e2e::run_editor(e2e::make_workspace(), "A {ENTER}s");
  const e2e::Run via_menu = e2e::run_editor(e2e::make_workspace(), "A {ENTER}{ENTER}s");
  EXPECT_EQ(set.screen.at(4, 60), e2e::ega_rgb(4));
  EXPECT_EQ(set.screen.rgb, via_menu.screen.rgb);
  // "Again" at the top line before any command menu changes nothing.
  const e2e::Run again = e2e::run_editor(e2e::make_workspace(), "A {ENTER}a");
  const e2e::Run plain = e2e::run_editor(e2e::make_workspace(), "A {ENTER}");
  EXPECT_EQ(again.screen.rgb, plain.screen.rgb);
}

}  // namespace
