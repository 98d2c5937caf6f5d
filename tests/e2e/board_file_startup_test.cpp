// The start-up board named on the command line, through the real editor:
// the name DOS makes of the parameter, no prompt after a board was read (or
// after a file that is no board file, or whose records break the rules),
// the prompt when the file is missing.
// The board in memory is seen through Write to File right after start-up.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "case_name.h"
#include "editor_run.h"

namespace {

namespace fs = std::filesystem;

// Adapter, opening screen; then, when no prompt took them as a name, Quit >
// Write to File with the name OUT.PCB.
const std::string kWriteOut = "qwOUT.PCB{ENTER}";

void put_le16(std::string& s, size_t at, uint16_t v) {
  s[at] = char(v & 0xFF);
  s[at + 1] = char(v >> 8);
}
// A two-layer board file with one edge line, as the editor writes it.
std::string edge_board() {
  std::string f(64, '\0');
  f[8] = char(0xAC);
  f[11] = 1;
  put_le16(f, 28, 48);
  put_le16(f, 30, 48);
  put_le16(f, 32, 48);
  put_le16(f, 34, 2);
  put_le16(f, 48 + 2, 100);  // (100, 100), starting the line
  put_le16(f, 48 + 4, 100);
  f[56] = 1;  // joined: to (100, 5000)
  put_le16(f, 56 + 2, 100);
  put_le16(f, 56 + 4, 5000);
  return f;
}
std::string not_a_board() { return std::string(64, '\x11'); }
// An empty board as the editor writes it, with the configured two layers.
std::string empty_board() {
  std::string f(48, '\0');
  f[8] = char(0xAC);
  f[11] = 1;
  put_le16(f, 28, 48);
  put_le16(f, 30, 48);
  put_le16(f, 32, 48);
  return f;
}

std::string read_file(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A board file kept as bytes under tests/board/fixtures.
std::string fixture(const char* name) {
  return read_file(fs::path(PCB_SOURCE_DIR) / "tests" / "board" / "fixtures" / name);
}
// After "Not a Board File ... " has taken the key x: Set > Turn Board, then
// Find with a name that matches nothing, and back to the top line.
constexpr const char* kTurnAndFind = "xstf{ENTER}ZZZ{ENTER}{ESC}";

struct StartupCase {
  const char* name;
  const char* parameter;
  std::vector<std::pair<const char*, std::string>> files;  // in DESIGN
  const char* keys;     // between the opening screen and kWriteOut
  std::string written;  // what OUT.PCB must hold; empty: no OUT.PCB
};
void PrintTo(const StartupCase& c, std::ostream* os) { *os << c.name; }
class StartupBoard : public ::testing::TestWithParam<StartupCase> {};

// Catches a command-line name not split as DOS splits it, a board that is
// not read, a prompt after a board was read or after a file that was no
// board file (it would take the keys that follow as a name), and a missing
// board that does not lead to the prompt.
TEST_P(StartupBoard, LoadsTheNamedBoardWithoutPrompt) {
  const StartupCase& c = GetParam();
  const std::string workspace = e2e::make_workspace();
  const fs::path design = fs::path(workspace) / "DESIGN";
  for (const auto& [name, bytes] : c.files) std::ofstream(design / name, std::ios::binary) << bytes;
  const e2e::Run run =
      e2e::run_editor(workspace, std::string("A ") + c.keys + kWriteOut, {c.parameter});
  EXPECT_EQ(run.status, 0) << run.output;
  if (c.written.empty()) {
    EXPECT_FALSE(fs::exists(design / "OUT.PCB"));
    EXPECT_FALSE(run.screen.empty());
  } else {
    ASSERT_TRUE(fs::exists(design / "OUT.PCB"));
    EXPECT_EQ(read_file(design / "OUT.PCB"), c.written);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Parameters, StartupBoard,
    ::testing::Values(
        StartupCase{"board_pcb", "BOARD.PCB", {{"BOARD.PCB", edge_board()}}, "", edge_board()},
        StartupCase{"longname_pcb_loads_longnam_pcb",
                    "LONGNAME.PCB",
                    {{"LONGNAM.PCB", edge_board()}, {"LONGNAME.PCB", not_a_board()}},
                    "",
                    edge_board()},
        // "Not a Board File ... " waits for the key x; no prompt follows.
        StartupCase{
            "not_a_board_file", "BAD.PCB", {{"BAD.PCB", not_a_board()}}, "x", empty_board()},
        // Module records that once took Turn Board past the module buffer
        // and Find round and round: refused, and the empty board is worked on.
        StartupCase{"outline_inside_header",
                    "TURN.PCB",
                    {{"TURN.PCB", fixture("board_outline_inside_header.bin")}},
                    kTurnAndFind,
                    empty_board()},
        StartupCase{"record_length_ffff",
                    "FIND.PCB",
                    {{"FIND.PCB", fixture("board_record_length_ffff.bin")}},
                    kTurnAndFind,
                    empty_board()},
        // The prompt takes the keys as a name that does not exist.
        StartupCase{"missing_board_prompts", "NONE.PCB", {}, "", ""}),
    test_support::NameMember());

}  // namespace
