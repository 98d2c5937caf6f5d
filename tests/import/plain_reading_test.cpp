// The reading of Gerber files that declare no format and of HP-GL files, as
// a table of small inputs with the tracks and pads they must give (after
// the packing that ends every import), and the faults of the plain reading
// that the import mends.
#include <string>
#include <vector>

#include "case_name.h"
#include "import_fixture.h"

namespace import_test {
namespace {

using file_import::ImportKind;

struct Row {
  const char* name;
  ImportKind kind;
  std::string text;
  std::vector<Point> tracks;
  std::vector<Pad> pads;  // of the import module; none: no module was made
};
void PrintTo(const Row& row, std::ostream* os) { *os << row.name; }

constexpr ImportKind G = ImportKind::kGerber;
constexpr ImportKind H = ImportKind::kHpgl;

// clang-format off
const Row kRows[] = {
    {"G54D10 selects entry 0 for a stroke", G, "G54D10*X1000Y2000D02*X3000Y2000D01*M02*",
     {{2000, 1000, 0, 12}, {2000, 3000, 1, 12}}, {}},
    {"a block without Y is ignored", G, "X500D01*", {}, {}},
    {"D11 without G54 keeps the aperture", G, "D11*X0Y0D02*X100Y0D01*",
     {{0, 0, 0, 10}, {0, 100, 1, 10}}, {}},
    {"a sign reads as no digit", G, "X-100Y200D03*", {}, {{200, 0, 1, 10, 10}}},
    {"blocks after M02 are not read", G, "X0Y0D02*X100Y0D01*M02*X500Y500D03*",
     {{0, 0, 0, 10}, {0, 100, 1, 10}}, {}},
    {"shape 4 flashes an oval", G, "G54D11*X100Y200D03*", {}, {{200, 100, 3, 20, 30}}},
    {"shape 3 flashes a rectangle", G, "G54D12*X100Y200D03*", {}, {{200, 100, 2, 25, 25}}},
    {"a last block without its end is not acted on", G, "X0Y0D02*X100Y0D01*X200Y0D01",
     {{0, 0, 0, 10}, {0, 100, 1, 10}}, {}},
    // The move stays as a lone point: packing never looks at the last record.
    {"coordinates are not modal", G, "X0Y0D02*X100D01*Y100D01*", {{0, 0, 0, 10}}, {}},
    {"an entry past the filled table keeps the aperture", G, "G54D14*X0Y0D02*X100Y0D01*",
     {{0, 0, 0, 10}, {0, 100, 1, 10}}, {}},
    {"a zero-size entry keeps the aperture", G, "G54D10*G54D13*X0Y0D02*X100Y0D01*",
     {{0, 0, 0, 12}, {0, 100, 1, 12}}, {}},
    {"the aperture in force widens the segment it draws", G,
     "G54D10*X0Y0D02*X100Y0D01*G54D11*X200Y0D01*",
     {{0, 0, 0, 12}, {0, 100, 1, 20}, {0, 200, 1, 20}}, {}},
    {"a draw after a flash starts at the flash", G,
     "X0Y0D02*X100Y0D01*X500Y500D03*X900Y500D01*",
     {{0, 0, 0, 10}, {0, 100, 1, 10}, {500, 500, 0, 10}, {500, 900, 1, 10}},
     {{500, 500, 1, 10, 10}}},
    {"digits wrap at 65,536", G, "X65636Y70000D03*", {}, {{4464, 100, 1, 10, 10}}},
    {"pen 2 draws 10 mils wide, scaled by 98/100", H, "SP2;PU1000,2000;PD1000,3000;",
     {{980, 1960, 0, 10}, {980, 2940, 1, 10}}, {}},
    {"pen 1 draws with its own width", H, "SP1;PU1000,2000;PD1000,3000;",
     {{980, 1960, 0, 7}, {980, 2940, 1, 7}}, {}},
    {"a pen without a width keeps the aperture", H, "SP3;PU1000,2000;PD1000,3000;",
     {{980, 1960, 0, 10}, {980, 2940, 1, 10}}, {}},
    {"a circle on the grid, once per position", H, "SP2;PU1000,2000;CI50;CI50;",
     {{980, 1960, 0, 10}},
     {{980, 1960, 1, 108, 108}}},
    {"a circle before any pair makes no pad", H, "SP2;CI50;", {}, {}},
    {"lower-case pu is no command but its pair is read", H, "PU0,0;PD;pu1000,2000;",
     {{0, 0, 0, 10}, {980, 1960, 1, 10}}, {}},
    {"line breaks and blanks between instructions", H,
     "IN;\r\nSP2;\r\nPU1000,2000;\r\n PD1000,3000;\r\nPU;\r\n",
     {{980, 1960, 0, 10}, {980, 2940, 1, 10}}, {}},
    {"several pairs in one instruction are consecutive pairs", H, "PU0,0;PD1000,0,1000,1000;",
     {{0, 0, 0, 10}, {980, 0, 1, 10}, {980, 980, 1, 10}}, {}},
    {"a pen change widens the segment drawn after it", H, "SP1;PU0,0;SP2;PD1000,0;",
     {{0, 0, 0, 10}, {980, 0, 1, 10}}, {}},
    {"a huge circle is held at the largest pad", H, "PU1000,1000;CI60000;", {{980, 980, 0, 10}},
     {{980, 980, 1, 32767, 32767}}},
    {"a pair needs no ; at the end of the file", H, "PU0,0;PD1000,0;PD2000,0",
     {{0, 0, 0, 10}, {980, 0, 1, 10}, {1960, 0, 1, 10}}, {}},
    {"a stroke that is not on the eight directions", H, "PU4218,665;PD4234,682;",
     {{4133, 651, 0, 10}, {4149, 668, 1, 10}}, {}},
    {"a pair at the very start of the file", H, "1000,2000;", {{980, 1960, 0, 10}}, {}},
    {"half a command at the end of the file", H, "PU0,0;PD1000,0;P",
     {{0, 0, 0, 10}, {980, 0, 1, 10}}, {}},
    {"a command cut by the end of the file is dropped", H, "PU0,0;PD1000,0;PU2000",
     {{0, 0, 0, 10}, {980, 0, 1, 10}}, {}},
};
// clang-format on

class PlainReading : public ImportTest, public testing::WithParamInterface<Row> {};

// Catches any departure from the block and step rules: what each small file
// gives on the board.
TEST_P(PlainReading, GivesItsTracksAndPads) {
  const Row& row = GetParam();
  const uint16_t module_end = board::board_state().module_end;
  const file_import::ImportOutcome outcome = import_text(row.kind, row.text);
  ASSERT_TRUE(outcome.opened);
  EXPECT_EQ(outcome.form, file_import::GerberForm::kPlain);
  EXPECT_EQ(tracks(), row.tracks);
  if (row.pads.empty()) {
    EXPECT_EQ(board::board_state().module_end, module_end);
  } else {
    EXPECT_EQ(pads(module_end), row.pads);
  }
  for (uint16_t i = 0; i < board::board_state().track_count; ++i) {
    const board::PointRecord r = board::point_record(board::kTrackBuffer, i);
    EXPECT_EQ(r.layer_code(), 1);
    EXPECT_EQ(r.point_kind(), board::kTrackPoint);
    EXPECT_EQ(r.reference_word(), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, PlainReading, testing::ValuesIn(kRows), test_support::PrintedName{});

// Catches an import module that the rest of the editor cannot take as an
// ordinary module: its fields, its pads' fields, and a second import making
// a second module after it.
TEST_F(ImportTest, ImportModuleHoldsTogetherAndASecondImportMakesAnother) {
  const std::string text = "SP2;PU1000,2000;CI50;PU2000,3000;CI25;";
  ASSERT_TRUE(import_text(ImportKind::kHpgl, text).opened);
  board::BoardState& s = board::board_state();
  ASSERT_EQ(s.module_end, 48 + 48 + 2 * 24);
  const board::ModuleHeader h{{s.module_buffer.data(), 48}};
  EXPECT_EQ(h.magic(), 0xA9);
  EXPECT_EQ(h.orientation(), 0);
  EXPECT_EQ(h.side(), 1);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(h.stamp()), 8), "        ");
  EXPECT_EQ(std::string(reinterpret_cast<char*>(h.module_name()), 8), "        ");
  EXPECT_EQ(h.outline_end(), 48);
  EXPECT_EQ(h.name_text_end(), 48);
  EXPECT_EQ(h.pad_end(), 96);
  EXPECT_EQ(h.section_end(), 96);
  EXPECT_EQ(h.record_length(), 96);
  // Pads at (980, 1960) 108 across and (1960, 2940) 59 across.
  EXPECT_EQ(h.y_min(), 980 - 54);
  EXPECT_EQ(h.y_max(), 1960 + 29);
  EXPECT_EQ(h.x_min(), 1960 - 54);
  EXPECT_EQ(h.x_max(), 2940 + 29);
  EXPECT_EQ(h.anchor_y(), 980);
  EXPECT_EQ(h.anchor_x(), 1960);
  const board::PadRecord p{{s.module_buffer.data(), 96}};
  EXPECT_EQ(std::string(reinterpret_cast<char*>(p.pad_name()), 12), std::string(12, ' '));
  EXPECT_EQ(p.sides(), board::kComponentPad);  // layer 2
  EXPECT_EQ(p.orientation(), 0);
  EXPECT_EQ(p.drill(), 0);

  // The same file again: its circles come again, in a second module.
  ASSERT_TRUE(import_file(ImportKind::kHpgl).opened);
  ASSERT_EQ(s.module_end, 48 + 2 * 96);
  EXPECT_EQ(pads(144), pads(48));
}

// Catches pads of the solder layer marked for the component side.
TEST_F(ImportTest, PadsOnLayerOneAreSolderPads) {
  board::board_state().current_layer = 0;
  ASSERT_TRUE(import_text(ImportKind::kGerber, "X100Y100D03*").opened);
  const board::PadRecord p{{board::board_state().module_buffer.data(), 96}};
  EXPECT_EQ(p.sides(), board::kSolderPad);
}

// Catches the first point of an import joined to the user's last track (a
// first D01, or the pen left down by the import before).
TEST_F(ImportTest, FirstPointOfAnImportStartsARun) {
  board::BoardState& s = board::board_state();
  const board::PointValue user[] = {{board::track_flags(0, 0, 1), 15, 0, 0, 0},
                                    {board::track_flags(1, 0, 1), 15, 0, 5000, 0}};
  for (const auto& v : user) ASSERT_TRUE(board::append_point(board::kTrackBuffer, v));
  ASSERT_TRUE(import_text(ImportKind::kGerber, "X100Y300D01*X200Y300D01*").opened);
  ASSERT_TRUE(import_text(ImportKind::kHpgl, "PU0,0;PD1000,0;").opened);
  // The pen is still down: the next import's first pair starts a run all the same.
  ASSERT_TRUE(import_text(ImportKind::kHpgl, "PD2000,2000;PD3000,2000;").opened);
  EXPECT_EQ(tracks(), (std::vector<Point>{{0, 0, 0, 15},
                                          {0, 5000, 1, 15},
                                          {300, 100, 0, 10},
                                          {300, 200, 1, 10},
                                          {0, 0, 0, 10},
                                          {980, 0, 1, 10},
                                          {1960, 1960, 0, 10},
                                          {2940, 1960, 1, 10}}));
  EXPECT_EQ(s.track_count, 8);
}

// Catches a current aperture or pen state that does not survive to the next
// import, or one that is reset by it.
TEST_F(ImportTest, ApertureAndPenStateCarryOver) {
  ASSERT_TRUE(import_text(ImportKind::kGerber, "G54D11*").opened);
  ASSERT_TRUE(import_text(ImportKind::kGerber, "X0Y0D02*X100Y0D01*X50Y50D03*").opened);
  EXPECT_EQ(tracks(), (std::vector<Point>{{0, 0, 0, 20}, {0, 100, 1, 20}}));
  EXPECT_EQ(pads(48), (std::vector<Pad>{{50, 50, 3, 20, 30}}));
  const file_import::ImportState& st = file_import::import_state();
  EXPECT_EQ(st.aperture.vertical, 20);
  EXPECT_EQ(st.aperture.shape, plot::kOvalShape);
}

// Catches a file that cannot be opened changing the board other than by
// the packing every import ends with.
TEST_F(ImportTest, MissingFilePacksOnly) {
  start("{ENTER}");
  const board::PointValue lone{board::track_flags(0, 0, 1), 15, 0, 0, 0};
  const board::PointValue start{board::track_flags(0, 0, 1), 15, 100, 0, 0};
  const board::PointValue end{board::track_flags(1, 0, 1), 15, 100, 900, 0};
  for (const auto& v : {lone, start, end}) ASSERT_TRUE(board::append_point(board::kTrackBuffer, v));
  const bool opened = files::open_named("NOSUCH.GBR");
  EXPECT_FALSE(opened);
  const file_import::ImportOutcome outcome =
      file_import::read_open_file(ImportKind::kGerber, opened);
  EXPECT_FALSE(outcome.opened);
  EXPECT_EQ(board::board_state().track_count, 2);  // the lone point is packed away
  EXPECT_EQ(board::board_state().module_end, 48);
}

}  // namespace
}  // namespace import_test
