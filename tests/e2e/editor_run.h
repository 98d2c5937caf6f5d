#pragma once
// Runs the editor headless in a fresh copy of the workspace and gathers what
// it left behind: exit status, standard output, the events log and the
// final screen.
#include <cstdint>
#include <string>
#include <vector>

namespace e2e {

struct Screen {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> rgb;  // 0xRRGGBB per pixel, row by row
  uint32_t at(int x, int y) const { return rgb[size_t(y) * width + x]; }
  bool empty() const { return rgb.empty(); }
};

struct Run {
  int status = -1;
  std::string output;               // standard output
  std::vector<std::string> events;  // lines of the events log
  Screen screen;                    // final screenshot
  std::string workspace;            // where it ran
};

// A fresh workspace copied from the build's, in a temporary folder. `omit`
// names files (relative paths) left out of the copy.
std::string make_workspace(const std::vector<std::string>& omit = {});

// A fresh workspace whose configuration names `driver` as the plotter driver.
std::string workspace_with_driver(const std::string& driver);

// The whole file, or nothing when it cannot be read.
std::string read_file(const std::string& path);

// Runs `pcbedit --headless` in `workspace` with the key script and the
// extra arguments (machine options first, then the command tail).
Run run_editor(const std::string& workspace, const std::string& keys,
               const std::vector<std::string>& args = {});

// Reads a PNG written by the machine (8-bit palette or RGB); an empty
// screen for a file that is not one.
Screen read_png(const std::string& path);

// The EGA's standard colour as the screenshots show it.
uint32_t ega_rgb(int colour);

}  // namespace e2e
