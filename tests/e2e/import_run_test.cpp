// Plots of the demo board read back through Quit > Initialize: the HP-GL of
// HPGL.DRV with the HP-GL import, the film of GERBER.DRV and the drill file
// of DRILL.DRV with the Gerber import. The imported board is seen through
// Write to File and compared with the demo board it was plotted from.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "editor_run.h"

namespace {

int word(const std::string& f, size_t at) {
  return int16_t(uint8_t(f[at]) | (uint8_t(f[at + 1]) << 8));
}

struct Pad {
  int y, x, type, vertical, horizontal, sides, drill;
  auto key() const { return std::tie(y, x, type, vertical, horizontal); }
  bool operator<(const Pad& o) const { return key() < o.key(); }
  bool operator==(const Pad& o) const { return key() == o.key(); }
};
struct Segment {
  int y1, x1, y2, x2, width;
  auto key() const { return std::tie(y1, x1, y2, x2, width); }
  bool operator<(const Segment& o) const { return key() < o.key(); }
};
struct Board {
  std::vector<Pad> pads;          // pad sizes as they lie on the board (odd orientations swapped)
  std::vector<Segment> segments;  // kind-0 segments, ends in order of the records
  std::vector<uint8_t> module_magics;
};

// The pads and track segments of a board file as the editor writes it.
Board read_board(const std::string& f) {
  Board b;
  if (f.size() < 48) return b;
  const int module_end = uint16_t(word(f, 30)), text_end = uint16_t(word(f, 32));
  for (int m = 48; m + 48 <= module_end;) {
    const int length = uint16_t(word(f, m + 46));
    if (length < 48) break;
    b.module_magics.push_back(uint8_t(f[m + 8]));
    for (int p = m + uint16_t(word(f, m + 32)); p < m + uint16_t(word(f, m + 34)); p += 24) {
      const bool odd = f[p + 17] & 1;
      const int v = word(f, p + 13), h = word(f, p + 15);
      b.pads.push_back({word(f, p + 20), word(f, p + 22), f[p + 12], odd ? h : v, odd ? v : h,
                        f[p + 18] & 15, uint8_t(f[p + 19])});
    }
    m += length;
  }
  const size_t tracks = size_t(text_end) + 8 * size_t(uint16_t(word(f, 34)));
  const int count = uint16_t(word(f, 36));
  for (int i = 1; i < count; ++i) {
    const size_t a = tracks + 8 * size_t(i - 1), c = tracks + 8 * size_t(i);
    if ((f[c] & 1) == 0 || ((f[a] >> 1) & 7) != 0) continue;
    b.segments.push_back(
        {word(f, a + 2), word(f, a + 4), word(f, c + 2), word(f, c + 4), uint8_t(f[a + 1])});
  }
  return b;
}

const std::string kGerberPlot = "A QPDDTOOLS.TXT{ENTER}DEMO.GBR{ENTER}";
const std::string kHpglPlot = "A QPIL1AFAHPGL.PEN{ENTER}DDDEMO.PLT{ENTER}";
const std::string kDrillPlot = "A QPIDTC{ESC}{ESC}DDDEMO.DRL{ENTER}";
// On an empty board (no start-up board: the prompt takes an empty name).
std::string import_keys(char item, const std::string& file) {
  return std::string("A {ENTER}QI") + item + file + "{ENTER}QWBACK.PCB{ENTER}";
}

// Catches a film that does not come back where it was drawn: every flash of
// the demo board's solder side (the pads on layer 1 and the vias) comes back
// as a pad of its place, shape and size, every track stroke as a track
// segment of its width, and the drill file's holes on the same pads.
TEST(ImportRun, GerberAndDrillFilesOfTheDemoBoardComeBackInPlace) {
  const std::string ws = e2e::workspace_with_driver("GERBER.DRV");
  ASSERT_EQ(e2e::run_editor(ws, kGerberPlot, {"DEMO.PCB"}).status, 0);
  ASSERT_GT(e2e::read_file(ws + "/DEMO.GBR").size(), 100u);
  const std::string set_drill = std::string(PCB_BINARY_DIR) + "/set_configuration " + ws +
                                "/BRDCONF.OVL plotter-driver=DRILL.DRV >/dev/null";
  ASSERT_EQ(std::system(set_drill.c_str()), 0);
  ASSERT_EQ(e2e::run_editor(ws, kDrillPlot, {"DEMO.PCB"}).status, 0);

  const e2e::Run run =
      e2e::run_editor(ws, "A {ENTER}QIGDEMO.GBR{ENTER}QIGDEMO.DRL{ENTER}QWBACK.PCB{ENTER}");
  ASSERT_EQ(run.status, 0) << run.output;
  const Board demo = read_board(e2e::read_file(ws + "/DESIGN/DEMO.PCB"));
  const Board back = read_board(e2e::read_file(ws + "/DESIGN/BACK.PCB"));
  ASSERT_EQ(back.module_magics, (std::vector<uint8_t>{0xA9, 0xA9}));

  // Pads of layer 1: solder-side and both-sided pads of the demo board.
  std::multiset<Pad> expected;
  for (const Pad& p : demo.pads) {
    if (p.sides != 2 && p.sides != 3) continue;
    const int type = p.type == 1 ? 1 : p.type == 3 ? 3 : 2;
    expected.insert({p.y, p.x, type, p.type == 1 ? p.vertical : p.vertical,
                     p.type == 1 ? p.vertical : p.horizontal, 0, 0});
  }
  ASSERT_GE(expected.size(), 17u);
  std::multiset<Pad> flashes, holes;
  bool in_drill = false;
  int last_y = -99999;
  for (const Pad& p : back.pads) {
    (p.drill != 0 ? holes : flashes).insert(p);
    in_drill |= p.drill != 0;
    last_y = p.y;
  }
  (void)last_y;
  ASSERT_TRUE(in_drill);
  for (const Pad& p : expected) EXPECT_EQ(flashes.count(p), expected.count(p)) << p.y << "," << p.x;
  // Every hole lies on a flash.
  for (const Pad& h : holes) {
    bool on_flash = false;
    for (const Pad& f : flashes) on_flash |= f.y == h.y && f.x == h.x;
    EXPECT_TRUE(on_flash) << h.y << "," << h.x;
  }

  // Track segments of layer 1 (code 0) in the demo board, with their widths.
  std::set<Segment> strokes;
  for (const Segment& s : back.segments) {
    strokes.insert(s);
    strokes.insert({s.y2, s.x2, s.y1, s.x1, s.width});
  }
  const std::string demo_file = e2e::read_file(ws + "/DESIGN/DEMO.PCB");
  const size_t tracks =
      size_t(uint16_t(word(demo_file, 32))) + 8 * size_t(uint16_t(word(demo_file, 34)));
  int checked = 0;
  for (int i = 1; i < uint16_t(word(demo_file, 36)); ++i) {
    const size_t a = tracks + 8 * size_t(i - 1), c = tracks + 8 * size_t(i);
    if ((demo_file[c] & 1) == 0 || ((demo_file[a] >> 1) & 7) != 0 ||
        (uint8_t(demo_file[a]) >> 4) != 0)
      continue;
    const Segment s{word(demo_file, a + 2), word(demo_file, a + 4), word(demo_file, c + 2),
                    word(demo_file, c + 4), uint8_t(demo_file[a + 1])};
    EXPECT_EQ(strokes.count(s), 1u) << s.y1 << "," << s.x1 << " - " << s.y2 << "," << s.x2;
    ++checked;
  }
  EXPECT_GT(checked, 0);
}

// Catches an HP-GL plot read back away from where the scaling puts it: the
// plot's strokes become tracks at 98/100 of the plotter units, its circles
// pads on the grid, in one import module.
TEST(ImportRun, HpglOfTheDemoBoardComesBackScaled) {
  const std::string ws = e2e::workspace_with_driver("HPGL.DRV");
  ASSERT_EQ(e2e::run_editor(ws, kHpglPlot, {"DEMO.PCB"}).status, 0);
  const std::string plot = e2e::read_file(ws + "/DEMO.PLT");
  ASSERT_GT(plot.size(), 100u);
  const e2e::Run run = e2e::run_editor(ws, import_keys('H', "DEMO.PLT"));
  ASSERT_EQ(run.status, 0) << run.output;
  const Board back = read_board(e2e::read_file(ws + "/DESIGN/BACK.PCB"));
  ASSERT_EQ(back.module_magics, (std::vector<uint8_t>{0xA9}));

  // What the plot draws, read with the plain rules: PU a,b starts a run,
  // PD c,d continues it. Drawing the board puts every segment on the eight
  // directions (and stores the moved end), so only runs that lie on them
  // already are compared point for point.
  auto mils = [](int units) { return units * 98 / 100; };
  std::vector<std::vector<std::pair<int, int>>> runs;
  std::set<std::pair<int, int>> circles;
  const std::regex instruction(R"((PU|PD|CI)(\d+)?(?:,(\d+))?;)");
  int y = 0, x = 0;
  for (std::sregex_iterator m(plot.begin(), plot.end(), instruction), end; m != end; ++m) {
    const std::string op = (*m)[1];
    if (op == "CI") {
      circles.insert({y, x});
    } else if ((*m)[3].matched) {
      y = mils(std::stoi((*m)[2])), x = mils(std::stoi((*m)[3]));
      if (op == "PU" || runs.empty()) runs.push_back({});
      runs.back().push_back({y, x});
    }
  }
  std::set<std::tuple<int, int, int, int>> drawn;
  for (const auto& run_points : runs) {
    bool straight = true;
    for (size_t i = 1; i < run_points.size(); ++i) {
      const int dy = run_points[i].first - run_points[i - 1].first;
      const int dx = run_points[i].second - run_points[i - 1].second;
      straight &= dy == 0 || dx == 0 || std::abs(dy) == std::abs(dx);
    }
    if (!straight) continue;
    for (size_t i = 1; i < run_points.size(); ++i)
      drawn.insert({run_points[i - 1].first, run_points[i - 1].second, run_points[i].first,
                    run_points[i].second});
  }
  ASSERT_GT(drawn.size(), 10u);
  std::set<std::tuple<int, int, int, int>> imported;
  for (const Segment& s : back.segments) imported.insert({s.y1, s.x1, s.y2, s.x2});
  for (const auto& [y1, x1, y2, x2] : drawn)
    EXPECT_EQ(imported.count({y1, x1, y2, x2}), 1u) << y1 << "," << x1 << " - " << y2 << "," << x2;
  // The board edge from (500, 500): 508 plotter units, 497 mils.
  EXPECT_EQ(imported.count({497, 497, 497, 5476}) + imported.count({497, 497, 5476, 497}), 1u);
  // Each circle a pad on the 50-mil grid.
  std::set<std::pair<int, int>> pads;
  for (const Pad& p : back.pads) pads.insert({p.y, p.x});
  std::set<std::pair<int, int>> snapped;
  for (const auto& [cy, cx] : circles) snapped.insert({(cy + 10) / 50 * 50, (cx + 10) / 50 * 50});
  EXPECT_EQ(pads, snapped);
}

// Catches a plot of a program with Y upwards dropped off the board, its
// drill file landing apart from it, or the move made silently: both land
// inside the frame by the same offset, and the message line says so.
TEST(ImportRun, PlotWithYUpwardsIsMovedOntoTheBoardInRegister) {
  const std::string ws = e2e::make_workspace();
  {
    std::ofstream copper(ws + "/UP.GBR", std::ios::binary);
    copper << "%FSLAX24Y24*%\n%MOIN*%\n%ADD10C,0.060*%\nD10*\nX10000Y10000D03*\nX20000Y15000D03*"
              "\nM02*\n";
    std::ofstream drill(ws + "/UP.DRL", std::ios::binary);
    drill << "M48\nINCH\nT1C0.030\n%\nT1\nX1.0Y1.0\nX2.0Y1.5\nM30\n";
  }
  const e2e::Run moved = e2e::run_editor(ws, "A {ENTER}QIGUP.GBR{ENTER}QIGUP.DRL{ENTER}");
  ASSERT_EQ(moved.status, 0) << moved.output;
  ASSERT_FALSE(moved.screen.empty());
  int yellow = 0;
  for (int y = moved.screen.height - 14; y < moved.screen.height; ++y)
    for (int x = 0; x < moved.screen.width; ++x)
      yellow += moved.screen.at(x, y) == e2e::ega_rgb(14);
  EXPECT_GT(yellow, 50) << "no note on the message line";

  const e2e::Run run =
      e2e::run_editor(ws, "A {ENTER}QIGUP.GBR{ENTER}QIGUP.DRL{ENTER}QWBACK.PCB{ENTER}");
  ASSERT_EQ(run.status, 0) << run.output;
  const Board back = read_board(e2e::read_file(ws + "/DESIGN/BACK.PCB"));
  ASSERT_EQ(back.pads.size(), 4u);
  for (const Pad& p : back.pads) {
    EXPECT_GE(p.y, 0);
    EXPECT_LE(p.y, 32000);
    EXPECT_GE(p.x, 0);
    EXPECT_LE(p.x, 32000);
  }
  // The flashes, then the holes on them.
  EXPECT_EQ(back.pads[2].y, back.pads[0].y);
  EXPECT_EQ(back.pads[2].x, back.pads[0].x);
  EXPECT_EQ(back.pads[3].y, back.pads[1].y);
  EXPECT_EQ(back.pads[3].x, back.pads[1].x);
  EXPECT_EQ(back.pads[0].y - back.pads[1].y, 500);
  EXPECT_EQ(back.pads[3].drill, 30);
}

}  // namespace
