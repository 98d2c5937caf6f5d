// Backends of the plotter interface built into a program: an installed
// backend takes every call instead of the loaded driver, with the same
// block orders and start points, and one that no one watches is never
// interrupted and shows no message.
#include "plot/plotter_backend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "plot/pen_tables.h"
#include "plot/plot_output.h"
#include "plot/plot_passes.h"
#include "plot/plot_settings.h"
#include "plot/plotter_interface.h"
#include "plot_fixture.h"
#include "shell/editor_fixture.h"

namespace {

using test_support::logging_plotter;

class TextBackend final : public plot::PlotterBackend {
 public:
  explicit TextBackend(bool attended, uint8_t code = 0) : attended_(attended), code_(code) {}
  std::vector<std::string> calls;

  uint8_t port() override { return note("port"); }
  uint8_t begin_plot() override { return note("begin"); }
  uint8_t end_plot() override { return note("end"); }
  uint8_t pen_speed(uint8_t speed, uint8_t units) override {
    return note("speed " + std::to_string(speed) + "," + std::to_string(units));
  }
  uint8_t third_value(uint16_t value) override { return note("third " + std::to_string(value)); }
  uint8_t select_pen(uint8_t number) override { return note("pen " + std::to_string(number)); }
  uint8_t draw(uint16_t a, uint16_t b, uint16_t c, uint16_t d) override {
    return note("draw " + pair(a, b) + " " + pair(c, d));
  }
  uint8_t circle(uint16_t a, uint16_t b, uint16_t r) override {
    return note("circle " + pair(a, b) + " r" + std::to_string(r));
  }
  uint8_t flash(uint16_t a, uint16_t b) override { return note("flash " + pair(a, b)); }
  bool paper_size(char code, uint16_t* y, uint16_t* x) override {
    note(std::string("paper ") + code);
    *y = 1234, *x = 5678;
    return true;
  }
  bool attended() const override { return attended_; }

 private:
  static std::string pair(uint16_t a, uint16_t b) {
    return std::to_string(a) + "," + std::to_string(b);
  }
  uint8_t note(const std::string& s) {
    calls.push_back(s);
    return code_;
  }
  bool attended_;
  uint8_t code_;
};

class BackendTest : public ::testing::Test {
 protected:
  void SetUp() override { test_support::start_plot_machine(); }
  void TearDown() override { plot::install_plotter_backend(nullptr); }
};

// Catches a call that still reaches the loaded driver, or a start point not
// shared between moves and flashes as the point block shares it.
TEST_F(BackendTest, InstalledBackendTakesEveryCallInBlockOrder) {
  TextBackend backend(true);
  plot::install_plotter_backend(&backend);
  plot::plot_settings().photo_mode = true;  // X first
  plot::plotter_call(plot::kSelectPenFunction, 3);
  plot::plotter_call(plot::kMoveFunction, 100, 200);
  plot::plotter_call(plot::kDrawFunction, 300, 400);
  plot::plotter_call(plot::kFlashFunction, 10, 20);
  plot::plotter_call(plot::kDrawFunction, 30, 40);
  plot::plotter_call(plot::kCircleFunction, 7, 8, 9);
  plot::plotter_call(plot::kPaperExtentsFunction, 'A');
  EXPECT_EQ(backend.calls,
            (std::vector<std::string>{"pen 3", "draw 200,100 400,300", "flash 20,10",
                                      "draw 20,10 40,30", "circle 7,8 r9", "paper A"}));
  EXPECT_EQ(plot::plot_settings().extent_y, 1234);
  EXPECT_EQ(plot::plot_settings().extent_x, 5678);
  EXPECT_TRUE(logging_plotter().calls.empty());
  plot::install_plotter_backend(nullptr);
  plot::plotter_call(plot::kSelectPenFunction, 4);
  EXPECT_EQ(logging_plotter().calls, (std::vector<std::string>{"pen 4"}));
}

// Catches a key wait or a message for a device no one sits at: the key typed
// before the plot must neither stop it nor be read, and an error code is
// kept without a beep.
TEST_F(BackendTest, UnattendedBackendIsNeverInterruptedNorShowsErrors) {
  test_support::start_plot_machine("{@break}x{ESC}");  // a key that would stop the plot
  test_support::add_module_with_pads(
      {{board::kCirclePad, 60, 60, 0, board::kBothSidesPad, 500, 500},
       {board::kCirclePad, 60, 60, 0, board::kBothSidesPad, 500, 700}});
  TextBackend backend(false);
  plot::install_plotter_backend(&backend);
  plot::plot_settings().plot_layer = 0;
  plot::plot_layer_pass();
  EXPECT_FALSE(plot::plot_run().aborted);
  EXPECT_EQ(std::count(backend.calls.begin(), backend.calls.end(), "circle 500,500 r25") +
                std::count(backend.calls.begin(), backend.calls.end(), "circle 500,700 r25"),
            2);

  TextBackend failing(false, 5);
  plot::install_plotter_backend(&failing);
  EXPECT_EQ(plot::plotter_call(plot::kSelectPenFunction, 1), 5);
  EXPECT_EQ(test_support::events().find("tone 1193 3"), std::string::npos);
}

}  // namespace
