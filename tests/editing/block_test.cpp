// Block windows and the block commands: what a window selects, Copy and
// Move by class, Save and Get, Delete > Block.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "board/board_walk.h"
#include "board/track_packing.h"
#include "editing/block_operations.h"
#include "editing/menu_tables_block.h"
#include "routing/routing_fixture.h"
#include "tests/board/board_builder.h"

namespace {

using editing::BlockClass;
using editing::BlockWindow;
using routing_test::Point;
using routing_test::points;

class Blocks : public testing::Test {
 protected:
  void SetUp() override { routing_test::start(); }

  // A track of two segments from (y, x) to the right, tied to `reference`.
  static void add_track(int16_t y, int16_t x, uint16_t reference, uint8_t kind = 0) {
    for (int i = 0; i < 3; ++i)
      board::append_point(board::kTrackBuffer, {board::track_flags(i == 0 ? 0 : 1, kind, 0), 12, y,
                                                int16_t(x + 100 * i), reference});
  }
};

struct WindowCase {
  const char* name;
  BlockWindow window;
  bool selects;
};
void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.name; }
class ModuleSelection : public Blocks, public testing::WithParamInterface<WindowCase> {};

// Catches a box compared past its edges (one mil out must not select), an
// unsigned ordering of corners across 0 (the complement would be
// selected), and corners entered in any order.
TEST_P(ModuleSelection, BothBoxCornersInside) {
  const uint16_t m = test_support::add_module({-100, 100, -200, 200, 0, 0, 1, 1});
  BlockWindow w = GetParam().window;
  w.normalise();
  EXPECT_EQ(editing::module_inside(w, m), GetParam().selects);
}
INSTANTIATE_TEST_SUITE_P(
    Windows, ModuleSelection,
    testing::Values(WindowCase{"box_itself", {-100, -200, 100, 200}, true},
                    WindowCase{"corners_reversed", {100, 200, -100, -200}, true},
                    WindowCase{"one_mil_short", {-100, -200, 99, 200}, false},
                    WindowCase{"one_grid_step_short", {-50, -200, 100, 200}, false},
                    // Compared unsigned, -500 would lie beyond 500 and the
                    // window would hold everything but the box.
                    WindowCase{"across_zero_wider_than_box", {-500, -500, 500, 500}, true},
                    WindowCase{"beside_the_box", {200, 300, 30000, 30000}, false}),
    [](const testing::TestParamInfo<WindowCase>& row) { return std::string(row.param.name); });

// Catches a copied module left where it was or turned and mirrored by the
// current placement side, a track copied in part when only one of its
// points lies inside, and a copy examined again (copying copies).
TEST_F(Blocks, CopyOfAModuleWithItsTracksLandsAtTheOffset) {
  const uint16_t m = test_support::add_module({1000, 1200, 1000, 1400, 1, 0, 1, 1});
  board::module_at(m).set_side(board::kSolderSide);
  const uint16_t pad = board::first_pad(m);
  add_track(1100, 1350, pad);  // only its first point lies inside
  board::board_state().placement_side = board::kComponentSide;
  const BlockWindow w{900, 900, 1300, 1400, editing::kSourceWindowColour};
  editing::block_copy(w, BlockClass::kAll, 2000, 500);

  ASSERT_EQ(board::next_module(m) != board::kNoRecord, true);
  const uint16_t copy = board::next_module(m);
  EXPECT_EQ(board::next_module(copy), board::kNoRecord);
  const board::ModuleHeader h = board::module_at(copy);
  EXPECT_EQ(h.y_min(), 3000);
  EXPECT_EQ(h.x_max(), 1900);
  EXPECT_EQ(h.side(), board::kSolderSide);
  const board::PadRecord original = board::pad_at(pad);
  const board::PadRecord copied = board::pad_at(board::first_pad(copy));
  EXPECT_EQ(copied.y(), original.y() + 2000);
  EXPECT_EQ(copied.x(), original.x() + 500);

  const std::vector<Point> t = points(board::kTrackBuffer);
  ASSERT_EQ(t.size(), 6u);
  EXPECT_EQ(t[3], (Point{0, 3100, 1850}));
  EXPECT_EQ(t[5], (Point{1, 3100, 2050}));
  EXPECT_EQ(board::point_record(board::kTrackBuffer, 3).reference_word(), pad);
  EXPECT_TRUE(board::board_modified());
}

