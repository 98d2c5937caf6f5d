#pragma once
// A plotter driver for the tests: it honours the entry table of
// plot/plotter_entries.h and records every call as one line of text, so a
// test can compare the call sequence the plot code makes. It is installed
// as the loaded plotter driver of the running machine, through its start
// routine at offset 0 of a block, as the loader would.
#include <cstdint>
#include <string>
#include <vector>

namespace test_support {

struct LoggingPlotter {
  std::vector<std::string> calls;  // "pen 1", "draw 10,20 30,40", "circle 5,6 r7", ...
  uint8_t next_error = 0;          // returned by the next call (then 0 again)
  uint16_t extent_y = 8000, extent_x = 10000;
};
LoggingPlotter& logging_plotter();

// Allocates the driver block, runs the start routine and makes it the
// editor's plotter driver; the log starts empty.
void install_logging_plotter();

// The calls whose text begins with `prefix`.
std::vector<std::string> calls_starting(const std::string& prefix);

}  // namespace test_support
