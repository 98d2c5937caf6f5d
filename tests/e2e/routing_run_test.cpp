// Manual routing, Delete > Track, board edges and zone outlines through the
// headless editor, with the board files it writes compared byte for byte.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "editor_run.h"

namespace {

namespace fs = std::filesystem;

void put16(std::string& s, size_t at, int v) {
  s[at] = char(v & 0xFF);
  s[at + 1] = char((v >> 8) & 0xFF);
}

std::string header(int module_end, int edges, int tracks, int zones) {
  std::string h(48, '\0');
  h[8] = char(0xAC);
  h[11] = 1;  // two layers
  put16(h, 28, 48);
  put16(h, 30, module_end);
  put16(h, 32, module_end);
  put16(h, 34, edges);
  put16(h, 36, tracks);
  put16(h, 38, zones);
  put16(h, 46, zones);
  return h;
}

// A point record: flags, width, Y, X, reference word.
std::string point(int flags, int width, int y, int x, int reference) {
  std::string p(8, '\0');
  p[0] = char(flags);
  p[1] = char(width);
  put16(p, 2, y);
  put16(p, 4, x);
  put16(p, 6, reference);
  return p;
}

std::string pad(const char* name, int y, int x) {
  std::string p(24, '\0');
  p.replace(0, 4, name);
  p.replace(4, 8, "N1      ");
  p[12] = 1;  // circle
  put16(p, 13, 60);
  put16(p, 15, 60);
  p[18] = 3;  // both sides
  p[19] = 32;
  put16(p, 20, y);
  put16(p, 22, x);
  return p;
}

// One module with two pads of net N1 at (750, 1550) and (1050, 1850); the
// editor starts with the cursor on the module's anchor (900, 1700).
std::string module(int dx = 0) {
  std::string m(48, '\0');
  m.replace(0, 8, "STAMP   ");
  m[8] = char(0xAA);
  m[10] = 1;
  put16(m, 12, 720);
  put16(m, 14, 1080);
  put16(m, 16, 1520 + dx);
  put16(m, 18, 1880 + dx);
  put16(m, 20, 900);
  put16(m, 22, 1700 + dx);
  put16(m, 28, 48);
  put16(m, 30, 48);
  put16(m, 32, 48);
  put16(m, 34, 96);
  put16(m, 36, 96);
  m.replace(38, 8, "U1      ");
  put16(m, 46, 96);
  return m + pad("1   ", 750, 1550 + dx) + pad("2   ", 1050, 1850 + dx);
}
constexpr int kPadA = 96;  // the first pad's offset in the module buffer
constexpr int kModuleEnd = 48 + 96;

std::string read_file(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string repeat(const char* key, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += key;
  return s;
}

// Catches a hand-routed track stored with the wrong flags, widths, via
// records or reference word, and Delete > Track that leaves a segment
// joined (the saved board would still show it).
TEST(RoutingRun, TrackThroughAViaSavedThenDeleted) {
  const std::string workspace = e2e::make_workspace();
  const fs::path design = fs::path(workspace) / "DESIGN";
  std::ofstream(design / "SMALL.PCB", std::ios::binary) << header(kModuleEnd, 0, 0, 0) + module();
  const std::string route =
      "rNC" + repeat("{UP}", 3) + repeat("{LEFT}", 3) +   // compile; to the first pad
      "B{ESC}" +                                          // Begin; the first link is the target
      repeat("{RIGHT}", 3) + "O" +                        // a via to layer 1
      repeat("{DOWN}", 6) + "B" + repeat("{RIGHT}", 3) +  // a vertex, then the second pad
      "E" +                                               // End: back to the top line
      "qwOUT.PCB{ENTER}" +                                // Write to File
      "dOD" + "T" + "{ESC}{ESC}" +                        // Delete > Object > Track at the pad
      "qwOUT2.PCB{ENTER}";
  const e2e::Run run = e2e::run_editor(workspace, "A " + route, {"SMALL.PCB"});
  EXPECT_EQ(run.status, 0) << run.output;

  const std::string routed = header(kModuleEnd, 0, 5, 0) + module() +
                             point(0x10, 15, 750, 1550, kPadA) +  // start on the pad, layer 2
                             point(0x17, 45, 750, 1700, kPadA) +  // through via, its size
                             point(0x01, 15, 750, 1700, kPadA) +  // on layer 1
                             point(0x01, 15, 1050, 1700, kPadA) +
                             point(0x01, 15, 1050, 1850, kPadA);  // the second pad
  EXPECT_EQ(read_file(design / "OUT.PCB"), routed);
  // Every segment deleted; packing drops the lone points but the last.
  const std::string deleted =
      header(kModuleEnd, 0, 1, 0) + module() + point(0x00, 15, 1050, 1850, kPadA);
  EXPECT_EQ(read_file(design / "OUT2.PCB"), deleted);
}

// Catches Block > Copy through its menus that leaves the module or its
// track behind, copies them off the dragged offset, or changes the
// originals.
TEST(RoutingRun, BlockCopyOfAModuleWithItsTrack) {
  const std::string workspace = e2e::make_workspace();
  const fs::path design = fs::path(workspace) / "DESIGN";
  const std::string track = point(0x00, 15, 750, 1550, kPadA) + point(0x01, 15, 1050, 1850, kPadA);
  std::ofstream(design / "SMALL.PCB", std::ios::binary)
      << header(kModuleEnd, 0, 2, 0) + module() + track;
  const std::string keys = "A bC" + repeat("{UP}", 4) + repeat("{LEFT}", 4) + "B" +  // (700, 1500)
                           repeat("{DOWN}", 8) + repeat("{RIGHT}", 8) + "E" +         // (1100, 1900)
                           "A" + repeat("{RIGHT}", 10) + "P" +                        // 500 mils right
                           "{ESC}qwOUT.PCB{ENTER}";
  const e2e::Run run = e2e::run_editor(workspace, keys, {"SMALL.PCB"});
  EXPECT_EQ(run.status, 0) << run.output;
  const std::string copied = header(kModuleEnd + 96, 0, 4, 0) + module() + module(500) + track +
                             point(0x00, 15, 750, 2050, kPadA) + point(0x01, 15, 1050, 2350, kPadA);
  EXPECT_EQ(read_file(design / "OUT.PCB"), copied);
}

// Pixels of one colour in a rectangle of the screen.
int count_in(const e2e::Screen& s, uint32_t rgb, int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (s.at(x, y) == rgb) ++n;
  return n;
}

// Catches Delete > Block that removes the module but leaves the Delete
// list it returns to painted over by the redraw (the list is current, its
// keys act, and nothing of it is seen).
TEST(RoutingRun, DeleteBlockOfAModuleReturnsToTheDeleteListInView) {
  const std::string workspace = e2e::make_workspace();
  const fs::path design = fs::path(workspace) / "DESIGN";
  const std::string shot = workspace + "/deleted.png";
  std::ofstream(design / "SMALL.PCB", std::ios::binary) << header(kModuleEnd, 0, 0, 0) + module();
  const std::string keys = "A dB" + repeat("{UP}", 4) + repeat("{LEFT}", 4) + "B" +  // (700, 1500)
                           repeat("{DOWN}", 8) + repeat("{RIGHT}", 8) + "E" +        // (1100, 1900)
                           "M{@shot " + shot + "}{ESC}qwOUT.PCB{ENTER}";
  const e2e::Run run = e2e::run_editor(workspace, keys, {"SMALL.PCB"});
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(read_file(design / "OUT.PCB"), header(48, 0, 0, 0));
  // The list's frame (colour 4) at the top left, as when the list opens.
  const e2e::Screen after = e2e::read_png(shot);
  EXPECT_GT(count_in(after, e2e::ega_rgb(4), 0, 10, 120, 60), 40);
}

// Catches Seed chosen in the Zone list that fills but leaves the list (in
// which it stays) painted over by the fill's redraw.
TEST(RoutingRun, SeedFromTheZoneListKeepsTheListInView) {
  const std::string workspace = e2e::make_workspace();
  const fs::path design = fs::path(workspace) / "DESIGN";
  const std::string shot = workspace + "/seeded.png";
  std::ofstream(design / "SMALL.PCB", std::ios::binary) << header(kModuleEnd, 0, 0, 0) + module();
  const std::string keys = "A pZ" + repeat("{UP}", 6) + repeat("{LEFT}", 6) + "B" +  // (600, 1400)
                           repeat("{RIGHT}", 12) + "B" + repeat("{DOWN}", 12) + "B" +
                           repeat("{LEFT}", 12) + "B" + repeat("{UP}", 12) + "E" +
                           repeat("{DOWN}", 3) + repeat("{RIGHT}", 3) +  // on the first pad
                           "{ENTER}S{@shot " + shot + "}";
  const e2e::Run run = e2e::run_editor(workspace, keys, {"SMALL.PCB"});
  EXPECT_EQ(run.status, 0) << run.output;
  const e2e::Screen after = e2e::read_png(shot);
  EXPECT_GT(count_in(after, e2e::ega_rgb(2), 0, 12, after.width, after.height - 30), 1000);
  EXPECT_GT(count_in(after, e2e::ega_rgb(4), 0, 10, 120, 110), 40);  // the list's frame
}

int count_colour(const e2e::Screen& s, uint32_t rgb) {
  int n = 0;
  // The board area, without the readout box at the top right.
  for (int y = 12; y < s.height - 30; ++y)
    for (int x = 0; x < s.width; ++x)
      if (!(x >= 536 && y < 56) && s.at(x, y) == rgb) ++n;
  return n;
}

// Catches an edge outline not stored as drawn (the angle rule's second
// vertex, join flags), and zone outlines that Escape does not remove from
// the screen and the zone buffer.
TEST(RoutingRun, EdgeSavedZoneOutlineDiscardedByEscape) {
  const std::string workspace = e2e::make_workspace();
  const fs::path design = fs::path(workspace) / "DESIGN";
  const std::string shot = workspace + "/zone.png";
  const std::string keys =
      "A {ENTER}"  // no board
      "pEB" +
      repeat("{RIGHT}", 4) + "B" +                        // edge ...
      repeat("{DOWN}", 3) + repeat("{RIGHT}", 1) + "E" +  // ... straightened
      "{ESC}pZB" + repeat("{UP}", 2) + "B" + repeat("{LEFT}", 2) + "E" + "{@shot " + shot +
      "}{ESC}{ESC}" +  // Escape in the Zone bar
      "qwOUT.PCB{ENTER}";
  const e2e::Run run = e2e::run_editor(workspace, keys);
  EXPECT_EQ(run.status, 0) << run.output;
  // The cursor starts at (750, 1550); one key moves it 50 mils.
  const std::string edge = point(0, 0, 750, 1550, 0) + point(1, 0, 750, 1750, 0) +
                           point(1, 0, 900, 1750, 0);  // (900, 1800): three down, one right
  EXPECT_EQ(read_file(design / "OUT.PCB"), header(48, 3, 0, 0) + edge);

  const e2e::Screen pending = e2e::read_png(shot);
  const uint32_t zone_colour = e2e::ega_rgb(2);  // layer 2's colour as configured
  EXPECT_GT(count_colour(pending, zone_colour), 10);
  EXPECT_EQ(count_colour(run.screen, zone_colour), 0);
}

// Catches Place > Zone > Seed not reaching the filler from the keys, or a
// fill stored wrongly: a square Copper outline drawn on layer 2 and seeded
// inside gives one stroke per interior row and column (grid 50, so width
// 50), kind 4 on layer code 1, fill identifier 2, and no outline is kept.
TEST(RoutingRun, ZoneSeededFromTheKeysIsSavedAsFillStrokes) {
  const std::string workspace = e2e::make_workspace();
  const std::string keys = "A {ENTER}pZB" + repeat("{RIGHT}", 6) + "B" + repeat("{DOWN}", 6) +
                           "B" + repeat("{LEFT}", 6) + "B" + repeat("{UP}", 6) + "E" +
                           repeat("{DOWN}", 3) + repeat("{RIGHT}", 3) + "S{ESC}{ESC}" +
                           "qwFILL.PCB{ENTER}";
  const e2e::Run run = e2e::run_editor(workspace, keys);
  EXPECT_EQ(run.status, 0) << run.output;
  // The outline runs from (750, 1550) to (1050, 1850): interior cells 800
  // ... 1000 by 1600 ... 1800.
  std::string strokes;
  for (int y = 800; y <= 1000; y += 50)
    strokes += point(0x18, 50, y, 1600, 2) + point(0x19, 50, y, 1800, 2);
  for (int x = 1600; x <= 1800; x += 50)
    strokes += point(0x18, 50, 800, x, 2) + point(0x19, 50, 1000, x, 2);
  EXPECT_EQ(read_file(fs::path(workspace) / "DESIGN" / "FILL.PCB"), header(48, 0, 20, 0) + strokes);
  fs::remove_all(workspace);
}

}  // namespace
