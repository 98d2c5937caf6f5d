// Board file images without files: the round trip through the bytes, the
// header checks, the tidy passes of the edge and zone buffers, and the
// packing of the track buffer.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <ostream>
#include <vector>

#include "board/board_file.h"
#include "board/board_walk.h"
#include "board/track_packing.h"
#include "board_file_boards.h"
#include "case_name.h"

namespace board {
// Found by argument lookup from the comparisons of vectors of records.
bool operator==(const PointValue& a, const PointValue& b) {
  return a.flags == b.flags && a.width == b.width && a.y == b.y && a.x == b.x &&
         a.reference_word == b.reference_word;
}
void PrintTo(const PointValue& p, std::ostream* os) {
  *os << "{flags " << int(p.flags) << " width " << int(p.width) << " at " << p.y << "," << p.x
      << " ref " << p.reference_word << "}";
}
}  // namespace board

namespace {

using board::PointValue;
using board::track_flags;
using test_support::add_points;
using test_support::build_board;
using test_support::file_image;
using test_support::points_of;
using test_support::Snapshot;
using test_support::snapshot;

// Catches a section written from the wrong place or with the wrong length,
// a header field read back wrong, a via or a tie lost on the way, and a
// save that changes a tidy board.
TEST(BoardImage, SaveThenLoadReproducesEveryBuffer) {
  const uint16_t pad = build_board();
  const Snapshot before = snapshot();
  board::prepare_board_for_saving();
  EXPECT_EQ(board::board_header().magic(), board::kBoardMagic);
  EXPECT_EQ(board::board_header().texts_end(), before.module_end + before.text_end);
  const Snapshot saved = snapshot();
  // Only the header's fields change: the board was tidy.
  EXPECT_EQ(std::vector<uint8_t>(saved.modules.begin() + 48, saved.modules.end()),
            std::vector<uint8_t>(before.modules.begin() + 48, before.modules.end()));
  EXPECT_EQ(saved.tracks, before.tracks);
  const std::vector<uint8_t> image = file_image();
  EXPECT_EQ(image.size(), board::board_file_length(board::board_state()));
  EXPECT_EQ(image.size(), size_t(before.module_end + before.text_end + 8 * (3 + 6 + 3)));

  board::make_fresh_board_state();
  ASSERT_TRUE(board::load_board_image(image, board::board_state()));
  EXPECT_TRUE(snapshot() == saved);
  EXPECT_EQ(std::memcmp(board::board_state().module_buffer.data(), "RESERVED", 8), 0);
  const board::PointRecord first = board::point_record(board::kTrackBuffer, 0);
  EXPECT_EQ(first.reference_word(), pad);
  EXPECT_EQ(std::memcmp(board::pad_at(pad).net_name(), "N2      ", 8), 0);
}

// Catches an empty board that writes more than its header or reads back
// with something in a buffer.
TEST(BoardImage, EmptyBoardIsItsHeader) {
  board::make_fresh_board_state();
  board::prepare_board_for_saving();
  const std::vector<uint8_t> image = file_image();
  ASSERT_EQ(image.size(), 48u);
  EXPECT_EQ(image[8], 0xAC);
  EXPECT_EQ(board::le16(&image[28]), 48);
  EXPECT_EQ(board::le16(&image[30]), 48);
  EXPECT_EQ(board::le16(&image[32]), 48);
  build_board();
  board::reset_board();
  ASSERT_TRUE(board::load_board_image(image, board::board_state()));
  const board::BoardState& s = board::board_state();
  EXPECT_EQ(s.module_end, 48);
  EXPECT_EQ(s.text_end + s.edge_count + s.track_count + s.zone_count, 0);
}

// ---- header checks ---------------------------------------------------------------------

void set_word(std::vector<uint8_t>& f, int at, uint16_t v) { board::put_le16(&f[at], v); }
// Sets a count and makes the file long enough for it, so that only the
// capacity can refuse it.
std::function<void(std::vector<uint8_t>&)> count_of(int at, uint16_t count) {
  return [at, count](std::vector<uint8_t>& f) {
    set_word(f, at, count);
    f.resize(f.size() + 8u * count);
  };
}

struct HeaderCase {
  const char* name;
  std::function<void(std::vector<uint8_t>&)> change;
  bool accepted;
};
void PrintTo(const HeaderCase& c, std::ostream* os) { *os << c.name; }
class HeaderCheck : public ::testing::TestWithParam<HeaderCase> {};

// Catches a header whose offsets or counts overrun a buffer or the file and
// are copied all the same, and a refusal that touches the board.
TEST_P(HeaderCheck, RefusedBeforeAnythingIsCopied) {
  build_board();
  board::prepare_board_for_saving();
  std::vector<uint8_t> file = file_image();
  GetParam().change(file);
  // The board in memory, different from the file's, to see a copy.
  build_board();
  board::remove_points(board::kTrackBuffer, 0, 2);
  const Snapshot before = snapshot();
  EXPECT_EQ(board::check_board_header(file, nullptr), GetParam().accepted);
  EXPECT_EQ(board::load_board_image(file, board::board_state()), GetParam().accepted);
  if (GetParam().accepted) {
    EXPECT_EQ(board::board_state().track_count, 6);
  } else {
    EXPECT_TRUE(snapshot() == before);
  }
}
INSTANTIATE_TEST_SUITE_P(
    Headers, HeaderCheck,
    ::testing::Values(
        HeaderCase{"as_written", [](auto&) {}, true},
        HeaderCase{"bytes_after_the_sections", [](auto& f) { f.push_back(7); }, true},
        HeaderCase{"zone_count_again_differs", [](auto& f) { set_word(f, 46, 99); }, true},
        HeaderCase{"header_cut_short", [](auto& f) { f.resize(47); }, false},
        HeaderCase{"wrong_magic", [](auto& f) { f[8] = 0xAA; }, false},
        HeaderCase{"layer_count_code_16", [](auto& f) { f[11] = 16; }, false},
        HeaderCase{"first_module_not_at_48", [](auto& f) { set_word(f, 28, 50); }, false},
        HeaderCase{"module_end_before_48", [](auto& f) { set_word(f, 30, 40); }, false},
        HeaderCase{"module_end_past_the_buffer",
                   [](auto& f) {
                     set_word(f, 30, 63537);
                     set_word(f, 32, 63537);
                     f.resize(70000);
                   },
                   false},
        HeaderCase{"text_end_before_module_end",
                   [](auto& f) { set_word(f, 32, uint16_t(board::le16(&f[30]) - 1)); }, false},
        HeaderCase{"texts_past_the_buffer",
                   [](auto& f) {
                     set_word(f, 32, uint16_t(board::le16(&f[30]) + 2001));
                     f.resize(f.size() + 2001);
                   },
                   false},
        HeaderCase{"edge_count_126", count_of(34, 126), false},
        HeaderCase{"track_count_10001", count_of(36, 10001), false},
        HeaderCase{"zone_count_126", count_of(38, 126), false},
        HeaderCase{"last_section_cut_short", [](auto& f) { f.pop_back(); }, false}),
    test_support::NameMember());

// Catches the text end taken as a plain offset: with both buffers full it
// wraps past 65,535 and the file is still a board file.
TEST(BoardImage, FullModuleAndTextBuffersWrapTheTextEnd) {
  std::vector<uint8_t> file(48 + 63488 + 2000, 0);
  file[8] = 0xAC;
  set_word(file, 28, 48);
  set_word(file, 30, 63536);
  set_word(file, 32, uint16_t(63536 + 2000));  // 0
  // One module record of 63,488 bytes with empty sections, and free texts
  // of 84 bytes filling the text buffer but for one of 68.
  set_word(file, 48 + 28, 48);
  set_word(file, 48 + 30, 48);
  set_word(file, 48 + 32, 48);
  set_word(file, 48 + 34, 48);
  set_word(file, 48 + 46, 63488);
  for (uint32_t t = 0; t < 2000; t += 84) file[63536 + t + 12] = t + 84 <= 2000 ? 60 : 44;
  file.back() = 0x77;
  board::make_fresh_board_state();
  ASSERT_TRUE(board::load_board_image(file, board::board_state()));
  EXPECT_EQ(board::board_state().module_end, 63536);
  EXPECT_EQ(board::board_state().text_end, 2000);
  EXPECT_EQ(board::board_state().text_buffer[1999], 0x77);
}

// ---- edge and zone tidy ------------------------------------------------------------------

struct TidyCase {
  const char* name;
  std::vector<PointValue> in, out;
};
void PrintTo(const TidyCase& c, std::ostream* os) { *os << c.name; }
class OutlineTidy : public ::testing::TestWithParam<TidyCase> {};

constexpr PointValue edge(uint8_t flags, int16_t y, int16_t x) { return {flags, 0, y, x, 0}; }

// Catches a tidy that keeps unjoined starts or repeated points, removes the
// last record, compares only the position, or skips a record after a
// removal.
TEST_P(OutlineTidy, StartsNotContinuedAndRepeatsGo) {
  for (board::PointBuffer which : {board::kEdgeBuffer, board::kZoneBuffer}) {
    board::make_fresh_board_state();
    add_points(which, GetParam().in);
    board::tidy_outline_buffer(which);
    EXPECT_EQ(points_of(which), GetParam().out) << (which == board::kEdgeBuffer ? "edge" : "zone");
  }
}
INSTANTIATE_TEST_SUITE_P(
    Outlines, OutlineTidy,
    ::testing::Values(TidyCase{"tidy_already",
                               {edge(0, 0, 0), edge(1, 0, 10), edge(0, 5, 5), edge(1, 9, 9)},
                               {edge(0, 0, 0), edge(1, 0, 10), edge(0, 5, 5), edge(1, 9, 9)}},
                      TidyCase{"starts_not_continued",
                               {edge(0, 1, 1), edge(0, 2, 2), edge(0, 3, 3), edge(1, 4, 4)},
                               {edge(0, 3, 3), edge(1, 4, 4)}},
                      TidyCase{"repeated_points",
                               {edge(0, 0, 0), edge(1, 7, 7), edge(1, 7, 7), edge(1, 7, 7),
                                edge(1, 8, 8)},
                               {edge(0, 0, 0), edge(1, 7, 7), edge(1, 8, 8)}},
                      TidyCase{"same_place_other_flags_stay",
                               {edge(0x20, 0, 0), edge(0x21, 7, 7), edge(0x31, 7, 7)},
                               {edge(0x20, 0, 0), edge(0x21, 7, 7), edge(0x31, 7, 7)}},
                      TidyCase{"last_record_stays",
                               {edge(0, 0, 0), edge(1, 0, 5), edge(0, 9, 9)},
                               {edge(0, 0, 0), edge(1, 0, 5), edge(0, 9, 9)}}),
    test_support::NameMember());

// ---- track packing ------------------------------------------------------------------------

// The one pad of the packing board: 60 x 60 mils, both sides, at (1200, 1700).
constexpr int16_t kPadY = 1200, kPadX = 1700;

constexpr PointValue track(uint8_t join, uint8_t kind, uint8_t layer, uint8_t width, int16_t y,
                           int16_t x) {
  return {track_flags(join, kind, layer), width, y, x, 0};
}
constexpr uint8_t kT = board::kTrackPoint, kVia = board::kThroughVia;

struct PackCase {
  const char* name;
  std::vector<PointValue> in, out;
};
void PrintTo(const PackCase& c, std::ostream* os) { *os << c.name; }
class TrackPacking : public ::testing::TestWithParam<PackCase> {};

// Catches repeated points or lone points left in, vias dropped away from
// pads (or kept on them, or dropped with the stretch on the other layer),
// runs joined across a pad or a hand track joined to a fill stroke, and
// join flags not carried over to the record that stays.
TEST_P(TrackPacking, MergesRepeatsDropsLonePointsAndViasOnPads) {
  board::make_fresh_board_state();
  board::board_state().layer_count_code = 1;
  test_support::add_module({1100, 1300, 1600, 1800, 0, 0, 1, 1});
  ASSERT_EQ(board::pad_at(board::first_pad(board::first_module())).y(), kPadY);
  add_points(board::kTrackBuffer, GetParam().in);
  board::pack_track_buffer();
  EXPECT_EQ(points_of(board::kTrackBuffer), GetParam().out);
}
INSTANTIATE_TEST_SUITE_P(
    Tracks, TrackPacking,
    ::testing::Values(
        PackCase{
            "repeated_points_merged",
            {track(0, kT, 0, 9, 0, 0), track(1, kT, 0, 10, 0, 500), track(1, kT, 0, 11, 0, 500),
             track(1, kT, 0, 12, 0, 500), track(1, kT, 0, 13, 400, 500)},
            {track(0, kT, 0, 9, 0, 0), track(1, kT, 0, 12, 0, 500), track(1, kT, 0, 13, 400, 500)}},
        PackCase{"repeated_run_start_merged",
                 {track(0, kT, 0, 9, 0, 0), track(1, kT, 0, 10, 0, 0), track(1, kT, 0, 11, 0, 500)},
                 {track(0, kT, 0, 10, 0, 0), track(1, kT, 0, 11, 0, 500)}},
        PackCase{"lone_points_dropped_but_the_last",
                 {track(0, kT, 0, 1, 5, 5), track(0, kT, 0, 2, 0, 0), track(1, kT, 0, 3, 0, 500),
                  track(0, kT, 0, 4, 9, 9), track(0, kT, 0, 5, 8, 8), track(0, kT, 0, 6, 100, 0),
                  track(1, kT, 0, 7, 100, 500), track(0, kT, 0, 8, 7, 7)},
                 {track(0, kT, 0, 2, 0, 0), track(1, kT, 0, 3, 0, 500), track(0, kT, 0, 6, 100, 0),
                  track(1, kT, 0, 7, 100, 500), track(0, kT, 0, 8, 7, 7)}},
        // The via goes, and both stretches stay on their layers, meeting at
        // the pad.
        PackCase{"via_on_a_pad_dropped",
                 {track(0, kT, 0, 12, kPadY, 1000), track(1, kVia, 0, 40, kPadY, kPadX),
                  track(1, kT, 1, 14, kPadY, kPadX), track(1, kT, 1, 12, kPadY, 2500)},
                 {track(0, kT, 0, 12, kPadY, 1000), track(1, kT, 0, 40, kPadY, kPadX),
                  track(0, kT, 1, 14, kPadY, kPadX), track(1, kT, 1, 12, kPadY, 2500)}},
        PackCase{"via_on_a_pad_ending_a_track",
                 {track(0, kT, 0, 12, kPadY, 1000), track(1, kVia, 0, 40, kPadY, kPadX),
                  track(1, kT, 1, 1, kPadY, kPadX)},
                 {track(0, kT, 0, 12, kPadY, 1000), track(1, kT, 0, 40, kPadY, kPadX),
                  track(0, kT, 1, 1, kPadY, kPadX)}},
        PackCase{"hand_track_never_joined_to_fill",
                 {track(0, board::kCopperFill, 0, 50, 0, 0),
                  track(1, board::kCopperFill, 0, 50, 0, 500), track(0, kT, 0, 12, 0, 500),
                  track(1, kT, 0, 12, 400, 500)},
                 {track(0, board::kCopperFill, 0, 50, 0, 0),
                  track(1, board::kCopperFill, 0, 50, 0, 500), track(0, kT, 0, 12, 0, 500),
                  track(1, kT, 0, 12, 400, 500)}},
        PackCase{"via_away_from_pads_kept",
                 {track(0, kT, 0, 12, kPadY, 1000), track(1, kVia, 0, 40, kPadY, 1400),
                  track(1, kT, 1, 1, kPadY, 1400), track(1, kT, 1, 12, kPadY, 2500)},
                 {track(0, kT, 0, 12, kPadY, 1000), track(1, kVia, 0, 40, kPadY, 1400),
                  track(1, kT, 1, 1, kPadY, 1400), track(1, kT, 1, 12, kPadY, 2500)}},
        PackCase{"via_at_a_run_start_kept",
                 {track(0, board::kBlindVia, 0, 40, 300, 300), track(1, kT, 1, 1, 300, 300),
                  track(1, kT, 1, 12, 300, 900)},
                 {track(0, board::kBlindVia, 0, 40, 300, 300), track(1, kT, 1, 1, 300, 300),
                  track(1, kT, 1, 12, 300, 900)}},
        PackCase{
            "layer_change_without_via_kind_merged",
            {track(0, kT, 0, 12, 0, 0), track(1, kT, 0, 13, 0, 500), track(1, kT, 1, 14, 0, 500),
             track(1, kT, 1, 15, 0, 900)},
            {track(0, kT, 0, 12, 0, 0), track(1, kT, 0, 13, 0, 500), track(1, kT, 1, 15, 0, 900)}},
        PackCase{
            "runs_meeting_away_from_pads_become_one",
            {track(0, kT, 0, 12, 0, 0), track(1, kT, 0, 13, 0, 500), track(0, kT, 0, 14, 0, 500),
             track(1, kT, 0, 15, 0, 900)},
            {track(0, kT, 0, 12, 0, 0), track(1, kT, 0, 14, 0, 500), track(1, kT, 0, 15, 0, 900)}},
        PackCase{"runs_meeting_on_a_pad_stay_apart",
                 {track(0, kT, 0, 12, kPadY, 1000), track(1, kT, 0, 13, kPadY, kPadX),
                  track(0, kT, 0, 14, kPadY, kPadX), track(1, kT, 0, 15, kPadY, 2500)},
                 {track(0, kT, 0, 12, kPadY, 1000), track(1, kT, 0, 13, kPadY, kPadX),
                  track(0, kT, 0, 14, kPadY, kPadX), track(1, kT, 0, 15, kPadY, 2500)}}),
    test_support::NameMember());

}  // namespace
