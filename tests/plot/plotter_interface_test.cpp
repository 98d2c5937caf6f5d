// The plotter-driver calls: error codes, the block orders, move and draw,
// and a missing driver.
#include "plot/plotter_interface.h"

#include <gtest/gtest.h>

#include "config/configuration_area.h"
#include "plot/plot_commands.h"
#include "plot/plot_job.h"
#include "plot/plot_settings.h"
#include "plot/plot_status.h"
#include "plot/plotter_driver.h"
#include "plot_fixture.h"
#include "shell/editor_fixture.h"

namespace {

using test_support::logging_plotter;
using test_support::PlotTest;

struct ErrorCase {
  const char* name;
  uint8_t driver_code;
  uint8_t checked_code;
  bool beeps;
};

class DriverErrorTest : public ::testing::TestWithParam<ErrorCase> {
 protected:
  void SetUp() override { test_support::start_plot_machine("x"); }
};

// Catches a wrong reading of the driver's error code: 2 must stay silent,
// codes above 18 are success, every other code up to 18 beeps and waits.
TEST_P(DriverErrorTest, CodeIsCheckedAsTheTableSays) {
  const ErrorCase& c = GetParam();
  logging_plotter().next_error = c.driver_code;
  EXPECT_EQ(plot::plotter_call(plot::kSelectPenFunction, 3), c.checked_code);
  EXPECT_EQ(plot::plotter_calls().last_error, c.checked_code);
  const bool beeped = test_support::events().find("tone 1193 3") != std::string::npos;
  EXPECT_EQ(beeped, c.beeps);
}

INSTANTIATE_TEST_SUITE_P(Codes, DriverErrorTest,
                         ::testing::Values(ErrorCase{"Success", 0, 0, false},
                                           ErrorCase{"InvalidFunction", 1, 1, true},
                                           ErrorCase{"FileNotFoundIsSilent", 2, 2, false},
                                           ErrorCase{"AccessDenied", 5, 5, true},
                                           ErrorCase{"NoMoreFiles", 18, 18, true},
                                           ErrorCase{"NineteenIsSuccess", 19, 0, false},
                                           ErrorCase{"LargeIsSuccess", 200, 0, false}),
                         [](const auto& row) { return std::string(row.param.name); });

// Catches a draw that advances the start point: both lines start at the move.
TEST_F(PlotTest, TwoDrawsAfterOneMoveStartAtTheMove) {
  plot::plotter_call(plot::kMoveFunction, 100, 200);
  plot::plotter_call(plot::kDrawFunction, 300, 400);
  plot::plotter_call(plot::kDrawFunction, 500, 600);
  EXPECT_EQ(log(), (std::vector<std::string>{"draw 100,200 300,400", "draw 100,200 500,600"}));
}

struct OrderCase {
  const char* name;
  bool photo, rotation;
  const char* draw;
  const char* circle;
};

class BlockOrderTest : public ::testing::TestWithParam<OrderCase> {
 protected:
  void SetUp() override { test_support::start_plot_machine(); }
};

// Catches a swapped block order: pen plotters get Y first (E - X, Y turned),
// photo-plotters X first and never turned; circles keep the pen order.
TEST_P(BlockOrderTest, PointsGoInTheOrderOfTheMode) {
  const OrderCase& c = GetParam();
  plot::plot_settings().photo_mode = c.photo;
  plot::plot_settings().rotation = c.rotation;
  plot::plotter_call(plot::kMoveFunction, 10, 20);
  plot::plotter_call(plot::kDrawFunction, 30, 40);
  plot::plotter_call(plot::kCircleFunction, 50, 60, 7);
  EXPECT_EQ(logging_plotter().calls, (std::vector<std::string>{c.draw, c.circle}));
}

INSTANTIATE_TEST_SUITE_P(
    Modes, BlockOrderTest,
    ::testing::Values(
        OrderCase{"PenPlotter", false, false, "draw 10,20 30,40", "circle 50,60 r7"},
        OrderCase{"PenRotated", false, true, "draw 7980,10 7960,30", "circle 7940,50 r7"},
        OrderCase{"Photo", true, false, "draw 20,10 40,30", "circle 50,60 r7"},
        OrderCase{"PhotoIgnoresRotation", true, true, "draw 20,10 40,30", "circle 50,60 r7"}),
    [](const auto& row) { return std::string(row.param.name); });

// Catches a call into a driver that is not there, and a panel that does
// not name the configured driver then.
TEST_F(PlotTest, MissingDriverMakesNoCall) {
  plot::plotter_driver().present = false;
  plot::plotter_calls().calls = 0;
  for (uint8_t f : {0, 1, 2, 3, 5, 6, 9, 0x0B, 0x0F, 0x10, 0x13})
    EXPECT_EQ(plot::plotter_call(f, 1, 2, 3), 0);
  config::ConfigurationArea(config::configuration_area())
      .set_text(config::kPlotterDriverName, "PLOTTER7.DRV");
  plot::open_plot_menu();
  plot::run_plot(5);
  EXPECT_EQ(plot::plotter_calls().calls, 0);
  EXPECT_TRUE(log().empty());
  char head[plot::kPlotStatusChars + 1], values[plot::kPlotStatusChars + 1];
  plot::format_plot_status(head, values);
  EXPECT_EQ(std::string(values).substr(0, 10), "PLOTTER7 A");
}

// Catches paper extents not taken from the driver's far pointer.
TEST_F(PlotTest, PaperExtentsComeFromTheDriver) {
  logging_plotter().extent_y = 1234;
  logging_plotter().extent_x = 5678;
  plot::plot_settings().paper_size = 5;  // A3
  plot::ask_paper_extents();
  EXPECT_EQ(log().back(), "size 3");
  EXPECT_EQ(plot::plot_settings().extent_y, 1234);
  EXPECT_EQ(plot::plot_settings().extent_x, 5678);
}

}  // namespace
