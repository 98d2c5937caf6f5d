// The demo board plotted to disk through each shipped plotter driver, with
// the outputs read back: every aperture defined before use, coordinates
// where the board puts them, the end codes; a plot interrupted and resumed
// or aborted; ports; a disk that fills up; gerbv reading what was written.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "e2e/editor_run.h"

namespace {

namespace fs = std::filesystem;

const std::string kGerberKeys = "A QPDDTOOLS.TXT{ENTER}DEMO.GBR{ENTER}";
const std::string kHpglKeys = "A QPIL1AFAHPGL.PEN{ENTER}DDDEMO.PLT{ENTER}";
const std::string kDrillKeys = "A QPIDTC{ESC}{ESC}DDDEMO.DRL{ENTER}";

std::vector<std::string> gerber_blocks(const std::string& text) {
  std::vector<std::string> blocks;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) blocks.push_back(line);
  return blocks;
}

// The blocks of a Gerber file checked as a fab would read them: every
// aperture defined before it is selected, every coordinate block with X and
// Y, the format and unit first and M02 last. Returns the flashes.
int check_gerber(const std::string& text) {
  const std::vector<std::string> blocks = gerber_blocks(text);
  EXPECT_GT(blocks.size(), 6u);
  if (blocks.size() <= 6) return 0;
  EXPECT_EQ(blocks[1], "%FSLAX23Y23*%");
  EXPECT_EQ(blocks[2], "%MOIN*%");
  EXPECT_EQ(blocks.back(), "M02*");
  std::set<std::string> defined;
  const std::regex definition(R"(%ADD(\d+)(C,[0-9.]+|R,[0-9.]+X[0-9.]+|O,[0-9.]+X[0-9.]+)\*%)");
  const std::regex select(R"(G54D(\d+)\*)");
  const std::regex coordinate(R"(X-?\d+Y-?\d+D0[123]\*)");
  int flashes = 0;
  for (const std::string& b : blocks) {
    std::smatch m;
    if (std::regex_match(b, m, definition)) {
      defined.insert(m[1]);
    } else if (std::regex_match(b, m, select)) {
      EXPECT_TRUE(defined.count(m[1])) << "D" << m[1] << " used before it is defined";
    } else if (b.find("D0") != std::string::npos && b.rfind("G0", 0) != 0) {
      EXPECT_TRUE(std::regex_match(b, coordinate)) << b;
      if (b.find("D03") != std::string::npos) ++flashes;
    }
  }
  return flashes;
}

// The four films of the demo board in one run: layer 1, layer 2, the
// component silk screen and the solder-side mask.
const std::string kGerberLayersKeys =
    "A QPDDTOOLS.TXT{ENTER}LAYER1.GBR{ENTER}"
    "IL2AFADDTOOLS.TXT{ENTER}YLAYER2.GBR{ENTER}"
    "ISCAADDTOOLS.TXT{ENTER}YSILK.GBR{ENTER}"
    "IOSADDTOOLS.TXT{ENTER}YMASK.GBR{ENTER}";

// Catches a Gerber file that fabs reject: apertures used before they are
// defined, blocks without both coordinates, a missing end, a mirrored film.
TEST(PlotRun, GerberOfTheDemoBoard) {
  const std::string ws = e2e::workspace_with_driver("GERBER.DRV");
  const e2e::Run run = e2e::run_editor(ws, kGerberKeys, {"DEMO.PCB"});
  ASSERT_EQ(run.status, 0) << run.output;
  const std::string tools = e2e::read_file(ws + "/TOOLS.TXT");
  EXPECT_EQ(tools.substr(0, 16), "({ Time Stamp - ");
  EXPECT_NE(tools.find("\r\r\n\nVer Hor Type Tool\r\r\n\n  8,  8, L,  D10\r\n"), std::string::npos);
  const std::string film = e2e::read_file(ws + "/DEMO.GBR");
  // 14 DIP pads and 3 TO-220 pads on layer 1 (the SMD and edge pads are
  // component-side), and the two vias.
  EXPECT_EQ(check_gerber(film), 14 + 3 + 2);
  // U1 pin 1 (a 60-mil square at Y 1700, X 2350): D11, the first pad tool,
  // flashed with Y turned upwards (y = -Y), so the film reads back in place.
  EXPECT_NE(film.find("\nG54D11*\nX2350Y-1700D03*\n"), std::string::npos);
  // Quit > Report > Gerber Tool writes the same list.
  ASSERT_EQ(e2e::run_editor(ws, "A QRGREPORT.TXT{ENTER}", {"DEMO.PCB"}).status, 0);
  const std::string report = e2e::read_file(ws + "/REPORT.TXT");
  ASSERT_GT(report.size(), 44u);
  EXPECT_EQ(report.substr(44), tools.substr(44));
}

