#pragma once
// An editor machine with the logging plotter driver loaded and the plot
// state fresh, and small board records for the plot tests.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "board/board_operations.h"
#include "logging_plotter.h"

namespace test_support {

// Starts the editor machine (keys typed after the adapter letter), installs
// the logging driver, and resets plot settings, tables and the run, with the
// paper extents of size A (8,000 by 10,000) taken.
void start_plot_machine(const std::string& keys = "");

// One module on the component side holding the given pads; each pad is
// (type, vertical, horizontal, orientation, sides, y, x).
struct PadSpec {
  uint8_t type;
  int16_t vertical, horizontal;
  uint8_t orientation;
  uint8_t sides;
  int16_t y, x;
};
void add_module_with_pads(std::initializer_list<PadSpec> pads, uint8_t side = 1);

// A track record: join flag, point kind, layer code, width, position.
void add_track_point(uint8_t join, uint8_t kind, uint8_t layer, uint8_t width, int16_t y,
                     int16_t x);

class PlotTest : public ::testing::Test {
 protected:
  void SetUp() override { start_plot_machine(); }
  static const std::vector<std::string>& log() { return logging_plotter().calls; }
};

}  // namespace test_support
