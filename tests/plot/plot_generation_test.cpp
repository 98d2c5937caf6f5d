// Plot generation against the logging driver: the primitives' strokes and
// circles, the passes' choice of objects, clipping and the pen choice.
#include <gtest/gtest.h>

#include "board/board_buffers.h"
#include "board/pad_record.h"
#include "board/point_record.h"
#include "plot/pen_tables.h"
#include "plot/plot_job.h"
#include "plot/plot_output.h"
#include "plot/plot_passes.h"
#include "plot/plot_primitives.h"
#include "plot/plot_settings.h"
#include "plot_fixture.h"
#include "shell/editor_fixture.h"

namespace {

using test_support::add_module_with_pads;
using test_support::add_track_point;
using test_support::calls_starting;
using test_support::logging_plotter;
using test_support::PlotTest;
using Calls = std::vector<std::string>;

constexpr uint8_t kBoth = board::kBothSidesPad;

// Everything but the pen calls, in order.
Calls drawing_calls() {
  Calls out;
  for (const std::string& c : logging_plotter().calls)
    if (c.rfind("pen", 0) != 0 && c.rfind("speed", 0) != 0 && c.rfind("third", 0) != 0)
      out.push_back(c);
  return out;
}

void fixed_pen(uint8_t width) {
  plot::pen_tables().pens[0].width = width;
  plot::plot_settings().pen = 1;
}

// Catches a wrong fill of a round object: a 60-mil round with a 15-mil pen
// (step 10) gives the circles of radius 22, 12 and 2, and none for 0.
TEST_F(PlotTest, RoundFillShrinksByTwiceTheStep) {
  fixed_pen(15);
  plot::plot_round(1000, 2000, 60);
  EXPECT_EQ(log(), (Calls{"pen 1", "speed 0 units0", "third 0", "circle 1000,2000 r22",
                          "circle 1000,2000 r12", "circle 1000,2000 r2"}));
}

// Catches a fill that crosses itself: a 12-mil track with a 10-mil pen is
// one outline inset by 5.
TEST_F(PlotTest, NarrowTrackBodyIsOneOutline) {
  fixed_pen(10);
  plot::plot_track_body(1000, 1000, 1000, 2000, 12);
  EXPECT_EQ(drawing_calls(), (Calls{"draw 999,1005 999,1995", "draw 999,1995 1001,1995",
                                    "draw 1001,1995 1001,1005", "draw 1001,1005 999,1005"}));
}

// Catches a wide body that is not filled, and a sketch that is.
TEST_F(PlotTest, WideBodyIsFilledUnlessSketched) {
  fixed_pen(10);
  plot::plot_track_body(1000, 1000, 1000, 2000, 50);
  const size_t filled = drawing_calls().size();
  EXPECT_EQ(filled, 4u * 3u);  // D = 40, 20, 0: three outlines (then -20 < -10)
  logging_plotter().calls.clear();
  plot::plot_run().filled = false;
  plot::plot_track_body(1000, 1000, 1000, 2000, 50);
  plot::plot_round(1000, 1000, 60);
  EXPECT_EQ(drawing_calls().size(), 4u + 1u);
}

// Catches a diagonal body whose fill runs away: it stays within the copper.
TEST_F(PlotTest, DiagonalBodyStaysInsideItsCopper) {
  fixed_pen(10);
  plot::plot_track_body(1000, 1000, 1500, 1500, 40);
  const Calls draws = calls_starting("draw");
  ASSERT_GE(draws.size(), 4u);
  for (const std::string& d : draws) {
    int y1, x1, y2, x2;
    ASSERT_EQ(std::sscanf(d.c_str(), "draw %d,%d %d,%d", &y1, &x1, &y2, &x2), 4);
    for (int v : {y1, x1, y2, x2}) {
      EXPECT_GE(v, 1000 - 15);
      EXPECT_LE(v, 1500 + 15);
    }
  }
}

// Catches an oval with equal sides plotted as a rectangle of no width (with
// the narrow-pen message) instead of one round.
TEST_F(PlotTest, OvalWithEqualSidesIsARound) {
  fixed_pen(10);
  plot::plot_oval(1000, 2000, 60, 60);
  EXPECT_EQ(drawing_calls(),
            (Calls{"circle 1000,2000 r25", "circle 1000,2000 r15", "circle 1000,2000 r5"}));
  EXPECT_EQ(plot::plot_run().narrow_objects, 0);
}

// Catches a 16-bit wrap before clipping: at scale 16 a point 30,000 mils
// away would wrap; the line must end at the window's edge instead.
TEST_F(PlotTest, FarPointIsClippedBeforeItWraps) {
  plot::plot_settings().scale = 16;
  plot::plot_stroke(100, 100, 30000, 100);
  EXPECT_EQ(log(), (Calls{"draw 1600,1600 8000,1600"}));
}

// Catches objects plotted by their extent instead of their centre, and a
// stroke that is not cut at the window edge.
TEST_F(PlotTest, ObjectsOutsideTheWindowAreSkippedAndLinesCut) {
  fixed_pen(10);
  plot::plot_settings().origin_y = 1000;
  plot::plot_settings().origin_x = 1000;
  plot::plot_round(990, 1500, 60);  // centre above the window
  plot::plot_rectangle(1500, 990, 60, 60);
  EXPECT_TRUE(drawing_calls().empty());
  plot::plot_stroke(500, 1500, 1500, 1500);
  EXPECT_EQ(drawing_calls(), (Calls{"draw 0,500 500,500"}));
}

// Catches a Layer pass that plots objects of other layers or fill kinds.
TEST_F(PlotTest, LayerPassTakesPadsViasAndTracksOfItsLayer) {
  fixed_pen(10);
  plot::plot_run().filled = false;
  plot::plot_settings().fill_mode = plot::kSketch;
  add_module_with_pads({{board::kCirclePad, 60, 60, 0, kBoth, 1000, 1000},
                        {board::kCirclePad, 40, 40, 0, board::kComponentPad, 1200, 1000}});
  add_track_point(0, board::kTrackPoint, 0, 20, 2000, 2000);
  add_track_point(1, board::kThroughVia, 0, 50, 2000, 3000);
  add_track_point(1, board::kThroughVia, 1, 50, 2000, 3000);
  add_track_point(0, board::kForbiddenFill, 0, 20, 3000, 3000);
  add_track_point(1, board::kForbiddenFill, 0, 20, 3000, 4000);
  plot::plot_layer_pass();
  // The both-sided pad only (the component pad is on layer 2), the via,
  // then the one track segment with the dot at its start; its end gets none,
  // since the via's second record continues the track.
  EXPECT_EQ(calls_starting("circle"),
            (Calls{"circle 1000,1000 r25", "circle 2000,3000 r20", "circle 2000,2000 r5"}));
  EXPECT_EQ(calls_starting("draw").size(), 4u);
}

// Catches a drill symbol on a via that does not pass the drill layer pair.
TEST_F(PlotTest, DrillTemplateMarksHolesThroughTheLayerPair) {
  board::board_state().layer_count_code = 3;  // four layers
  add_module_with_pads({{board::kCirclePad, 60, 60, 0, kBoth, 1000, 1000},
                        {board::kSmdPad, 60, 40, 0, board::kComponentPad, 1100, 1000}});
  add_track_point(0, board::kThroughVia, 0, 50, 2000, 2000);
  add_track_point(1, board::kThroughVia, 3, 50, 2000, 2000);
  add_track_point(0, board::kBuriedVia, 2, 50, 3000, 3000);  // layers 3/4
  add_track_point(1, board::kBuriedVia, 3, 50, 3000, 3000);
  plot::plot_settings().pen = plot::kAutoSelectPen;
  plot::plot_drill_template_pass();
  EXPECT_EQ(calls_starting("circle"), (Calls{"circle 1000,1000 r27", "circle 2000,2000 r22"}));
  EXPECT_EQ(plot::plot_settings().pen, plot::kAutoSelectPen);  // restored after the pass
  EXPECT_EQ(calls_starting("pen"), (Calls{"pen 1", "pen 1"}));
}

// Catches a solder mask without its guard: a 60-mil pad with 5 mils of
// guard is a 70-mil round; a text pad gets nothing.
TEST_F(PlotTest, SolderMaskGrowsPadsByTheGuard) {
  fixed_pen(10);
  plot::plot_settings().guard = 5;
  add_module_with_pads({{board::kCirclePad, 60, 60, 0, kBoth, 1000, 1000},
                        {board::kTextPad, 60, 60, 0, board::kComponentPad, 1200, 1000}});
  plot::plot_solder_mask_pass();
  EXPECT_EQ(calls_starting("circle").front(), "circle 1000,1000 r30");
  for (const std::string& c : calls_starting("circle"))
    EXPECT_NE(c.find("1000,1000"), std::string::npos);
}

// Catches a solder-mask pass that takes the wrong pads or vias, or calls
// the driver in another order: pen choice, then the object, pad by pad.
TEST_F(PlotTest, SolderMaskCallSequenceOnASmallBoard) {
  plot::pen_tables().pens[0].width = 30;
  plot::pen_tables().pens[1].width = 60;
  plot::plot_settings().pen = plot::kAutoSelectPen;
  plot::plot_settings().guard = 10;
  plot::plot_settings().side = plot::kPlotSolderSide;
  add_module_with_pads({{board::kCirclePad, 40, 40, 0, kBoth, 1000, 1000},
                        {board::kSmdPad, 40, 80, 0, board::kComponentPad, 1000, 2000},
                        {board::kRectanglePad, 20, 60, 1, board::kSolderPad, 2000, 1000}});
  add_track_point(0, board::kThroughVia, 0, 20, 3000, 3000);
  add_track_point(1, board::kThroughVia, 1, 20, 3000, 3000);
  add_track_point(0, board::kBuriedVia, 1, 20, 3500, 3500);  // layer 2 only: not on layer 1
  add_track_point(1, board::kBuriedVia, 1, 20, 3500, 3500);
  plot::plot_solder_mask_pass();
  EXPECT_EQ(log(),
            (Calls{// the 40-mil circle grown to 60: pen 2 (60 mils), one circle of 0 left
                   "pen 2", "speed 0 units0", "third 0",
                   // the turned 20 x 60 rectangle: 80 along Y by 40 along X, pen 1
                   // (30 mils), one outline inset by 15 (D = 10, then -40)
                   "pen 1", "speed 0 units0", "third 0", "draw 1975,995 2025,995",
                   "draw 2025,995 2025,1005", "draw 2025,1005 1975,1005", "draw 1975,1005 1975,995",
                   // the through via grown to 40: pen 1, circle of radius 5
                   "pen 1", "speed 0 units0", "third 0", "circle 3000,3000 r5"}));
}

// Catches a silk screen drawn with the wrong pen or filled.
TEST_F(PlotTest, SilkScreenOutlinesPadsWithPenOne) {
  plot::plot_settings().pen = 5;
  plot::pen_tables().pens[0].width = 10;
  plot::plot_settings().silk_content = plot::kSilkPads;
  add_module_with_pads({{board::kCirclePad, 60, 60, 0, kBoth, 1000, 1000},
                        {board::kRectanglePad, 40, 80, 1, kBoth, 2000, 2000}});
  plot::plot_silk_screen_pass();
  EXPECT_EQ(calls_starting("circle"), (Calls{"circle 1000,1000 r25"}));
  // The turned 40 x 80 pad: 80 along Y, 40 along X, sides shortened by 10.
  EXPECT_EQ(calls_starting("draw"),
            (Calls{"draw 1960,1985 1960,2015", "draw 1965,2020 2035,2020",
                   "draw 2040,2015 2040,1985", "draw 2035,1980 1965,1980"}));
  EXPECT_EQ(plot::plot_settings().pen, 5);
  for (const std::string& c : calls_starting("pen")) EXPECT_EQ(c, "pen 1");
}

struct AutoPenCase {
  const char* name;
  int32_t width;
  uint8_t pen;
};
class AutoPenTest : public ::testing::TestWithParam<AutoPenCase> {
 protected:
  void SetUp() override { test_support::start_plot_machine("xxxx"); }
};

// Catches Auto Sel taking a pen wider than the object, a zero-width pen, or
// the later of two equal pens.
TEST_P(AutoPenTest, WidestPenNotAboveTheObject) {
  plot::PenTables& t = plot::pen_tables();
  const uint8_t widths[plot::kPenCount] = {10, 0,  25, 15, 25, 40, 10, 10,
                                           10, 10, 10, 10, 10, 10, 10, 10};
  for (int i = 0; i < plot::kPenCount; ++i) t.pens[size_t(i)].width = widths[i];
  plot::plot_settings().pen = plot::kAutoSelectPen;
  plot::choose_pen(plot::kLineShape, GetParam().width, GetParam().width);
  EXPECT_EQ(plot::plot_run().pen_number, GetParam().pen);
}

INSTANTIATE_TEST_SUITE_P(Widths, AutoPenTest,
                         ::testing::Values(AutoPenCase{"Exact", 15, 4},
                                           AutoPenCase{"FirstOfEqual", 30, 3},
                                           AutoPenCase{"Widest", 100, 6},
                                           AutoPenCase{"NoneKeepsPenInUse", 5, 0}),
                         [](const auto& row) { return std::string(row.param.name); });

// Catches photo-plot primitives that stroke what an exact aperture flashes.
TEST_F(PlotTest, PhotoModeFlashesExactApertures) {
  plot::PlotSettings& s = plot::plot_settings();
  s.photo_mode = true;
  s.pen = plot::kAutoSelectPen;
  plot::PenTables& t = plot::pen_tables();
  t.apertures[0] = {8, 8, plot::kLineShape};
  t.apertures[1] = {60, 40, plot::kRectangleShape};
  t.apertures[2] = {20, 20, plot::kLineShape};
  plot::plot_round(1000, 2000, 77);                   // rounds always flash
  plot::plot_rectangle(1000, 3000, 60, 40);           // exact: one flash
  plot::plot_track_body(1000, 1000, 1000, 2000, 20);  // exact line: one stroke
  EXPECT_EQ(drawing_calls(),
            (Calls{"flash 2000,1000", "flash 3000,1000", "draw 1000,1000 2000,1000"}));
  EXPECT_EQ(calls_starting("pen"), (Calls{"pen 3", "pen 2", "pen 3"}));
  // The aperture's own values go with it, never a pen-table entry.
  EXPECT_EQ(calls_starting("speed")[1], "speed 2 units0");
  EXPECT_EQ(calls_starting("third")[1], "third " + std::to_string(60 | (40 << 8)));
}

// Catches a photo plot that flashes whatever aperture an empty table holds.
TEST(PhotoPlotRefusal, EmptyApertureTableRefusesUntilAToolListIsBuilt) {
  test_support::start_plot_machine("x");
  plot::plot_settings().photo_mode = true;
  EXPECT_TRUE(plot::photo_plot_refused());
  EXPECT_NE(test_support::events().find("tone 1193 3"), std::string::npos);
  plot::pen_tables().apertures[0] = {8, 8, plot::kLineShape};
  EXPECT_FALSE(plot::photo_plot_refused());
  plot::plot_settings().photo_mode = false;
  plot::pen_tables().apertures[0] = {};
  EXPECT_FALSE(plot::photo_plot_refused());
}

struct InterruptCase {
  const char* name;
  const char* keys;
  bool aborted;
};
class InterruptionTest : public ::testing::TestWithParam<InterruptCase> {};

// Catches an interruption key that is ignored, a resume that loses the rest
// of the plot, and an abort that leaves the driver without its end call.
TEST_P(InterruptionTest, KeyStopsThePlotUntilCrOrEsc) {
  test_support::start_plot_machine(GetParam().keys);
  fixed_pen(10);
  add_module_with_pads({{board::kCirclePad, 60, 60, 0, kBoth, 1000, 1000},
                        {board::kCirclePad, 60, 60, 0, kBoth, 2000, 1000}});
  const plot::PlotResult r = plot::run_plot(5);
  EXPECT_EQ(r == plot::PlotResult::kAborted, GetParam().aborted);
  EXPECT_EQ(logging_plotter().calls.back(), "end");
  // Two 60-mil rounds of three circles each (radius 25, 15 and 5).
  EXPECT_EQ(calls_starting("circle").size(), GetParam().aborted ? 0u : 6u);
}

INSTANTIATE_TEST_SUITE_P(Keys, InterruptionTest,
                         ::testing::Values(InterruptCase{"Uninterrupted", "", false},
                                           InterruptCase{"Resumed", "{@break}x{ENTER}", false},
                                           InterruptCase{"Aborted", "{@break}x{ESC}", true}),
                         [](const auto& row) { return std::string(row.param.name); });

// Catches a plot that opens the driver in the wrong order.
TEST_F(PlotTest, PlotOpensWithPortSizeAndBegin) {
  plot::plot_settings().paper_size = 2;
  plot::run_plot(7);
  ASSERT_GE(log().size(), 4u);
  EXPECT_EQ(log()[0], "port ch1 baud9600 parity0 bits8 stop2");
  EXPECT_EQ(log()[1], "size C");
  EXPECT_EQ(log()[2], "begin");
  EXPECT_EQ(log().back(), "end");
}

}  // namespace