// Catches films of the other items that a fab would reject.
TEST(PlotRun, GerberLayersSilkAndMask) {
  const std::string ws = e2e::workspace_with_driver("GERBER.DRV");
  ASSERT_EQ(e2e::run_editor(ws, kGerberLayersKeys, {"DEMO.PCB"}).status, 0);
  const std::string layer1 = e2e::read_file(ws + "/LAYER1.GBR"), layer2 = e2e::read_file(ws + "/LAYER2.GBR");
  // Layer 2 is the component side: the SMD and edge-connector pads too.
  EXPECT_EQ(check_gerber(layer1), 14 + 3 + 2);
  EXPECT_EQ(check_gerber(layer2), 14 + 3 + 2 + 4 + 5);
  // The silk screen is strokes of the 8-mil line, no flashes.
  const std::string silk = e2e::read_file(ws + "/SILK.GBR");
  EXPECT_EQ(check_gerber(silk), 0);
  EXPECT_NE(silk.find("%ADD10C,0.008*%"), std::string::npos);
  // The solder-side mask: both-sided pads and the through vias. The mask
  // plots ovals as rectangles, which no oval tool matches, so the TO-220
  // pads are filled with strokes rather than flashed.
  const std::string mask = e2e::read_file(ws + "/MASK.GBR");
  EXPECT_EQ(check_gerber(mask), 14 + 2);
  EXPECT_NE(mask.find("%ADD12C,0.100*%"), std::string::npos);  // 60 mils and twice the 20 of guard
}

// Catches HP-GL the editor's own import cannot read back: one stream of
// instructions ended by ";", pairs Y first, the start and end codes.
TEST(PlotRun, HpglOfTheDemoBoard) {
  const std::string ws = e2e::workspace_with_driver("HPGL.DRV");
  const e2e::Run run = e2e::run_editor(ws, kHpglKeys, {"DEMO.PCB"});
  ASSERT_EQ(run.status, 0) << run.output;
  const std::string text = e2e::read_file(ws + "/DEMO.PLT");
  ASSERT_GT(text.size(), 100u);
  EXPECT_EQ(text.substr(0, 3), "IN;");
  EXPECT_EQ(text.substr(text.size() - 7), "PU;SP0;");
  std::istringstream in(text);
  const std::regex instruction(R"((IN|PU|PD|SP|VS|CI)(\d+(,\d+)?)?)");
  for (std::string i; std::getline(in, i, ';');) EXPECT_TRUE(std::regex_match(i, instruction)) << i;
  // The board edge from (500, 500) with pen 1, in plotter units of 1/1,016 inch.
  EXPECT_NE(text.find("SP1;VS40;PU508,508;PD508,5588;"), std::string::npos);
}

// Catches a drill file without its tools or with holes where the board has none.
TEST(PlotRun, ExcellonOfTheDemoBoard) {
  const std::string ws = e2e::workspace_with_driver("DRILL.DRV");
  const e2e::Run run = e2e::run_editor(ws, kDrillKeys, {"DEMO.PCB"});
  ASSERT_EQ(run.status, 0) << run.output;
  const std::string text = e2e::read_file(ws + "/DEMO.DRL");
  EXPECT_EQ(text.substr(0, 4), "M48\n");
  EXPECT_NE(text.find("INCH\nT01C0.044\nT02C0.034\n%\n"), std::string::npos);
  EXPECT_EQ(text.substr(text.size() - 4), "M30\n");
  const std::regex hit(R"(X\d+\.\d{3}Y-?\d+\.\d{3})");
  int hits = 0;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) hits += std::regex_match(line, hit);
  EXPECT_EQ(hits, 14 + 3 + 2);
  EXPECT_NE(text.find("X2.350Y-1.700\n"), std::string::npos);  // U1 pin 1, as on the film
}

int yellow_on_last_line(const e2e::Screen& screen) {
  int yellow = 0;
  for (int y = screen.height - 10; y < screen.height; ++y)
    for (int x = 0; x < screen.width; ++x) yellow += screen.at(x, y) == e2e::ega_rgb(14);
  return yellow;
}