// Catches Move re-placing a solder-side module with the current placement
// side (it would be mirrored while its tracks are only shifted), and zone
// outlines left behind.
TEST_F(Blocks, MoveAllShiftsModulesAsTheyStandWithTracksAndOutlines) {
  const uint16_t m = test_support::add_module({1000, 1200, 1000, 1400, 1, 0, 1, 1});
  const board::ModuleHeader h = board::module_at(m);
  h.set_side(board::kSolderSide);
  h.set_orientation(1);
  const board::PadRecord pad = board::pad_at(board::first_pad(m));
  const int16_t pad_y = pad.y(), pad_x = pad.x();
  add_track(1100, 1350, 0);
  board::append_point(board::kZoneBuffer, {0x10, 0, 1050, 1050, 0});
  board::append_point(board::kZoneBuffer, {0x11, 0, 5000, 1050, 0});
  editing::block_move_all({900, 900, 1300, 1400, 0}, 100, -200);
  EXPECT_EQ(h.side(), board::kSolderSide);
  EXPECT_EQ(h.orientation(), 1);
  EXPECT_EQ(h.y_min(), 1100);
  EXPECT_EQ(h.x_min(), 800);
  EXPECT_EQ(pad.y(), pad_y + 100);
  EXPECT_EQ(pad.x(), pad_x - 200);
  EXPECT_EQ(points(board::kTrackBuffer)[2], (Point{1, 1200, 1350}));
  EXPECT_EQ(points(board::kZoneBuffer)[1], (Point{0x11, 5100, 850}));
}

// Catches a window that selects the module when it misses the box by one
// grid step, through the real menus: Block > Copy, the window drawn
// with the cursor, Modules, Place.
TEST_F(Blocks, WindowMissingTheBoxByOneGridStepCopiesNothing) {
  test_support::add_module({1000, 1200, 1000, 1400, 0, 0, 1, 1});
  shell::open_submenu(editing::block_menu);
  editing::block_copy();
  routing_test::move_to(1000, 1000);
  editing::block_window_begin();
  routing_test::move_to(1200, 1350);
  editing::block_window_end();
  shell::menu_engine().chosen_item = uint16_t(BlockClass::kModules);
  editing::block_copy_class();
  routing_test::move_to(3000, 3000);
  editing::block_place();
  EXPECT_EQ(board::next_module(board::first_module()), board::kNoRecord);
  EXPECT_EQ(shell::edit_mode(), 0);
  EXPECT_EQ(shell::menu_engine().current, &editing::block_menu);
}

// Catches a Get that does not move the saved window with the cursor, and a
// Save that changes the board.
TEST_F(Blocks, SaveThenGetCopiesWhatLiesInTheRelocatedWindow) {
  add_track(4950, 4900, 0);  // inside the relocated window only
  add_track(950, 950, 0);    // inside the saved window only
  shell::open_submenu(editing::block_menu);
  editing::block_save();
  routing_test::move_to(900, 900);
  editing::block_window_begin();
  routing_test::move_to(1100, 1100);
  routing_test::move_to(1000, 1000);  // the reference point is the cursor at End
  editing::block_window_end();
  EXPECT_EQ(board::board_state().track_count, 6);
  const BlockWindow& saved = editing::block_state().saved;
  EXPECT_EQ(saved.y2, 1000);  // the second corner followed the cursor to the end

  // The saved rectangle is (900, 900)-(1000, 1000) with reference (1000, 1000).
  routing_test::move_to(5000, 5000);
  editing::block_get();
  const BlockWindow& source = editing::block_state().source;
  EXPECT_EQ((std::vector<int16_t>{source.y1, source.x1, source.y2, source.x2}),
            (std::vector<int16_t>{4900, 4900, 5000, 5000}));
  shell::menu_engine().chosen_item = uint16_t(BlockClass::kTracks);
  editing::block_get_class();
  routing_test::move_to(5000, 6000);
  editing::block_place();
  const std::vector<Point> t = points(board::kTrackBuffer);
  ASSERT_EQ(t.size(), 9u);
  EXPECT_EQ(t[6], (Point{0, 4950, 5900}));
}

