// The import's limits: a track buffer that fills, a module buffer without
// room for pads, files read in pieces through the work area, and a file
// without write permission.
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "import_fixture.h"
#include "shell/prompts.h"

namespace import_test {
namespace {

using file_import::ImportKind;

// `count` separate 100-mil strokes, one below the other, as plain Gerber.
std::string strokes(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) {
    const std::string y = std::to_string(10 + i * 2);
    text += "X1000Y" + y + "D02*X1100Y" + y + "D01*\n";
  }
  return text;
}

size_t tones_so_far() {
  const std::string e = test_support::events();
  size_t n = 0;
  for (size_t at = e.find("tone"); at != std::string::npos; at = e.find("tone", at + 1)) ++n;
  return n;
}

// Catches a track buffer overfilled, a point stored past its capacity, or
// points dropped without the buffer full error, or with it more than once.
TEST_F(ImportTest, FullTrackBufferDropsPointsAndSaysSoOnce) {
  start("{ENTER}");
  shell::buffer_full_error();
  const size_t one_message = tones_so_far();
  ASSERT_GT(one_message, 0u);

  start("{ENTER}{ENTER}");
  const file_import::ImportOutcome outcome = import_text(ImportKind::kGerber, strokes(6000));
  EXPECT_TRUE(outcome.dropped);
  EXPECT_EQ(tones_so_far(), one_message);
  board::BoardState& s = board::board_state();
  EXPECT_EQ(s.track_count, board::kTrackCapacity - 1);
  // Every stored stroke is whole and joined to no other.
  for (uint16_t i = 0; i + 1 < s.track_count; i += 2) {
    const board::PointRecord a = board::point_record(board::kTrackBuffer, i);
    const board::PointRecord b = board::point_record(board::kTrackBuffer, uint16_t(i + 1));
    ASSERT_EQ(a.join_flag(), 0) << i;
    ASSERT_EQ(b.join_flag(), 1) << i;
    ASSERT_EQ(a.y(), b.y()) << i;
  }
}

// Catches pads written past the module buffer's room, or tracks lost with
// the pads.
TEST_F(ImportTest, NoRoomForTheModuleKeepsTracks) {
  start("{ENTER}");
  board::BoardState& s = board::board_state();
  s.module_end = file_import::kImportPadLimit;  // as if modules filled the buffer
  const file_import::ImportOutcome outcome =
      import_text(ImportKind::kGerber, "X0Y0D03*X0Y0D02*X100Y0D01*");
  EXPECT_TRUE(outcome.dropped);
  EXPECT_EQ(s.module_end, file_import::kImportPadLimit);
  EXPECT_EQ(tracks(), (std::vector<Point>{{0, 0, 0, 10}, {0, 100, 1, 10}}));
}

// Catches a pad section that grows into the last bytes of the module buffer.
TEST_F(ImportTest, PadSectionStopsAtItsLimit) {
  start("{ENTER}");
  board::BoardState& s = board::board_state();
  s.module_end = file_import::kImportPadLimit - 48 - 2 * 24;  // room for two pads
  const file_import::ImportOutcome outcome =
      import_text(ImportKind::kGerber, "X0Y0D03*X10Y0D03*X20Y0D03*X30Y0D03*");
  EXPECT_TRUE(outcome.dropped);
  EXPECT_EQ(outcome.pads, 2u);
  EXPECT_EQ(s.module_end, file_import::kImportPadLimit);
}

// Catches blocks split or lost between the pieces of a long file: every
// stroke of a file much longer than the work area arrives whole.
TEST_F(ImportTest, LongFileIsReadInPiecesThatEndWithABlock) {
  const int count = 4900;  // about 140 KB, just below the track capacity
  const std::string text = strokes(count);
  ASSERT_GT(text.size(), 2 * file_import::kWorkAreaBytes);
  const file_import::ImportOutcome outcome = import_text(ImportKind::kGerber, text);
  EXPECT_FALSE(outcome.dropped);
  ASSERT_EQ(board::board_state().track_count, 2 * count);
  const std::vector<Point> all = tracks();
  for (int i = 0; i < count; ++i) {
    const std::vector<Point> pair = {all[2 * i], all[2 * i + 1]};
    ASSERT_EQ(pair, (std::vector<Point>{{10 + 2 * i, 1000, 0, 10}, {10 + 2 * i, 1100, 1, 10}}))
        << i;
  }
}

// Catches HP-GL pieces cut inside an instruction.
TEST_F(ImportTest, LongHpglFileIsReadWhole) {
  std::string text = "IN;SP2;";
  const int count = 4000;  // 8,000 points, about 80 KB
  for (int i = 0; i < count; ++i)
    text += "PU" + std::to_string(i) + ",0;PD" + std::to_string(i) + ",100;";
  ASSERT_GT(text.size(), file_import::kWorkAreaBytes + 1);
  import_text(ImportKind::kHpgl, text);
  ASSERT_EQ(board::board_state().track_count, 2 * count);
  EXPECT_EQ(tracks().back(), (Point{(count - 1) * 98 / 100, 98, 1, 10}));
}

// Catches a short read (the file shrank after it was opened) looping or
// losing what was read before it: the import ends with what the first
// piece held, after the file services' "Reading Error".
TEST_F(ImportTest, ShortReadEndsTheImport) {
  start("{ENTER}");
  write_file(strokes(4000));  // about 110 KB: a first piece, then the rest
  ASSERT_TRUE(files::open_named(name().c_str()));
  ASSERT_EQ(truncate(name().c_str(), 40000), 0);
  const file_import::ImportOutcome outcome = file_import::read_open_file(ImportKind::kGerber, true);
  EXPECT_TRUE(outcome.opened);
  EXPECT_GT(tones_so_far(), 0u);  // the message came with its beep
  const std::vector<Point> points = tracks();
  ASSERT_GT(points.size(), 2000u);  // the first piece's 32 KB
  EXPECT_LT(points.size(), 3000u);
  EXPECT_EQ(points[0], (Point{10, 1000, 0, 10}));
}

// Catches a reader that opens its file for writing as well.
TEST_F(ImportTest, ReadOnlyFileImports) {
  write_file("X0Y0D02*X100Y0D01*");
  ASSERT_EQ(chmod(name().c_str(), 0444), 0);
  EXPECT_TRUE(import_file(ImportKind::kGerber).opened);
  EXPECT_EQ(board::board_state().track_count, 2);
}

}  // namespace
}  // namespace import_test