// Catches an interruption that loses part of the plot when resumed, or
// leaves an unfinished file when aborted; the message shows meanwhile.
TEST(PlotRun, InterruptionResumesOrAborts) {
  const std::string ws = e2e::workspace_with_driver("GERBER.DRV");
  ASSERT_EQ(e2e::run_editor(ws, kGerberKeys, {"DEMO.PCB"}).status, 0);
  const std::string whole = e2e::read_file(ws + "/DEMO.GBR");
  fs::remove(ws + "/DEMO.GBR");
  const std::string shot = ws + "/interrupted.png";
  const std::string resume_keys =
      "A QPDDTOOLS.TXT{ENTER}YDEMO.GBR{ENTER}{@break}x{@shot " + shot + "}{ENTER}";
  ASSERT_EQ(e2e::run_editor(ws, resume_keys, {"DEMO.PCB"}).status, 0);
  EXPECT_EQ(e2e::read_file(ws + "/DEMO.GBR"), whole);
  // The message is in yellow on the last line while the plot waits.
  EXPECT_GT(yellow_on_last_line(e2e::read_png(shot)), 100);
  fs::remove(ws + "/DEMO.GBR");
  const std::string abort_keys = "A QPDDTOOLS.TXT{ENTER}YDEMO.GBR{ENTER}{@break}x{ESC}";
  const e2e::Run aborted = e2e::run_editor(ws, abort_keys, {"DEMO.PCB"});
  ASSERT_EQ(aborted.status, 0);
  // "Plotting Is Aborted ! " stays on the last line after the plot.
  EXPECT_GT(yellow_on_last_line(aborted.screen), 50);
  const std::string cut = e2e::read_file(ws + "/DEMO.GBR");
  EXPECT_LT(cut.size(), whole.size());
  EXPECT_EQ(cut.substr(cut.size() - 5), "M02*\n");
}

// Catches a pen file read past its buffer or refused below it: 1,999 bytes
// load, 2,000 bytes are refused with the beep and change nothing.
TEST(PlotRun, PenFileOfTheBufferSizeIsRefused) {
  const std::string ws = e2e::workspace_with_driver("HPGL.DRV");
  ASSERT_EQ(e2e::run_editor(ws, kHpglKeys, {"DEMO.PCB"}).status, 0);
  const std::string with_pens = e2e::read_file(ws + "/DEMO.PLT");
  std::string pens = e2e::read_file(ws + "/penfile/HPGL.PEN");
  ASSERT_LT(pens.size(), 1000u);
  pens += ';';
  pens.append(1999 - 2 - pens.size(), '-');
  pens += "\r\n";
  ASSERT_EQ(pens.size(), 1999u);
  std::ofstream(ws + "/penfile/FULL.PEN", std::ios::binary) << pens;
  std::ofstream(ws + "/penfile/OVER.PEN", std::ios::binary) << pens << "\n";
  auto run_with = [&](const std::string& name) {
    return e2e::run_editor(ws, "A QPIL1AFA" + name + "{ENTER}DDOUT.PLT{ENTER}x", {"DEMO.PCB"});
  };
  ASSERT_EQ(run_with("FULL.PEN").status, 0);
  EXPECT_EQ(e2e::read_file(ws + "/OUT.PLT"), with_pens);
  fs::remove(ws + "/OUT.PLT");
  const e2e::Run over = run_with("OVER.PEN");
  ASSERT_EQ(over.status, 0);
  EXPECT_NE(std::find(over.events.begin(), over.events.end(), "tone 1193 3"), over.events.end());
  EXPECT_NE(e2e::read_file(ws + "/OUT.PLT"), with_pens);  // plotted with the initial pens, if at all

  // Without the pen-file folder nothing is read, not even a file of that
  // name in the current directory.
  fs::copy_file(ws + "/penfile/HPGL.PEN", ws + "/HPGL.PEN");
  fs::remove_all(ws + "/penfile");
  fs::remove(ws + "/OUT.PLT");
  const e2e::Run missing = e2e::run_editor(ws, "A QPIL1AFAxDDOUT.PLT{ENTER}x", {"DEMO.PCB"});
  ASSERT_EQ(missing.status, 0);
  EXPECT_NE(std::find(missing.events.begin(), missing.events.end(), "tone 1193 3"),
            missing.events.end());
  EXPECT_NE(e2e::read_file(ws + "/OUT.PLT"), with_pens);
}

