// Place > Module and Place > Text through the real editor: a library module
// loaded, moved, turned and flipped and a free text placed, written with
// Quit > Write to File and compared byte for byte with the board file the
// rules give; and every module of the demo library loaded.
//
// Positions are set with the mouse. At start-up without a board the view
// is at scale 5 with board (750, 1550) on the board area's centre pixel
// (319, 165); grid 50 and X on Grid snap the cursor, so pixel (x, y) is
// board (750 + 5 (y - 165), 1550 + 5 (x - 319)) for the pixels used here.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "editor_run.h"

namespace {

namespace fs = std::filesystem;

void put_word(std::string& s, size_t at, int v) {
  s[at] = char(v & 0xFF);
  s[at + 1] = char((v >> 8) & 0xFF);
}
// Moves the mouse to pixel (x, y) where the next turn of the main loop sees
// it: a key without meaning first (a bar that is being opened puts the
// mouse on the cursor, and a key typed at once would be read before the
// mouse), then the move, given twice so that one of them arrives while the
// event source looks at the mouse.
std::string mouse_to(int x, int y) {
  const std::string move = "{@mouse " + std::to_string(x) + " " + std::to_string(y) + "}";
  return "~" + move + move;
}

std::string read_file(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A module header's words 12..26 and the section words, as a library file
// or a placed record carries them.
void put_header(std::string& r, int y_min, int y_max, int x_min, int x_max, int anchor_y,
                int anchor_x) {
  r[8] = char(0xAA);
  put_word(r, 12, y_min);
  put_word(r, 14, y_max);
  put_word(r, 16, x_min);
  put_word(r, 18, x_max);
  put_word(r, 20, anchor_y);
  put_word(r, 22, anchor_x);
  put_word(r, 24, 1000);  // the library anchor
  put_word(r, 26, 1000);
  put_word(r, 28, 48);
  put_word(r, 30, 60);
  put_word(r, 32, 84);
  put_word(r, 34, 132);
  put_word(r, 36, 132);
  put_word(r, 46, 132);
}
void put_point(std::string& r, size_t at, int join, int y, int x) {
  put_word(r, at, join);
  put_word(r, at + 2, y);
  put_word(r, at + 4, x);
}
void put_name(std::string& r, size_t at, int orientation, int side, int y, int x) {
  r.replace(at + 4, 8, "E2E     ");
  r[at + 12] = 8;
  put_word(r, at + 13, 60);
  put_word(r, at + 15, 40);
  r[at + 17] = char(orientation);
  r[at + 18] = char(side);
  put_word(r, at + 20, y);
  put_word(r, at + 22, x);
}
void put_pad(std::string& r, size_t at, const char* name, int type, int orientation, int sides,
             int y, int x) {
  r.replace(at, 4, std::string(name) + "   ");
  r.replace(at + 4, 8, "        ");
  r[at + 12] = char(type);
  put_word(r, at + 13, 60);
  put_word(r, at + 15, 80);
  r[at + 17] = char(orientation);
  r[at + 18] = char(sides);
  r[at + 19] = 32;
  put_word(r, at + 20, y);
  put_word(r, at + 22, x);
}

// The library module file: anchor (1000, 1000); an outline line from
// (900, 800) to (1100, 1200); the name text "E2E" at (850, 1000); a
// "Component" rectangle pad "1" at (1000, 950) and a "Both" circle pad "2"
// at (1000, 1050). 132 bytes.
std::string library_file() {
  std::string r(132, '\0');
  put_header(r, 900, 1100, 800, 1200, 1000, 1000);
  r[10] = 1;
  put_word(r, 38, 132);
  put_point(r, 48, 0, 900, 800);
  put_point(r, 54, 1, 1100, 1200);
  put_name(r, 60, 0, 1, 850, 1000);
  put_pad(r, 84, "1", 2, 0, 1, 1000, 950);
  put_pad(r, 108, "2", 1, 0, 3, 1000, 1050);
  return r;
}

// The board after: Load at (850, 1650); Move to (950, 1750); Rotate there
// (a quarter turn clockwise, (dy, dx) to (dx, -dy) about the anchor); Side
// (mirrored: Y about the anchor), so library offset (dy, dx) lands at
// (950 - dx, 1750 - dy); then the text "HI" at (1150, 1950) on layer 2
// (code 1) with the configured size 100 by 50.
std::string expected_board() {
  std::string module(132, '\0');
  put_header(module, 750, 1150, 1650, 1850, 950, 1750);
  module[9] = 1;   // orientation North
  module[10] = 0;  // solder side
  module.replace(38, 8, "E2E     ");
  put_point(module, 48, 0, 1150, 1850);
  put_point(module, 54, 1, 750, 1650);
  put_name(module, 60, 1, 0, 950, 1900);
  put_pad(module, 84, "1", 2, 1, 2, 1000, 1750);  // "Component" became "Solder"
  put_pad(module, 108, "2", 1, 1, 3, 900, 1750);

  std::string text(26, '\0');
  text[12] = 2;
  put_word(text, 13, 100);
  put_word(text, 15, 50);
  text[17] = 0;
  text[18] = 1;
  text[19] = char(1 << 4);  // layer code 1, "Silk"
  put_word(text, 20, 1150);
  put_word(text, 22, 1950);
  text.replace(24, 2, "HI");

  std::string board(48, '\0');
  board[8] = char(0xAC);
  board[11] = 1;
  put_word(board, 28, 48);
  put_word(board, 30, 48 + 132);
  put_word(board, 32, 48 + 132 + 26);
  return board + module + text;
}

// Catches a placement transform, a Move, a turn, a flip or a free text that
// does not give the bytes the rules give, through the menus and keys a
// user types: Place > Module > Load, Move (pick, drag, drop), Rotate and
// Side, Place > Text, Quit > Write to File.
TEST(ModulePlacementRun, LoadMoveTurnFlipAndTextWriteTheExpectedBoard) {
  const std::string workspace = e2e::make_workspace();
  std::ofstream(fs::path(workspace) / "MODULE" / "E2E.MOD", std::ios::binary) << library_file();
  const std::string keys =
      "A {ENTER}"  // adapter, opening screen, no start-up board
      "pml" +
      mouse_to(339, 185) + "{ENTER}E2E.MOD{ENTER}{ESC}" +  // Load at (850, 1650)
      "m{ENTER}" + mouse_to(359, 205) + "{ENTER}{ESC}" +   // Move: pick, drag to (950, 1750), drop
      "r{ENTER}{ESC}"                                      // Rotate at the anchor
      "s{ENTER}{ESC}{ESC}"                                 // Side
      "tHI{ENTER}{@mouse 399 245}{ESC}{ESC}"               // Place > Text at (1150, 1950)
      "qwOUT.PCB{ENTER}";                                  // Quit > Write to File
  const e2e::Run run = e2e::run_editor(workspace, keys);
  EXPECT_EQ(run.status, 0) << run.output;
  const fs::path out = fs::path(workspace) / "DESIGN" / "OUT.PCB";
  ASSERT_TRUE(fs::exists(out));
  EXPECT_EQ(read_file(out), expected_board());
}

// Catches a demo library module that Place > Module > Load refuses or
// changes: each one is loaded at its own library anchor, where the
// placement leaves it as it is, so the board holds the files' bytes with
// the module names filled in.
TEST(ModulePlacementRun, DemoLibraryModulesLoad) {
  const std::string workspace = e2e::make_workspace();
  const char* names[] = {"DIP14", "R0805", "TO220", "EDGE5", "FIDUCIAL"};
  std::string keys = "A {ENTER}pml" + mouse_to(209, 215);  // board (1000, 1000)
  for (const char* name : names) keys += std::string("{ENTER}") + name + "{ENTER}";
  keys += "{ESC}{ESC}{ESC}qwOUT.PCB{ENTER}";
  const e2e::Run run = e2e::run_editor(workspace, keys);
  EXPECT_EQ(run.status, 0) << run.output;
  const std::string board = read_file(fs::path(workspace) / "DESIGN" / "OUT.PCB");
  std::string modules;
  for (const char* name : names) {
    std::string record = read_file(fs::path(workspace) / "MODULE" / name);
    ASSERT_GE(record.size(), 48u) << name;
    std::string field = std::string(name) + "        ";
    record.replace(38, 8, field.substr(0, 8));
    modules += record;
  }
  ASSERT_GE(board.size(), 48u);
  EXPECT_EQ(board.substr(48), modules);
}

}  // namespace
