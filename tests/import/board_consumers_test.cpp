// A board holding import modules, as the rest of the editor meets it: its
// file passes the board file check and loads again unchanged, it draws, its
// tool list and its net file take the import module as an ordinary module.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "board/board_file.h"
#include "display/board_redraw.h"
#include "import_fixture.h"
#include "netlist/net_file_writer.h"
#include "plot/tool_list.h"

namespace import_test {
namespace {

using file_import::ImportKind;

std::string fixture(const std::string& name) {
  std::ifstream in(std::string(PCB_SOURCE_DIR) + "/tests/import/fixtures/" + name,
                   std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<uint8_t> board_file() {
  board::prepare_board_for_saving();
  std::vector<uint8_t> bytes;
  for (const auto& part : board::board_file_sections(board::board_state()))
    bytes.insert(bytes.end(), part.begin(), part.end());
  return bytes;
}

// Catches an import module that a save, a load, a redraw, the tool list or
// the net file writer does not take: its file must load again to the same
// bytes, and its pads must be listed with the board's.
TEST_F(ImportTest, BoardWithImportModulesSavesLoadsDrawsAndReports) {
  ASSERT_TRUE(import_text(ImportKind::kGerber, fixture("copper.gbr")).opened);
  ASSERT_TRUE(import_text(ImportKind::kGerber, fixture("copper.drl")).opened);
  ASSERT_TRUE(import_text(ImportKind::kHpgl, "SP2;PU1000,2000;PD1000,3000;CI50;").opened);
  const std::vector<uint8_t> saved = board_file();
  board::BoardFileLayout layout{};
  ASSERT_TRUE(board::check_board_file(saved, &layout));
  board::make_fresh_board_state();
  ASSERT_TRUE(board::load_board_image(saved, board::board_state()));
  EXPECT_EQ(board_file(), saved);
  display::redraw();

  plot::build_tool_list();
  int circles_of_60 = 0, rectangles_of_67 = 0;
  for (int i = 0; i < plot::tool_list().count; ++i) {
    const plot::Tool& t = plot::tool_list().tools[i];
    circles_of_60 += t.letter == 'C' && t.vertical == 60;
    rectangles_of_67 += t.letter == 'R' && t.vertical == 67 && t.horizontal == 67;
  }
  EXPECT_EQ(circles_of_60, 1);
  EXPECT_EQ(rectangles_of_67, 1);

  const std::string net = netlist::net_file_text(dos::Date{2026, 12, 30, 3}, dos::Time{7, 0, 0, 0});
  // Three module entries, each with its blank stamp and name and no pad on
  // a net.
  std::string entries;
  for (int i = 0; i < 3; ++i) entries += " (            \r\n  )\r\n";
  ASSERT_GT(net.size(), 44u);
  EXPECT_EQ(net.substr(44), entries + " )\r\n");
}

}  // namespace
}  // namespace import_test
