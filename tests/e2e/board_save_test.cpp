// Update File through the real editor: the board named on the command line
// is saved by replacing its file in one step, and a board file without
// write permission loads but is not replaced.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "editor_run.h"

namespace {

namespace fs = std::filesystem;

void put_le16(std::string& s, size_t at, uint16_t v) {
  s[at] = char(v & 0xFF);
  s[at + 1] = char(v >> 8);
}
// A two-layer board with one edge line, as the editor writes it.
std::string edge_board() {
  std::string f(64, '\0');
  f[8] = char(0xAC);
  f[11] = 1;
  put_le16(f, 28, 48);
  put_le16(f, 30, 48);
  put_le16(f, 32, 48);
  put_le16(f, 34, 2);
  put_le16(f, 48 + 2, 100);
  put_le16(f, 48 + 4, 100);
  f[56] = 1;
  put_le16(f, 56 + 2, 100);
  put_le16(f, 56 + 4, 5000);
  return f;
}
std::string read_file(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}
ino_t inode(const fs::path& p) {
  struct stat st {};
  return ::stat(p.c_str(), &st) == 0 ? st.st_ino : 0;
}
std::set<std::string> names_in(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
  return names;
}
bool error_bell(const e2e::Run& run) {
  return std::find(run.events.begin(), run.events.end(), "tone 1193 3") != run.events.end();
}

// Catches Update File writing into the board's own file (a crash halfway
// would lose the board) instead of putting a complete new file in its
// place, and a temporary file left behind.
TEST(BoardSave, UpdateFileReplacesTheFileInOneStep) {
  const fs::path design = fs::path(e2e::make_workspace()) / "DESIGN";
  std::ofstream(design / "BOARD.PCB", std::ios::binary) << edge_board();
  const std::set<std::string> before = names_in(design);
  const ino_t old_inode = inode(design / "BOARD.PCB");
  const e2e::Run run = e2e::run_editor(design.parent_path().string(), "A qu", {"BOARD.PCB"});
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(read_file(design / "BOARD.PCB"), edge_board());
  EXPECT_NE(inode(design / "BOARD.PCB"), old_inode);
  EXPECT_EQ(names_in(design), before);
  EXPECT_FALSE(error_bell(run));
}

// Catches a board file without write permission that does not load, and
// Update File replacing it instead of refusing with its message and bell.
TEST(BoardSave, ReadOnlyBoardLoadsAndIsNotReplaced) {
  const fs::path design = fs::path(e2e::make_workspace()) / "DESIGN";
  std::ofstream(design / "BOARD.PCB", std::ios::binary) << edge_board();
  fs::permissions(design / "BOARD.PCB", fs::perms::owner_read | fs::perms::group_read);
  const ino_t old_inode = inode(design / "BOARD.PCB");
  const std::set<std::string> before = names_in(design);
  // Loaded, the board goes out through Write to File under another name
  // (the blank answers the key wait of "Access Denied").
  const e2e::Run run =
      e2e::run_editor(design.parent_path().string(), "A qu qwOUT.PCB{ENTER}", {"BOARD.PCB"});
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(error_bell(run));
  EXPECT_EQ(read_file(design / "BOARD.PCB"), edge_board());
  EXPECT_EQ(inode(design / "BOARD.PCB"), old_inode);
  EXPECT_EQ(read_file(design / "OUT.PCB"), edge_board());
  std::set<std::string> expected = before;
  expected.insert("OUT.PCB");
  EXPECT_EQ(names_in(design), expected);
}

}  // namespace
