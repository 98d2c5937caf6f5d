#include "editor_run.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace e2e {
namespace {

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

uint32_t be32(const std::string& s, size_t at) {
  return (uint32_t(uint8_t(s[at])) << 24) | (uint32_t(uint8_t(s[at + 1])) << 16) |
         (uint32_t(uint8_t(s[at + 2])) << 8) | uint32_t(uint8_t(s[at + 3]));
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
  EXPECT_EQ(std::system(cmd.c_str()), 0);
  return ws;
}

uint32_t ega_rgb(int colour) {
  static const uint32_t kPalette[16] = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA,
                                        0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
                                        0x555555, 0x5555FF, 0x55FF55, 0x55FFFF,
                                        0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};
  return kPalette[colour & 15];
}

// The folder that holds this test process's workspaces; it and all in it
// are removed when the process ends, so runs leave nothing behind.
const fs::path& workspace_root() {
  struct Root {
    fs::path path = fs::temp_directory_path() / ("pcbedit-e2e-" + std::to_string(getpid()));
    pid_t owner = getpid();
    ~Root() {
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
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.output = read_file(out);
  std::istringstream lines(read_file(events));
  for (std::string line; std::getline(lines, line);) run.events.push_back(line);
  if (fs::exists(shot)) run.screen = read_png(shot);
  return run;
}

Screen read_png(const std::string& path) {
  Screen screen;
  const std::string png = read_file(path);
  if (png.size() < 8 || png.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) return screen;
  int width = 0, height = 0, colour_type = 0;
  std::vector<uint32_t> palette;
  std::string zdata;
  for (size_t at = 8; at + 12 <= png.size();) {
    const uint32_t length = be32(png, at);
    const std::string type = png.substr(at + 4, 4);
    const std::string data = png.substr(at + 8, length);
    if (type == "IHDR") {
      width = int(be32(data, 0));
      height = int(be32(data, 4));
      colour_type = uint8_t(data[9]);
    } else if (type == "PLTE") {
      for (size_t i = 0; i + 2 < data.size(); i += 3)
        palette.push_back((uint32_t(uint8_t(data[i])) << 16) | (uint32_t(uint8_t(data[i + 1])) << 8) |
                          uint8_t(data[i + 2]));
    } else if (type == "IDAT") {
      zdata += data;
    }
    at += 12 + length;
  }
  // zlib stream of stored blocks only.
  std::string raw;
  for (size_t at = 2; at + 5 <= zdata.size();) {
    const uint8_t header = uint8_t(zdata[at]);
    if ((header & 6) != 0) return screen;  // compressed block: not ours
    const size_t len = uint8_t(zdata[at + 1]) | (size_t(uint8_t(zdata[at + 2])) << 8);
    raw += zdata.substr(at + 5, len);
    at += 5 + len;
    if (header & 1) break;
  }
  const int bpp = colour_type == 3 ? 1 : 3;
  const size_t stride = size_t(width) * bpp + 1;
  if (width <= 0 || height <= 0 || raw.size() < stride * height) return screen;
  screen.width = width;
  screen.height = height;
  screen.rgb.resize(size_t(width) * height);
  for (int y = 0; y < height; ++y) {
    const char* row = raw.data() + stride * y;
    if (row[0] != 0) return Screen{};  // only unfiltered rows
    for (int x = 0; x < width; ++x) {
      const uint8_t* p = reinterpret_cast<const uint8_t*>(row + 1 + size_t(x) * bpp);
      screen.rgb[size_t(y) * width + x] =
          bpp == 1 ? (p[0] < palette.size() ? palette[p[0]] : 0)
                   : (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2];
    }
  }
  return screen;
}

}  // namespace e2e
