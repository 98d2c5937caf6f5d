// Use Netlist through the real editor: the demo net file read into an empty
// board fetches every module from the demo library, places it at the
// cursor and gives it the file's stamp, name text and nets; Write to File
// then saves exactly those records. And a net file written by Report >
// Netlist is the demo net file again, time stamp apart.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "editor_run.h"

namespace {

namespace fs = std::filesystem;

std::string read_file(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
uint16_t word(const std::string& s, size_t at) {
  return uint16_t(uint8_t(s[at]) | (uint8_t(s[at + 1]) << 8));
}
void put_word(std::string& s, size_t at, uint16_t v) {
  s[at] = char(v & 0xFF);
  s[at + 1] = char(v >> 8);
}
void move_point(std::string& s, size_t at, int dy, int dx) {
  put_word(s, at, uint16_t(int16_t(word(s, at)) + dy));
  put_word(s, at + 2, uint16_t(int16_t(word(s, at + 2)) + dx));
}
void put_padded(std::string& s, size_t at, const std::string& text, size_t width) {
  for (size_t i = 0; i < width; ++i) s[at + i] = i < text.size() ? text[i] : ' ';
}

struct Entry {
  const char* stamp;
  const char* library;
  const char* text;
  std::vector<std::pair<const char*, const char*>> nets;  // pad name, net
};

// The demo net file's entries.
const std::vector<Entry> kDemoNetlist = {
    {"00000001",
     "DIP14",
     "U1",
     {{"1", "N4"}, {"14", "VCC"}, {"2", "N1"}, {"13", "N3"}, {"3", "N2"}, {"7", "GND"}}},
    {"00000002", "R0805", "R1", {{"1", "N1"}, {"2", "VCC"}}},
    {"00000003", "R0805", "R2", {{"1", "N2"}, {"2", "GND"}}},
    {"00000004", "TO220", "Q1", {{"G", "N3"}, {"D", "N4"}, {"S", "GND"}}},
    {"00000005",
     "EDGE5",
     "J1",
     {{"1", "VCC"}, {"2", "N1"}, {"3", "N2"}, {"4", "N3"}, {"5", "GND"}}},
    {"00000006", "FIDUCIAL", "FID1", {{"F", "+"}}},
};

// The library module placed with its anchor at (y, x), orientation 0 on
// the component side as it is stored, stamped, named and given its nets.
std::string placed(const std::string& library, const Entry& e, int y, int x) {
  std::string m = library;
  const int dy = y - int16_t(word(m, 20)), dx = x - int16_t(word(m, 22));
  // The box: Y minimum and maximum, then X minimum and maximum.
  for (const size_t at : {12, 14}) put_word(m, at, uint16_t(int16_t(word(m, at)) + dy));
  for (const size_t at : {16, 18}) put_word(m, at, uint16_t(int16_t(word(m, at)) + dx));
  put_word(m, 20, uint16_t(y));
  put_word(m, 22, uint16_t(x));
  std::memcpy(m.data(), e.stamp, 8);
  put_padded(m, 38, e.library, 8);
  const uint16_t outline_end = word(m, 30), text_end = word(m, 32), pad_end = word(m, 34);
  for (size_t at = 48; at < outline_end; at += 6) move_point(m, at + 2, dy, dx);
  for (size_t at = outline_end; at < text_end; at += 24) {
    move_point(m, at + 20, dy, dx);
    if (at == outline_end) put_padded(m, at + 4, e.text, 8);
  }
  for (size_t at = text_end; at < pad_end; at += 24) {
    move_point(m, at + 20, dy, dx);
    std::string net;
    for (const auto& [pad, name] : e.nets)
      if (m.compare(at, 4, std::string(pad) + std::string(4 - std::strlen(pad), ' ')) == 0)
        net = name;
    put_padded(m, at + 4, net, 8);
  }
  return m;
}

// Catches a reader that does not fetch, place, stamp, name or net the
// modules as the net file says, or a board that does not save them so.
TEST(NetFileRun, DemoNetlistOnAnEmptyBoardFetchesEveryModule) {
  const std::string workspace = e2e::make_workspace();
  const fs::path design = fs::path(workspace) / "DESIGN";
  const e2e::Run run = e2e::run_editor(workspace, "A {ENTER}qiuDEMO.NET{ENTER}qwOUT.PCB{ENTER}");
  EXPECT_EQ(run.status, 0) << run.output;
  const std::string board = read_file(design / "OUT.PCB");
  ASSERT_GT(board.size(), 48u + 48u);
  // Every fetched module lands on the cursor: the first one's anchor.
  const int y = int16_t(word(board, 48 + 20)), x = int16_t(word(board, 48 + 22));
  std::string expected = board.substr(0, 48);
  for (const Entry& e : kDemoNetlist)
    expected += placed(read_file(fs::path(workspace) / "MODULE" / e.library), e, y, x);
  EXPECT_EQ(word(board, 30), expected.size());
  EXPECT_EQ(board, expected);
  EXPECT_EQ(uint8_t(board[8]), 0xAC);
}

// Catches a writer whose file the reader would not take back as it was:
// the demo board written by Report > Netlist is the demo net file, apart
// from the time of day in its header.
TEST(NetFileRun, ReportNetlistOfTheDemoBoardIsTheDemoNetFile) {
  const std::string workspace = e2e::make_workspace();
  const e2e::Run run = e2e::run_editor(workspace, "A qrnOUT.NET{ENTER}", {"DEMO.PCB"});
  EXPECT_EQ(run.status, 0) << run.output;
  const std::string written = read_file(fs::path(workspace) / "NET" / "OUT.NET");
  const std::string demo = read_file(fs::path(workspace) / "NET" / "DEMO.NET");
  ASSERT_EQ(written.size(), demo.size());
  EXPECT_EQ(written.substr(0, 16), "({ Time Stamp - ");
  EXPECT_EQ(written.substr(40), demo.substr(40));
}

// Catches a compile that a key cannot stop, or that leaves the visited
// marks of the pads set in the board file: a key sent to the copper
// search's first check ({@break}) stops it with " Routing Loop Error " in
// yellow on the message line, and the board saved afterwards is the demo
// board byte for byte.
TEST(NetFileRun, KeyDuringTheCopperSearchStopsTheCompile) {
  const std::string workspace = e2e::make_workspace();
  const fs::path shot = fs::path(workspace) / "stopped.png";
  const e2e::Run run = e2e::run_editor(
      workspace, "A rnc{@break}x{@shot " + shot.string() + "}{ESC}{ESC}qwOUT.PCB{ENTER}",
      {"DEMO.PCB"});
  EXPECT_EQ(run.status, 0) << run.output;
  const e2e::Screen screen = e2e::read_png(shot.string());
  ASSERT_FALSE(screen.empty());
  // Row -1: characters from 8 pixel rows above its base line to it.
  const int base = screen.height - 1 - 8;
  int yellow = 0;
  for (int y = base - 8; y <= base; ++y)
    for (int x = 8; x < 8 * 21; ++x) yellow += screen.at(x, y) == e2e::ega_rgb(14);
  EXPECT_GT(yellow, 100);
  EXPECT_EQ(read_file(fs::path(workspace) / "DESIGN" / "OUT.PCB"),
            read_file(fs::path(workspace) / "DESIGN" / "DEMO.PCB"));
}

// Pixels of `colour` on row -1 from text column `first` to `last`.
int row_pixels(const e2e::Screen& screen, int first, int last, int colour) {
  const int base = screen.height - 1 - 8;
  int n = 0;
  for (int y = base - 8; y <= base; ++y)
    for (int x = 8 * first; x < 8 * (last + 1); ++x) n += screen.at(x, y) == e2e::ega_rgb(colour);
  return n;
}

// Catches the library-file message out of its places or colours: "Library
// File " white from column 1, the module name yellow from column 14, "Not
// Found! " white from column 27, shown while the reader waits for the key.
TEST(NetFileRun, MissingLibraryFileMessage) {
  const std::string workspace = e2e::make_workspace();
  std::ofstream(fs::path(workspace) / "NET" / "MISS.NET", std::ios::binary)
      << "(\r\n ( 00000001 NOSUCHMOD U1\r\n  ( 1 A )\r\n  )\r\n )\r\n";
  const fs::path shot = fs::path(workspace) / "message.png";
  const e2e::Run run =
      e2e::run_editor(workspace, "A {ENTER}qiuMISS.NET{ENTER}{@shot " + shot.string() + "}x");
  EXPECT_EQ(run.status, 0) << run.output;
  const e2e::Screen screen = e2e::read_png(shot.string());
  ASSERT_FALSE(screen.empty());
  EXPECT_GT(row_pixels(screen, 1, 12, 15), 100);  // "Library File"
  EXPECT_EQ(row_pixels(screen, 1, 12, 14), 0);
  EXPECT_GT(row_pixels(screen, 14, 22, 14), 100);  // "NOSUCHMOD"
  EXPECT_EQ(row_pixels(screen, 14, 22, 15), 0);
  EXPECT_GT(row_pixels(screen, 27, 36, 15), 100);  // "Not Found!"
  EXPECT_EQ(row_pixels(screen, 27, 36, 14), 0);
  // After the key the message line is clear again.
  EXPECT_EQ(row_pixels(run.screen, 1, 40, 15) + row_pixels(run.screen, 1, 40, 14), 0);
}

}  // namespace
