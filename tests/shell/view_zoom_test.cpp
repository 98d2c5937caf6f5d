// Zoom: the scale steps, recentring on the point under the cursor, fit
// view's scale and centre, and the scale in the Zoom title.
#include <gtest/gtest.h>

#include <ostream>

#include "case_name.h"
#include "shell/menu_tables_view.h"
#include "shell/shell_state.h"
#include "shell/view_commands.h"
#include "view_fixture.h"

namespace {

using shell::cursor_view;

// The EGA board area: x 0..639, y 12..319.
constexpr int16_t kArea[4] = {0, 639, 12, 319};

struct FitCase {
  uint16_t y_min, y_max, x_min, x_max;
  uint16_t scale;
  int16_t y, x;
};
void PrintTo(const FitCase& c, std::ostream* os) {
  *os << "y " << c.y_min << " " << c.y_max << " x " << c.x_min << " " << c.x_max;
}

class FitViewTable : public ::testing::TestWithParam<FitCase> {};

// Catches a wrong threshold between the scales, signed instead of unsigned
// extents (the empty board), and an overflowing middle.
TEST_P(FitViewTable, ScaleAndCentre) {
  const FitCase c = GetParam();
  const shell::FitView f = shell::compute_fit_view({c.y_min, c.y_max, c.x_min, c.x_max}, kArea);
  EXPECT_EQ(f.scale, c.scale);
  EXPECT_EQ(f.y, c.y);
  EXPECT_EQ(f.x, c.x);
}

// Height 307 and width 599 pixels; q = the larger quotient, scale from q + 1.
INSTANTIATE_TEST_SUITE_P(Extents, FitViewTable,
                         ::testing::Values(
                             // empty board: 32,767 down to 0
                             FitCase{32767, 0, 32767, 0, 100, 16383, 16383},
                             FitCase{1000, 1000, 2000, 2000, 2, 1000, 2000},  // q 0
                             FitCase{0, 306, 0, 598, 2, 153, 299},            // q 0
                             FitCase{0, 307, 0, 0, 5, 153, 0},                // q 1
                             FitCase{0, 0, 0, 1797, 5, 0, 898},               // q 3 by width
                             FitCase{0, 1228, 0, 0, 10, 614, 0},              // q 4
                             FitCase{0, 2763, 0, 0, 20, 1381, 0},             // q 9
                             FitCase{0, 5833, 0, 0, 50, 2916, 0},             // q 19
                             FitCase{0, 15043, 0, 0, 100, 7521, 0},           // q 49
                             FitCase{30000, 32000, 31000, 32000, 10, 31000, 31500}),  // q 6
                         test_support::PrintedName());

struct StepCase {
  void (*command)();
  uint16_t before, after;
};
void PrintTo(const StepCase& c, std::ostream* os) {
  *os << (c.command == shell::zoom_in    ? "in"
          : c.command == shell::zoom_out ? "out"
                                         : "center")
      << " from " << c.before;
}

class ZoomSteps : public ::testing::TestWithParam<StepCase> {};

// Catches a skipped or wrong step, and In or Out running past the ends.
TEST_P(ZoomSteps, OneStepAlongTheScales) {
  const StepCase c = GetParam();
  view_test::start();
  cursor_view().scale = c.before;
  shell::open_zoom_menu();
  c.command();
  EXPECT_EQ(cursor_view().scale, c.after);
  EXPECT_EQ(shell::menu_engine().current, &shell::main_menu);
}

INSTANTIATE_TEST_SUITE_P(
    InAndOut, ZoomSteps,
    ::testing::Values(StepCase{shell::zoom_in, 100, 50}, StepCase{shell::zoom_in, 50, 20},
                      StepCase{shell::zoom_in, 20, 10}, StepCase{shell::zoom_in, 10, 5},
                      StepCase{shell::zoom_in, 5, 2}, StepCase{shell::zoom_in, 2, 1},
                      StepCase{shell::zoom_in, 1, 1}, StepCase{shell::zoom_out, 1, 2},
                      StepCase{shell::zoom_out, 2, 5}, StepCase{shell::zoom_out, 5, 10},
                      StepCase{shell::zoom_out, 10, 20}, StepCase{shell::zoom_out, 20, 50},
                      StepCase{shell::zoom_out, 50, 100}, StepCase{shell::zoom_out, 100, 100},
                      StepCase{shell::zoom_center, 20, 20}),
    test_support::PrintedName());

// Catches a recentre that takes the cursor's point at the new scale, or
// leaves the cursor where it was instead of at the screen centre.
TEST(Zoom, PointUnderTheCursorMovesToTheMiddle) {
  struct Case {
    void (*command)();
    uint16_t scale_after;
  };
  for (const Case c : {Case{shell::zoom_center, 5}, Case{shell::zoom_in, 2}}) {
    view_test::start();
    shell::CursorView& v = cursor_view();
    v.cursor_y = int16_t(v.centre_y + 20);  // 100 mils below the view centre at scale 5
    v.cursor_x = int16_t(v.centre_x - 40);  // 200 mils left of it
    shell::open_zoom_menu();
    c.command();
    EXPECT_EQ(v.scale, c.scale_after);
    EXPECT_EQ(v.view_y, 1100);
    EXPECT_EQ(v.view_x, 1800);
    EXPECT_EQ(v.cursor_y, v.centre_y);
    EXPECT_EQ(v.cursor_x, v.centre_x);
    EXPECT_EQ(v.macro_step, (5000 / c.scale_after) / 100 + 1);
  }
}

// Catches a Select Scale choice that keeps the old scale, recentres at the
// new one, or returns only one level.
TEST(Zoom, SelectScaleChoosesAndReturnsTwoLevels) {
  view_test::start("S5");
  shell::CursorView& v = cursor_view();
  v.scale = 20;
  v.cursor_x = int16_t(v.centre_x + 10);  // 200 mils right at scale 20
  shell::open_zoom_menu();
  view_test::pump();
  EXPECT_EQ(v.scale, 5);
  EXPECT_EQ(v.previous_scale, 20);
  EXPECT_EQ(v.view_x, 2200);
  EXPECT_EQ(shell::menu_engine().current, &shell::main_menu);
}

// Catches a Zoom title that is not brought up to date when the menu opens.
TEST(Zoom, TitleShowsThePresentScale) {
  view_test::start();
  for (uint16_t scale : {uint16_t(5), uint16_t(100)}) {
    cursor_view().scale = scale;
    shell::open_zoom_menu();
    EXPECT_EQ(view_test::text_of(*shell::zoom_menu.items[0]),
              scale == 5 ? "Zoom (Present Scale=  5)" : "Zoom (Present Scale=100)");
    shell::leave_menu();
  }
}

// Catches Zoom Auto on an empty board that does not reach scale 100 and the
// middle of the frame, or leaves the cursor elsewhere.
TEST(Zoom, AutoOnAnEmptyBoard) {
  view_test::start();
  shell::CursorView& v = cursor_view();
  v.grid = 1;  // the redraw snaps the view centre to the grid
  v.grid_hundredths = 100;
  v.x_on_grid = false;
  shell::open_zoom_menu();
  shell::zoom_auto();
  EXPECT_EQ(v.scale, 100);
  EXPECT_EQ(v.view_y, 16383);
  EXPECT_EQ(v.view_x, 16383);
  EXPECT_EQ(v.cursor_board_y, 16383);
  EXPECT_EQ(v.cursor_x, v.centre_x);
  EXPECT_EQ(view_test::text_of(*shell::zoom_menu.items[0]), "Zoom (Present Scale=100)");
}

// Catches fit view that ignores some kind of board item.
TEST(Zoom, AutoTakesTheExtentsOfEveryKindOfItem) {
  view_test::start();
  view_test::add_module({5000, 6000, {"U1"}});
  view_test::add_point(board::kEdgeBuffer, 9000, 1000);
  const shell::BoardExtents e = shell::board_extents();
  // Module: bounding box 4900..5100 x 5800..6200, pad at 5050, 6060.
  EXPECT_EQ(e.y_min, 4900);
  EXPECT_EQ(e.y_max, 9000);
  EXPECT_EQ(e.x_min, 1000);
  EXPECT_EQ(e.x_max, 6200);
  shell::fit_view();
  EXPECT_EQ(cursor_view().scale, 20);  // q = 4100 / 307 = 13
  EXPECT_EQ(cursor_view().cursor_board_y, (4900 + 9000) / 2);
}

}  // namespace
