// The placement transform and the Place > Module commands on a started
// editor: Load from a MODULE directory of the test's own, Move with drop
// and put back, Rotate, Side, Get, the removal of a module's tracks, the
// capacity limit of the module buffer, and Clear Board.
#include "editing/module_placement.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "board/board_builder.h"
#include "board/board_file.h"
#include "board/board_walk.h"
#include "board/segment_hit_test.h"
#include "editing/module_commands.h"
#include "library/module_directory.h"
#include "shell/cursor_view.h"
#include "shell/edit_modes.h"

namespace {

using board::kNoRecord;
using board::le16;
using test_support::ModuleDirectory;

constexpr int16_t kAnchorY = 1000, kAnchorX = 2000;

// A library module around the anchor (1000, 2000): box 900..1100 by
// 1800..2300; outline point at anchor + (50, 120); a name text; a
// "Component" pad at the anchor + (0, -100) and a "Both" pad at + (0, 100);
// 48 + 6 + 24 + 48 = 126 bytes.
std::vector<uint8_t> library_module() {
  std::vector<uint8_t> image = test_support::module_image({900, 1100, 1800, 2300, 1, 1, 2, 1});
  const board::ModuleHeader h{{image.data(), 0}};
  h.set_anchor(kAnchorY, kAnchorX);
  h.set_library_anchor(kAnchorY, kAnchorX);
  h.set_library_pad_end(h.pad_end());
  board::OutlinePoint{{image.data(), 48}}.set_position(kAnchorY + 50, kAnchorX + 120);
  const board::NameText t{{image.data(), 54}};
  t.set_position(kAnchorY - 150, kAnchorX);
  const board::PadRecord component{{image.data(), 78}}, both{{image.data(), 102}};
  component.set_sides_byte(board::kComponentPad);
  component.set_position(kAnchorY, kAnchorX - 100);
  both.set_position(kAnchorY, kAnchorX + 100);
  return image;
}

uint16_t put_library_module_on_board() {
  board::make_fresh_board_state();
  const std::vector<uint8_t> image = library_module();
  return editing::append_library_image(image, "MOD.LIB");
}

struct TransformRow {
  const char* name;
  uint8_t rotation, side;
  int16_t y_min, y_max, x_min, x_max;
  int16_t point_y, point_x;
};
void PrintTo(const TransformRow& r, std::ostream* os) { *os << r.name; }
class PlacementTransform : public testing::TestWithParam<TransformRow> {};

// Catches a turn the wrong way round, mirroring before turning, a box
// whose corners are not ordered, and a library anchor that moves.
TEST_P(PlacementTransform, TurnsThenMirrorsAboutTheAnchor) {
  const uint16_t m = put_library_module_on_board();
  const TransformRow& r = GetParam();
  editing::transform_module(m, r.rotation, r.side, 5000, 5000);
  const board::ModuleHeader h = board::module_at(m);
  EXPECT_EQ(h.orientation(), r.rotation);
  EXPECT_EQ(h.side(), r.side);
  EXPECT_EQ(h.anchor_y(), 5000);
  EXPECT_EQ(h.anchor_x(), 5000);
  EXPECT_EQ(h.library_anchor_y(), kAnchorY);
  EXPECT_EQ(h.library_anchor_x(), kAnchorX);
  EXPECT_EQ(h.y_min(), r.y_min);
  EXPECT_EQ(h.y_max(), r.y_max);
  EXPECT_EQ(h.x_min(), r.x_min);
  EXPECT_EQ(h.x_max(), r.x_max);
  const board::OutlinePoint p = board::outline_point_at(board::first_outline_point(m));
  EXPECT_EQ(p.y(), r.point_y);
  EXPECT_EQ(p.x(), r.point_x);
  const board::PadRecord component = board::pad_at(board::first_pad(m));
  const board::PadRecord both = board::pad_at(board::next_pad(m, board::first_pad(m)));
  EXPECT_EQ(component.sides(), r.side == 1 ? board::kComponentPad : board::kSolderPad);
  EXPECT_EQ(both.sides(), board::kBothSidesPad);
  EXPECT_EQ(component.orientation(), r.rotation);
  const board::NameText t = board::name_text_at(board::first_name_text(m));
  EXPECT_EQ(t.reading_side(), r.side);
  EXPECT_EQ(t.orientation(), r.rotation);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, PlacementTransform,
    testing::Values(TransformRow{"moved", 0, 1, 4900, 5100, 4800, 5300, 5050, 5120},
                    TransformRow{"quarter", 1, 1, 4800, 5300, 4900, 5100, 5120, 4950},
                    TransformRow{"half", 2, 1, 4900, 5100, 4700, 5200, 4950, 4880},
                    TransformRow{"three_quarters", 3, 1, 4700, 5200, 4900, 5100, 4880, 5050},
                    TransformRow{"mirrored", 0, 0, 4900, 5100, 4800, 5300, 4950, 5120},
                    TransformRow{"quarter_then_mirrored", 1, 0, 4700, 5200, 4900, 5100, 4880, 4950},
                    TransformRow{"three_quarters_mirrored", 3, 0, 4800, 5300, 4900, 5100, 5120,
                                 5050}),
    [](const auto& row) { return std::string(row.param.name); });

// Catches a box compared unsigned when a placement takes it across 0.
TEST(PlacementTransformBox, OrderedSignedAcrossZero) {
  const uint16_t m = put_library_module_on_board();
  editing::transform_module(m, 1, 1, 0, 0);  // Y -200..300, X -100..100
  const board::ModuleHeader h = board::module_at(m);
  EXPECT_EQ(h.y_min(), -200);
  EXPECT_EQ(h.y_max(), 300);
  EXPECT_EQ(h.x_min(), -100);
  EXPECT_EQ(h.x_max(), 100);
  EXPECT_EQ(board::module_at_point(-150, 0), m);
}

// Catches a second placement at the same spot that moves the module, and a
// module name not cut at the "." or not padded.
TEST(PlacementTransformIdempotent, SamePlaceLeavesTheRecord) {
  const uint16_t m = put_library_module_on_board();
  editing::place_module(m, 3000, 3000);
  const std::vector<uint8_t> once(board::board_state().module_buffer.begin() + m,
                                  board::board_state().module_buffer.begin() + m + 126);
  editing::place_module(m, 3000, 3000);
  EXPECT_TRUE(std::equal(once.begin(), once.end(), board::board_state().module_buffer.begin() + m));
  EXPECT_EQ(std::memcmp(board::module_at(m).module_name(), "MOD     ", 8), 0);
}

class PlaceModule : public ModuleDirectory {
 protected:
  void at_cursor(int16_t y, int16_t x) {
    shell::CursorView& v = shell::cursor_view();
    v.cursor_board_y = y;
    v.cursor_board_x = x;
  }
  std::vector<uint8_t> record(uint16_t m) {
    const auto& b = board::board_state().module_buffer;
    return {b.begin() + m, b.begin() + m + board::module_at(m).record_length()};
  }
};

// Catches two loads of one file that differ in more than anchor, box and
// coordinates, a file appended without its transform, and a module name
// not taken from the typed name.
TEST_F(PlaceModule, LoadTwiceDiffersOnlyInPlace) {
  start("DIP14.MOD{ENTER}DIP14.MOD{ENTER}");
  put_file("DIP14.MOD", library_module());
  at_cursor(3000, 4000);
  const uint16_t first = editing::load_module();
  at_cursor(6000, 1000);
  const uint16_t second = editing::load_module();
  ASSERT_NE(first, kNoRecord);
  ASSERT_NE(second, kNoRecord);
  EXPECT_EQ(second, first + 126);
  std::vector<uint8_t> a = record(first), b = record(second);
  EXPECT_EQ(std::memcmp(&a[38], "DIP14   ", 8), 0);
  EXPECT_EQ(board::module_at(first).anchor_y(), 3000);
  EXPECT_EQ(board::module_at(second).anchor_x(), 1000);
  // Blank out the fields a place sets: box, anchor, and every coordinate.
  const auto blank_places = [](std::vector<uint8_t>& r) {
    std::memset(&r[12], 0, 12);
    std::memset(&r[48 + 2], 0, 4);
    std::memset(&r[54 + 20], 0, 4);
    std::memset(&r[78 + 20], 0, 4);
    std::memset(&r[102 + 20], 0, 4);
  };
  blank_places(a);
  blank_places(b);
  EXPECT_EQ(a, b);
  EXPECT_TRUE(board::board_modified());
  EXPECT_TRUE(sentinel_waiting());
}

// Catches a refused file that adds anything to the board.
TEST_F(PlaceModule, LoadRefusesWhatIsNoLibraryFile) {
  start("BOARD.PCB{ENTER}k");
  std::vector<uint8_t> file = library_module();
  file[8] = 0xAC;
  put_file("BOARD.PCB", file);
  EXPECT_EQ(editing::load_module(), kNoRecord);
  EXPECT_EQ(board::board_state().module_end, 48);
  EXPECT_TRUE(error_bell_rang());
  EXPECT_TRUE(sentinel_waiting());
}

// Catches a limit off by one: a record that ends at byte 63,535 fits, one
// that would end at 63,536 is refused with the capacity message and the
// board unchanged.
TEST_F(PlaceModule, LoadAtTheModuleBufferLimit) {
  start("FITS{ENTER}FITS{ENTER}kBIGGER{ENTER}k");
  board::BoardState& s = board::board_state();
  const uint16_t start_end = 63535 - 1080;
  const std::vector<uint8_t> fits = test_support::module_image({0, 0, 0, 0, 0, 0, 43, 1});
  ASSERT_EQ(fits.size(), 1080u);
  put_file("FITS", fits);
  put_file("BIGGER", test_support::module_image({0, 0, 0, 0, 1, 0, 43, 1}));
  s.module_end = start_end;
  ASSERT_NE(editing::load_module(), kNoRecord);
  EXPECT_EQ(s.module_end, 63535);
  s.module_end = uint16_t(start_end + 1);  // would end at 63,536
  EXPECT_EQ(editing::load_module(), kNoRecord);
  EXPECT_EQ(s.module_end, start_end + 1);
  s.module_end = start_end;  // 6 bytes more than fit
  EXPECT_EQ(editing::load_module(), kNoRecord);
  EXPECT_EQ(s.module_end, start_end);
  EXPECT_TRUE(sentinel_waiting());
}

// Catches a turn that does not return after four quarter turns on the
// anchor, and a Rotate that marks the board modified.
TEST_F(PlaceModule, RotateFourTimesOnTheAnchorGivesTheStartBytes) {
  start("");
  const uint16_t m = put_library_module_on_board();
  editing::place_module(m, 5000, 5000);
  const std::vector<uint8_t> before = record(m);
  board::board_state().modified = false;
  at_cursor(5000, 5000);
  for (int i = 0; i < 4; ++i) ASSERT_EQ(editing::rotate_module(), m);
  EXPECT_EQ(record(m), before);
  EXPECT_FALSE(board::board_modified());
  at_cursor(5000, 5000);
  editing::rotate_module();
  EXPECT_EQ(board::module_at(m).orientation(), 1);
}

// Catches Side that does not stay as the mode for the next Move: the moved
// module's "Component" pad must become "Solder", "Both" must stay, and the
// name text must read mirrored.
TEST_F(PlaceModule, SideThenMoveFlipsTheNextModule) {
  start("");
  const uint16_t a = put_library_module_on_board();
  editing::place_module(a, 5000, 5000);
  const std::vector<uint8_t> image = library_module();
  const uint16_t b = editing::append_library_image(image, "B");
  editing::place_module(b, 9000, 9000);
  at_cursor(5000, 5000);
  ASSERT_EQ(editing::flip_module(), a);
  EXPECT_EQ(board::module_at(a).side(), 0);
  EXPECT_EQ(board::board_state().placement_side, 0);

  at_cursor(9000, 9000);
  ASSERT_TRUE(editing::pick_module());
  EXPECT_EQ(shell::edit_mode(), editing::kModuleMoveMode);
  at_cursor(9500, 9500);
  shell::cursor_view().cursor_moved = true;
  editing::drag_module();
  editing::drop_module();
  EXPECT_EQ(shell::edit_mode(), 0);
  const board::ModuleHeader h = board::module_at(b);
  EXPECT_EQ(h.anchor_y(), 9500);
  EXPECT_EQ(h.side(), 0);
  EXPECT_EQ(board::pad_at(board::first_pad(b)).sides(), board::kSolderPad);
  EXPECT_EQ(board::pad_at(board::next_pad(b, board::first_pad(b))).sides(), board::kBothSidesPad);
  EXPECT_EQ(board::name_text_at(board::first_name_text(b)).reading_side(), 0);
}

// Catches tracks over the pads left in place or the wrong ones removed: a
// track on the component-side layer over the "Component" pad goes, one on
// layer 1 over the same point stays, one ending beside a pad stays; put
// back restores place, turn and side but not the tracks.
TEST_F(PlaceModule, MoveRemovesTracksOverPadsAndPutBackKeepsThemGone) {
  start("");
  board::BoardState& s = board::board_state();
  const uint16_t m = put_library_module_on_board();
  s.layer_count_code = 1;
  editing::place_module(m, 5000, 5000);  // Component pad at (5000, 4900)
  const auto add = [](uint8_t join, uint8_t layer, int16_t y, int16_t x) {
    board::append_point(board::kTrackBuffer, {board::track_flags(join, 0, layer), 20, y, x, 0});
  };
  add(0, 1, 5000, 4000);  // 0..1 on the component side over the pad centre
  add(1, 1, 5000, 6000);
  add(0, 0, 4000, 4900);  // 2..3 on the solder side over the same point
  add(1, 0, 6000, 4900);
  add(0, 1, 3000, 3000);  // 4..5 ends 50 mils beside the pad
  add(1, 1, 4950, 4900);

  at_cursor(5000, 5000);
  s.placement_side = 0;
  ASSERT_TRUE(editing::pick_module());
  EXPECT_EQ(board::point_record(board::kTrackBuffer, 1).join_flag(), 0);
  EXPECT_EQ(board::point_record(board::kTrackBuffer, 3).join_flag(), 1);
  EXPECT_EQ(board::point_record(board::kTrackBuffer, 5).join_flag(), 1);
  at_cursor(7000, 7000);
  shell::cursor_view().cursor_moved = true;
  editing::drag_module();
  EXPECT_EQ(board::module_at(m).side(), 0);
  editing::put_back_module();
  const board::ModuleHeader h = board::module_at(m);
  EXPECT_EQ(h.anchor_y(), 5000);
  EXPECT_EQ(h.anchor_x(), 5000);
  EXPECT_EQ(h.side(), 1);
  EXPECT_EQ(board::point_record(board::kTrackBuffer, 1).join_flag(), 0);
  EXPECT_EQ(s.picked_module, kNoRecord);
}

// Catches a removal that leaves the tracks over the module's pads, does not
// mark the board, or loses the ties of a later module's tracks.
TEST_F(PlaceModule, RemovePlacedModuleTakesItsTracksAlong) {
  start("");
  board::BoardState& s = board::board_state();
  const uint16_t a = put_library_module_on_board();
  editing::place_module(a, 5000, 5000);  // "Both" pad at (5000, 5100)
  const std::vector<uint8_t> image = library_module();
  const uint16_t b = editing::append_library_image(image, "B");
  const uint16_t b_pad = board::first_pad(b);
  board::append_point(board::kTrackBuffer, {board::track_flags(0, 0, 0), 20, 5000, 5050, b_pad});
  board::append_point(board::kTrackBuffer, {board::track_flags(1, 0, 0), 20, 5000, 5150, b_pad});
  s.modified = false;
  ASSERT_TRUE(editing::remove_placed_module(a));
  EXPECT_EQ(board::point_record(board::kTrackBuffer, 1).join_flag(), 0);
  EXPECT_EQ(board::point_record(board::kTrackBuffer, 0).reference_word(), b_pad - 126);
  EXPECT_EQ(s.module_end, 48 + 126);
  EXPECT_TRUE(board::board_modified());
  EXPECT_FALSE(editing::remove_placed_module(50));  // no record starts there
}

// Catches Get that compares whole names instead of the beginning shared
// with Find, or that does not move the module to the cursor.
TEST_F(PlaceModule, GetFindsByTheBeginningOfTheName) {
  start("t1{ENTER}nothing{ENTER}");
  const uint16_t m = put_library_module_on_board();  // name text "T10"
  at_cursor(8000, 8000);
  EXPECT_EQ(editing::get_module(), m);
  EXPECT_EQ(board::module_at(m).anchor_x(), 8000);
  EXPECT_EQ(editing::get_module(), kNoRecord);
  EXPECT_TRUE(error_bell_rang());
  EXPECT_TRUE(sentinel_waiting());
}

// Catches Clear Board that forgets the header, the layer count or the
// board's name, or leaves anything in a buffer: a save then writes 48
// bytes.
TEST_F(PlaceModule, ClearBoardKeepsHeaderLayersAndName) {
  start("");
  put_library_module_on_board();
  board::BoardState& s = board::board_state();
  s.module_buffer[3] = 0x77;
  s.layer_count_code = 3;
  std::strcpy(files::file_names().remembered[files::kBoardSlot], "KEEP.PCB");
  board::append_free_text(test_support::free_text_image(3, 10, 10).data());
  board::append_point(board::kTrackBuffer, test_support::track_point(0));
  editing::clear_whole_board();
  EXPECT_EQ(s.module_end, 48);
  EXPECT_EQ(s.text_end, 0);
  EXPECT_EQ(s.track_count, 0);
  EXPECT_EQ(s.module_buffer[3], 0x77);
  EXPECT_EQ(s.layer_count_code, 3);
  EXPECT_STREQ(files::file_names().remembered[files::kBoardSlot], "KEEP.PCB");
  board::prepare_board_for_saving();
  EXPECT_EQ(board::board_file_length(s), 48u);
}

}  // namespace
