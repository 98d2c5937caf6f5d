/*
 * Each test works on its own copy of the workspace tree, made under one folder per process, and
 * drives the editor there through a shell command. A run's screenshot, events log and output go to
 * dot-files in that workspace, which are read back into a Run once the command has ended. Several
 * runs may share a workspace, so a later one sees the files an earlier one wrote. The PNG is
 * turned into plain 0xRRGGBB pixels, which tests can compare with the EGA palette given here.
 */
#include "editor_run.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "png_decode.h"

namespace fs = std::filesystem;

namespace e2e {
namespace {

// Inside single quotes the shell takes every character literally except the quote itself, so that
// one closes the string, adds an escaped quote and reopens it: it's becomes 'it'\''s'.
std::string quote(const std::string& s) {
  std::string q = "'";
  for (char c : s) {
    if (c == '\'')
      q += "'\\''";
    else
      q += c;
  }
  return q + "'";
}

// Copies the tree `from` to `to`. The board and file-service tests make and
// remove folders of their own under the workspace's DESIGN folder while
// other tests run, so an entry that vanishes during the copy is skipped
// instead of failing the copy.
void copy_tree(const fs::path& from, const fs::path& to) {
  fs::create_directories(to);
  std::error_code ec;
  for (fs::directory_iterator it(from, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code entry_ec;
    const fs::path target = to / it->path().filename();
    if (it->is_directory(entry_ec)) {
      copy_tree(it->path(), target);
    } else {
      fs::copy_file(it->path(), target, fs::copy_options::overwrite_existing, entry_ec);
    }
  }
}

}  // namespace

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string workspace_with_driver(const std::string& driver) {
  const std::string ws = make_workspace();
  const std::string cmd = std::string(PCB_BINARY_DIR) + "/set_configuration " + ws +
                          "/BRDCONF.OVL plotter-driver=" + driver + " >/dev/null";
  // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in a
  // function that returns a string. A failed command marks the test as failed, yet the path is
  // still returned.
  EXPECT_EQ(std::system(cmd.c_str()), 0);
  return ws;
}

uint32_t ega_rgb(int colour) {
  static const uint32_t kPalette[16] = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA,
                                        0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
                                        0x555555, 0x5555FF, 0x55FF55, 0x55FFFF,
                                        0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};
  // The mask keeps the index inside the table: 14 gives 0xFFFF55, and so does 30.
  return kPalette[colour & 15];
}

// The folder that holds this test process's workspaces; it and all in it
// are removed when the process ends, so runs leave nothing behind.
const fs::path& workspace_root() {
  struct Root {
    fs::path path = fs::temp_directory_path() / ("pcbedit-e2e-" + std::to_string(getpid()));
    pid_t owner = getpid();
    ~Root() {
      // A forked child that exits normally runs this destructor too; the pid check keeps it from
      // deleting the folder its parent still uses.
      if (getpid() != owner) return;
      std::error_code ignored;
      fs::remove_all(path, ignored);
    }
  };
  static const Root root;
  return root.path;
}

std::string make_workspace(const std::vector<std::string>& omit) {
  static int serial = 0;
  fs::path dir = workspace_root() / std::to_string(serial++);
  fs::create_directories(workspace_root());
  // Process ids are reused, so a folder left by a killed run could have this same name.
  fs::remove_all(dir);
  copy_tree(PCB_WORKSPACE, dir);
  for (const std::string& name : omit) fs::remove_all(dir / name);
  return dir.string();
}

Run run_editor(const std::string& workspace, const std::string& keys,
               const std::vector<std::string>& args) {
  Run run;
  run.workspace = workspace;
  const std::string shot = workspace + "/.screen.png";
  const std::string events = workspace + "/.events.txt";
  const std::string out = workspace + "/.stdout.txt";
  // In a reused workspace, an old screenshot or log would otherwise pass for the result of a run
  // that wrote none.
  fs::remove(shot);
  fs::remove(events);
  std::string cmd = "cd " + quote(workspace) + " && " + quote(std::string(PCB_BINARY_DIR) + "/pcbedit") +
                    " --headless --screenshot " + quote(shot) + " --events " + quote(events) +
                    " --keys " + quote(keys);
  for (const std::string& a : args) {
    cmd += ' ';
    cmd += quote(a);
  }
  cmd += " </dev/null >" + quote(out) + " 2>&1";
  const int raw = std::system(cmd.c_str());
  // A shell that did not exit normally, or could not be started, gives -1.
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.output = read_file(out);
  std::istringstream lines(read_file(events));
  for (std::string line; std::getline(lines, line);) run.events.push_back(line);
  if (fs::exists(shot)) run.screen = read_png(shot);
  return run;
}

Screen read_png(const std::string& path) {
  test_support::DecodedPng png;
  std::string why;
  if (!test_support::decode_png(read_file(path), &png, &why)) return Screen{};
  Screen screen;
  screen.width = png.width;
  screen.height = png.height;
  screen.rgb.resize(size_t(png.width) * size_t(png.height));
  for (size_t i = 0; i < screen.rgb.size(); ++i) {
    if (png.colour_type == 3) {
      const uint8_t index = png.pixels[i];
      // An index past the end of the palette becomes black instead of reading out of bounds.
      screen.rgb[i] = index < png.palette.size() ? png.palette[index] : 0;
    } else {
      // Three bytes per pixel: pixel 2 starts at byte 6, and FF 55 00 there becomes 0xFF5500.
      const uint8_t* p = &png.pixels[3 * i];
      screen.rgb[i] = uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
    }
  }
  return screen;
}

}  // namespace e2e