// Catches ports that do not reach their host paths, or an unset port taken
// as a plot.
TEST(PlotRun, SerialAndParallelPortsReachTheirHostPaths) {
  const std::string ws = e2e::workspace_with_driver("HPGL.DRV");
  ASSERT_EQ(e2e::run_editor(ws, kHpglKeys, {"DEMO.PCB"}).status, 0);
  const std::string disk = e2e::read_file(ws + "/DEMO.PLT");
  const std::string com2 = ws + "/com2.out", lpt1 = ws + "/lpt1.out";
  ASSERT_EQ(e2e::run_editor(ws, "A QPIL1AFAHPGL.PEN{ENTER}DS", {"--com2", com2, "DEMO.PCB"}).status,
            0);
  EXPECT_EQ(e2e::read_file(com2), disk);
  ASSERT_EQ(e2e::run_editor(ws, "A QPIL1AFAHPGL.PEN{ENTER}DP", {"--lpt1", lpt1, "DEMO.PCB"}).status,
            0);
  EXPECT_EQ(e2e::read_file(lpt1), disk);
  // Without --com2 the port cannot be opened: the beep, and nothing plotted.
  const e2e::Run unset = e2e::run_editor(ws, "A QPIL1AFAHPGL.PEN{ENTER}DS x", {"DEMO.PCB"});
  ASSERT_EQ(unset.status, 0);
  int beeps = 0;
  for (const std::string& e : unset.events) beeps += e == "tone 1193 3";
  EXPECT_GE(beeps, 1);
}

// Catches a plot that fills the disk and is shown as a finished file.
TEST(PlotRun, FullDiskIsReportedAndTheFileNotKept) {
  const std::string ws = e2e::workspace_with_driver("GERBER.DRV");
  // Files may grow to 2 KB only (the tool file fits, the plot does not).
  const std::string cmd = "cd " + ws + " && sh -c 'trap \"\" XFSZ; ulimit -f 4; exec " +
                          PCB_BINARY_DIR + "/pcbedit --headless --events " + ws +
                          "/ev.txt --keys \"" + kGerberKeys + " x\" DEMO.PCB' >/dev/null 2>&1";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  EXPECT_FALSE(fs::exists(ws + "/DEMO.GBR"));
  EXPECT_NE(e2e::read_file(ws + "/ev.txt").find("tone 1193 3"), std::string::npos);
}

// Catches output a viewer cannot read: gerbv renders the film and the
// drill file without an error (skipped where gerbv is not installed).
TEST(PlotRun, GerbvReadsTheFilmAndTheDrillFile) {
  if (std::system("command -v gerbv >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "gerbv is not installed (tools/install-deps.sh installs it)";
  std::string ws = e2e::workspace_with_driver("GERBER.DRV");
  ASSERT_EQ(e2e::run_editor(ws, kGerberLayersKeys, {"DEMO.PCB"}).status, 0);
  const std::string cmd = std::string(PCB_BINARY_DIR) + "/set_configuration " + ws +
                          "/BRDCONF.OVL plotter-driver=DRILL.DRV >/dev/null";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  ASSERT_EQ(e2e::run_editor(ws, kDrillKeys, {"DEMO.PCB"}).status, 0);
  const std::string log = ws + "/gerbv.log";
  const std::string render = "cd " + ws + " && timeout 60 gerbv --export=png --output=film.png " +
                             "LAYER1.GBR LAYER2.GBR SILK.GBR MASK.GBR DEMO.DRL >" + log + " 2>&1";
  EXPECT_EQ(std::system(render.c_str()), 0);
  const std::string messages = e2e::read_file(log);
  EXPECT_EQ(messages.find("CRITICAL"), std::string::npos) << messages;
  EXPECT_EQ(messages.find("WARNING"), std::string::npos) << messages;
  EXPECT_EQ(messages.find("rror"), std::string::npos) << messages;
  EXPECT_GT(fs::file_size(ws + "/film.png"), 1000u);
}

}  // namespace

namespace {

// Catches a plot frame left on the board after Quit or Routing: the screen
// is the same as when the Plot menu was never opened.
TEST(PlotRun, QuitAndRoutingTakeTheFrameOff) {
  const std::string ws = e2e::workspace_with_driver("HPGL.DRV");
  for (const char* command : {"Q", "R"}) {
    const e2e::Run plain = e2e::run_editor(ws, std::string("A ") + command, {"DEMO.PCB"});
    const e2e::Run framed =
        e2e::run_editor(ws, std::string("A QP{ESC}{ESC}") + command, {"DEMO.PCB"});
    const e2e::Run shown = e2e::run_editor(ws, "A QP", {"DEMO.PCB"});
    ASSERT_FALSE(plain.screen.empty());
    ASSERT_FALSE(framed.screen.empty());
    EXPECT_TRUE(plain.screen.rgb == framed.screen.rgb) << command;
    // The frame is there while the Plot list is open.
    EXPECT_FALSE(shown.screen.rgb == plain.screen.rgb);
  }
}

}  // namespace
