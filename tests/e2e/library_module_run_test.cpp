// A module built from nothing in the library editor of one run, written
// with Quit Library > Write, and placed with Place > Module > Load in a
// second run that writes the board: both files compared byte for byte
// with the layouts the library file and the board file are made of.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "editor_run.h"

namespace {

namespace fs = std::filesystem;

std::string read_file(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Little-endian words appended to a byte string.
struct Bytes {
  std::string s;
  Bytes& word(int v) {
    s += char(v & 0xFF);
    s += char((v >> 8) & 0xFF);
    return *this;
  }
  Bytes& byte(int v) {
    s += char(v);
    return *this;
  }
  Bytes& text(const std::string& t) {
    s += t;
    return *this;
  }
  Bytes& zeros(int n) {
    s.append(size_t(n), '\0');
    return *this;
  }
};

// Where the cursor starts on an empty board at scale 5 (board point (0, 0)
// at the top-left corner, grid 50): Y 750, X 1550; one keypad step is 50.
constexpr int kStartY = 750, kStartX = 1550;

// The module of the key script below, with its anchor moved by `shift_x`
// and every X by the same amount (the placement of a module whose anchor
// goes from X 1600 to the cursor), and its name bytes 38-45.
std::string module_record(int shift_x, const std::string& name_bytes) {
  const int outline[5][3] = {
      {0, 700, 1500}, {1, 700, 1750}, {1, 800, 1750}, {1, 800, 1500}, {1, 700, 1500}};
  Bytes b;
  b.zeros(8).byte(0xAA).byte(0).byte(1).byte(0);
  b.word(700).word(800).word(1500 + shift_x).word(1750 + shift_x);  // extent of the outline
  b.word(750).word(1600 + shift_x);                                 // anchor
  b.word(750).word(1600);                                           // library anchor
  b.word(48).word(48 + 30).word(78 + 24).word(102 + 48).word(150);
  b.text(name_bytes);
  b.word(150);
  for (const auto& p : outline) b.word(p[0]).word(p[1]).word(p[2] + shift_x);
  // The name text: "TP", 8 characters, 150 by 100, orientation 0, reading
  // side 1, at the cursor's place when it was written.
  b.zeros(4).text("TP      ").byte(8).word(150).word(100).byte(0).byte(1).byte(0);
  b.word(650).word(1650 + shift_x);
  // Two pads from the template: circles of the configured size 50 and
  // drill 40 on both sides, named 1 and 2 by the advance.
  for (int i = 0; i < 2; ++i) {
    b.text(std::string(1, char('1' + i)) + "   ").text("        ");
    b.byte(1).word(50).word(50).byte(0).byte(3).byte(40);
    b.word(kStartY).word(kStartX + 100 * i + shift_x);
  }
  return b.s;
}

// Catches a module file that differs from the library-file rules (header,
// extent, section order, tidy outline), a pad-name advance or a template
// default that is off, and a written module that Place > Module > Load
// does not place at the cursor as it stands in the file.
TEST(LibraryModuleRun, BuiltWrittenAndPlaced) {
  // Pads 1 and 2 in a row; name text "TP" above; a closed outline of four
  // segments around them; the anchor between the pads; Write as TWOPAD.
  const std::string build =
      "A {ENTER}"
      "QLPW{ENTER}{RIGHT}{RIGHT}{ENTER}{ESC}{ESC}"
      "NETP{ENTER}W{UP}{UP}{ENTER}{ESC}{ESC}"
      "OW{LEFT}{LEFT}{LEFT}{DOWN}{ENTER}"
      "{RIGHT}{RIGHT}{RIGHT}{RIGHT}{RIGHT}{ENTER}{DOWN}{DOWN}{ENTER}"
      "{LEFT}{LEFT}{LEFT}{LEFT}{LEFT}{ENTER}{UP}{UP}E{ESC}"
      "A{DOWN}{RIGHT}{RIGHT}{ENTER}{ESC}"
      "QWTWOPAD{ENTER}";
  const std::string first = e2e::make_workspace();
  const e2e::Run built = e2e::run_editor(first, build);
  ASSERT_EQ(built.status, 0);
  const std::string file = read_file(fs::path(first) / "MODULE" / "TWOPAD");
  const std::string library_file = module_record(0, std::string("\x96\0\0\0\0\0\0\0", 8));
  ASSERT_EQ(library_file.size(), 150u);
  EXPECT_EQ(file, library_file);

  // A second run places it at the cursor (the anchor goes to X 1550) and
  // writes the board.
  const std::string second = e2e::make_workspace();
  std::ofstream(fs::path(second) / "MODULE" / "TWOPAD", std::ios::binary) << file;
  const e2e::Run placed =
      e2e::run_editor(second, "A {ENTER}PML{ENTER}TWOPAD{ENTER}{ESC}{ESC}{ESC}QWOUT.PCB{ENTER}");
  ASSERT_EQ(placed.status, 0);
  Bytes header;
  header.zeros(8).byte(0xAC).byte(0).byte(0).byte(1).zeros(16);  // two layers
  header.word(48).word(48 + 150).word(48 + 150).zeros(14);
  const std::string board = header.s + module_record(-50, "TWOPAD  ");
  EXPECT_EQ(read_file(fs::path(second) / "DESIGN" / "OUT.PCB"), board);
}

}  // namespace