// Catches reference words of later modules' tracks left pointing at the
// old offsets when Delete > Block > Modules removes an earlier module, and
// tracks deleted by the block leaving the buffer before the packing.
TEST_F(Blocks, DeleteModulesAdjustsLaterReferencesAndTracksWaitForPacking) {
  const uint16_t first = test_support::add_module({1000, 1200, 1000, 1200, 0, 0, 1, 1});
  const uint16_t second = test_support::add_module({5000, 5200, 5000, 5200, 0, 0, 1, 2});
  const uint16_t length = board::module_at(first).record_length();
  const uint16_t later_pad = board::first_pad(second);
  add_track(1100, 9000, 0);
  add_track(9000, 9000, later_pad);
  editing::block_delete({900, 900, 1300, 1300, 0}, BlockClass::kModules);
  EXPECT_EQ(board::point_record(board::kTrackBuffer, 3).reference_word(), later_pad - length);
  EXPECT_EQ(board::pad_at(board::first_pad(board::first_module())).net_name()[1], '2');

  editing::block_delete({1000, 8000, 1200, 10000, 0}, BlockClass::kTracks);
  EXPECT_EQ(board::board_state().track_count, 6);
  EXPECT_EQ(points(board::kTrackBuffer)[1].flags, 0);
  board::pack_track_buffer();
  EXPECT_EQ(board::board_state().track_count, 3);
}

// Catches texts selected by anything but their centre, a copy not moved by
// the offset, and Delete > Block > tExt leaving a selected text.
TEST_F(Blocks, TextsGoByTheirCentre) {
  for (int16_t x : {1000, 1900}) {
    const std::vector<uint8_t> t = test_support::free_text_image(3, 1000, x);
    ASSERT_TRUE(board::append_free_text(t.data()));
  }
  const BlockWindow w{900, 900, 1100, 1100, 0};
  editing::block_copy(w, BlockClass::kTexts, 300, 0);
  std::vector<std::pair<int16_t, int16_t>> centres;
  for (uint16_t t = board::first_free_text(); t != board::kNoRecord; t = board::next_free_text(t))
    centres.push_back({board::free_text_at(t).y(), board::free_text_at(t).x()});
  EXPECT_EQ(centres,
            (std::vector<std::pair<int16_t, int16_t>>{{1000, 1000}, {1000, 1900}, {1300, 1000}}));
  editing::block_delete(w, BlockClass::kTexts);
  EXPECT_EQ(board::free_text_at(board::first_free_text()).x(), 1900);
  EXPECT_EQ(board::board_state().text_end, 2 * (board::kFreeTextFieldBytes + 3));
}

// Catches a zone class that takes hand tracks, or a track class that takes
// fill.
TEST_F(Blocks, ClassesSeparateTracksFromZoneFill) {
  add_track(1000, 1000, 0);
  add_track(1000, 1000, 7, board::kCopperFill);
  const BlockWindow w{900, 900, 1100, 1100, 0};
  editing::block_copy(w, BlockClass::kZone, 0, 0);
  ASSERT_EQ(board::board_state().track_count, 9);
  EXPECT_EQ(board::point_record(board::kTrackBuffer, 6).point_kind(), board::kCopperFill);
  editing::block_delete(w, BlockClass::kTracks);
  EXPECT_EQ(points(board::kTrackBuffer)[1].flags, 0);
  EXPECT_EQ(board::point_record(board::kTrackBuffer, 4).point_kind(), board::kCopperFill);
}

}  // namespace
