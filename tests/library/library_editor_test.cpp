// The library editor through its menus, as the main loop runs them: the
// library workspace and the way back to the board, pads written in a row,
// the refusals, the pad settings, the outline drawing mode, the anchor,
// Zoom Auto on the module, the status panel, and Edit > Pad on the board.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "board/board_buffers.h"
#include "board/board_walk.h"
#include "config/configuration_area.h"
#include "library/editor_state.h"
#include "library/library_run.h"
#include "library/menu_tables_library.h"
#include "library/status_panel.h"
#include "library/work_buffer_edits.h"
#include "platform/ega.h"

namespace {

using library::pad_template;
using library::work_pad;
using library_test::LibraryEditor;
using shell::cursor_view;

constexpr uint16_t kFirstPad = board::kLibraryPadStart;

std::string chars(const uint8_t* p, int n) {
  return std::string(reinterpret_cast<const char*>(p), n);
}

// The pixel `radius` to the right of board point (y, x): on the outline of
// a pad centred there, 100 mils across (130 wide for 13) at scale 5.
uint8_t pad_edge_pixel(int16_t y, int16_t x, int16_t radius = 10) {
  int16_t sy, sx;
  shell::board_to_screen(y, x, &sy, &sx);
  return ega::pixel(sx + radius, sy);
}

// A circle pad of the work buffer at (y, x), 100 mils across.
void put_work_pad(int16_t y, int16_t x) {
  std::array<uint8_t, 24> bytes{};
  const board::PadRecord pad{{bytes.data(), 0}};
  pad.set_type(board::kCirclePad);
  pad.set_size(100, 100);
  pad.set_sides_byte(board::kBothSidesPad);
  if (library::add_pad(pad, y, x) != library::AddResult::kAdded) std::abort();
}

bool key_waiting() {
  uint16_t key = 0;
  return bios::check_key(&key);
}

// One menu turn of a list menu.
void list_step() { shell::list_menu_step(); }

// Catches a library view that does not show the work buffer, a view-only
// command (Zoom) that brings the board back, a board command (Place) that
// does not, and a second visit that shows another module or keeps the pad
// name of the last visit.
TEST_F(LibraryEditor, WorkspaceEnterLeaveAndComeBack) {
  start("QL{ESC}{ESC}ZCP{ESC}QL");
  put_work_pad(1000, 2215);
  EXPECT_EQ(pad_edge_pixel(1000, 2215), 0);
  list_step();
  list_step();
  EXPECT_EQ(shell::shell_state().workspace, 0);
  EXPECT_EQ(shell::menu_engine().current, &library::library_menu);
  EXPECT_NE(pad_edge_pixel(1000, 2215), 0) << "the work-buffer pad is drawn";
  for (int i = 0; i < 4; ++i) list_step();  // Esc, Esc, Zoom > Center
  EXPECT_EQ(shell::shell_state().workspace, 0) << "Zoom keeps the library view";
  EXPECT_NE(pad_edge_pixel(1000, 2215), 0);
  board::put_padded(pad_template().pad_name(), "7", 4);
  list_step();  // Place
  EXPECT_EQ(shell::shell_state().workspace, 1) << "Place shows the board";
  EXPECT_EQ(pad_edge_pixel(1000, 2215), 0);
  run();
  EXPECT_EQ(shell::shell_state().workspace, 0);
  EXPECT_NE(pad_edge_pixel(1000, 2215), 0) << "the same module again";
  EXPECT_EQ(chars(pad_template().pad_name(), 4), "1   ") << "entering resets the pad name";
  EXPECT_EQ(library::pad_count(), 1);
}

// Catches names that do not advance, pads written off the cursor, a bar
// that does not stay for the next Enter, and a pad written twice on one
// spot (the error bell, nothing added, the name not advanced).
TEST_F(LibraryEditor, PadsWrittenInARowAndTheSameSpotRings) {
  start("QLPW{ENTER}{RIGHT}{RIGHT}{ENTER}{RIGHT}{RIGHT}{ENTER}");
  run();
  ASSERT_EQ(library::pad_count(), 3);
  EXPECT_EQ(chars(work_pad(kFirstPad).pad_name(), 4), "1   ");
  EXPECT_EQ(chars(work_pad(kFirstPad + 48).pad_name(), 4), "3   ");
  EXPECT_EQ(work_pad(kFirstPad).y(), 1000);
  EXPECT_EQ(work_pad(kFirstPad).x(), 2000);
  EXPECT_EQ(work_pad(kFirstPad + 24).x(), 2100);
  EXPECT_EQ(chars(pad_template().pad_name(), 4), "4   ");
  EXPECT_FALSE(view_test::beeped());
  EXPECT_EQ(shell::menu_engine().current, &library::write_pad_bar_menu);

  start("QLPW{ENTER}{ENTER}");
  run();
  EXPECT_EQ(library::pad_count(), 1);
  EXPECT_TRUE(view_test::beeped());
  EXPECT_EQ(chars(pad_template().pad_name(), 4), "2   ");
}

// Catches a 512th pad or a 200th outline point, and a refusal without the
// capacity message's bell and key wait.
TEST_F(LibraryEditor, CapacityRefusals) {
  start("QLPW{ENTER}x{ESC}{ESC}OW{ENTER}y");
  for (int i = 0; i < 511; ++i) put_work_pad(int16_t(i), 0);
  for (int i = 0; i < 99; ++i) library::begin_outline_run(int16_t(i), 0);  // 198 points
  const auto before = board::board_state().library_work_buffer;
  run();
  EXPECT_EQ(library::pad_count(), 511);
  EXPECT_EQ(library::outline_point_count(), 198);
  EXPECT_EQ(board::board_state().library_work_buffer, before);
  EXPECT_EQ(shell::edit_mode(), 0);
  EXPECT_EQ(shell::menu_engine().current, &library::outline_bar_menu);
  EXPECT_TRUE(view_test::beeped());
  EXPECT_FALSE(key_waiting()) << "each message waited for its key";
}

// Catches settings that do not reach the template, a choice that does not
// go back to Edit Pad, "Both" accepted for an Smd pad, and a typed name
// that does not advance from itself.
TEST_F(LibraryEditor, SettingsFromTheEditPadList) {
  start(
      "QLPPA9{ENTER}V{DOWN}{DOWN}{ENTER}TR"
      "TSSB"
      "NVCC{ENTER}W{ENTER}{RIGHT}{RIGHT}{ENTER}");
  run();
  ASSERT_EQ(library::pad_count(), 2);
  const board::PadRecord first = work_pad(kFirstPad);
  EXPECT_EQ(chars(first.pad_name(), 4), "A9  ");
  EXPECT_EQ(chars(work_pad(kFirstPad + 24).pad_name(), 4), "A10 ");
  EXPECT_EQ(chars(first.net_name(), 8), "VCC     ");
  EXPECT_EQ(first.type(), board::kSmdPad);
  EXPECT_EQ(first.sides(), board::kComponentPad) << "Smd turned Both into Component";
  const int16_t configured = config::configuration_area()[config::kDefaultPadSize.offset];
  EXPECT_EQ(first.vertical_size(), configured + 2);
  EXPECT_EQ(first.horizontal_size(), configured + 2) << "Rectangle made it square";
}

// Catches a drill that leaves its byte, and a drill entry that is not kept
// as the configuration's default drill.
TEST_F(LibraryEditor, DrillEntryClampedAndKept) {
  std::string keys = "QLPD";
  for (int i = 0; i < 300; ++i) keys += "{DOWN}";
  start(keys + "{ENTER}");
  run();
  EXPECT_EQ(pad_template().drill(), 255);
  EXPECT_EQ(config::configuration_area()[config::kDefaultDrillSize.offset], 255);
  keys = "QLPD";
  for (int i = 0; i < 60; ++i) keys += "{UP}";
  start(keys + "{ENTER}");
  run();
  EXPECT_EQ(pad_template().drill(), 1);
}

// Catches Read and Erase that miss the pad under the cursor or do not take
// its values into the template.
TEST_F(LibraryEditor, ReadAndErase) {
  start("QLPR{ENTER}{ESC}E{ENTER}");
  put_work_pad(1000, 2000);
  put_work_pad(1000, 3000);
  work_pad(kFirstPad).set_drill(17);
  // Off the grid dots' columns: a pixel of the outline is the pad colour alone.
  work_pad(kFirstPad).set_size(100, 130);
  work_pad(kFirstPad + 24).set_size(100, 130);
  run();
  EXPECT_EQ(pad_template().drill(), 17);
  EXPECT_EQ(pad_template().x(), 2000);
  ASSERT_EQ(library::pad_count(), 1);
  EXPECT_EQ(work_pad(kFirstPad).x(), 3000);
  EXPECT_NE(pad_edge_pixel(1000, 3000, 13), 0);
  EXPECT_EQ(pad_edge_pixel(1000, 2000, 13), 0) << "the erased pad is gone from the screen";
}

// Catches name texts that are not written from the template, a second one
// on the same spot, and Delete that misses the text near the cursor.
TEST_F(LibraryEditor, NameTexts) {
  start("QLNEU1{ENTER}W{ENTER}{ENTER}{RIGHT}{ENTER}{ESC}D{ENTER}");
  run();
  ASSERT_EQ(library::name_text_count(), 1);
  const board::NameText kept = library::work_name_text(board::kLibraryNameTextStart);
  EXPECT_EQ(chars(kept.text(), 8), "U1      ");
  EXPECT_EQ(kept.x(), 2000);
  EXPECT_EQ(kept.vertical_size(), 150);
  EXPECT_EQ(kept.reading_side(), 1);
  EXPECT_TRUE(view_test::beeped()) << "the second Enter on the same spot";
  EXPECT_EQ(library::name_template().x(), 2050) << "the deleted text went into the template";
}

// Catches an outline that does not follow the cursor, a Begin that does
// not continue from the last vertex, New that keeps the mode, and an
// Escape that leaves the moving point behind.
TEST_F(LibraryEditor, OutlineDrawingMode) {
  start(
      "QLOW{ENTER}{RIGHT}{RIGHT}{RIGHT}{ENTER}{DOWN}{DOWN}N"
      "{ENTER}{LEFT}{ESC}");
  run();
  ASSERT_EQ(library::outline_point_count(), 4);
  const auto point = [](int i) { return library::work_outline_point(uint16_t(48 + 6 * i)); };
  EXPECT_EQ(point(0).join_flag(), 0);
  EXPECT_EQ(point(0).x(), 2000);
  EXPECT_EQ(point(1).join_flag(), 1);
  EXPECT_EQ(point(1).x(), 2150);
  EXPECT_EQ(point(2).join_flag(), 1);
  EXPECT_EQ(point(2).y(), 1100);
  EXPECT_EQ(point(2).x(), 2150);
  EXPECT_EQ(point(3).join_flag(), 0) << "a new polyline after New";
  EXPECT_EQ(point(3).y(), 1100);
  EXPECT_EQ(shell::edit_mode(), 0);
  EXPECT_EQ(shell::menu_engine().current, &library::outline_bar_menu);
}

// Catches a zero-length segment fixed by Begin, End that leaves a menu
// open, and Erase Outline that does not break the polyline (at the end
// point of the first segment, which its span excludes, the second one).
TEST_F(LibraryEditor, OutlineBeginOnTheSameSpotEndAndErase) {
  start(
      "QLOW{ENTER}{ENTER}{RIGHT}{RIGHT}{ENTER}{DOWN}E"
      "E{UP}{ENTER}");
  run();
  ASSERT_EQ(library::outline_point_count(), 3) << "Begin on a zero-length segment adds nothing";
  EXPECT_EQ(library::work_outline_point(60).y(), 1050);
  EXPECT_EQ(library::work_outline_point(60).join_flag(), 0) << "the second segment erased";
  EXPECT_EQ(library::work_outline_point(54).join_flag(), 1);
  EXPECT_EQ(shell::menu_engine().current, &library::erase_outline_bar_menu);
}

// Catches an anchor that does not move to the cursor.
TEST_F(LibraryEditor, AnchorPlaceAtTheCursor) {
  start("QLA{RIGHT}{DOWN}{ENTER}");
  run();
  EXPECT_EQ(library::anchor_y(), 1050);
  EXPECT_EQ(library::anchor_x(), 2050);
  EXPECT_EQ(shell::menu_engine().current, &library::anchor_bar_menu);
}

// Catches Zoom Auto fitting the board instead of the module in the library
// workspace.
TEST_F(LibraryEditor, ZoomAutoFitsTheModule) {
  start("QL{ESC}{ESC}ZA");
  put_work_pad(10000, 10000);
  put_work_pad(12000, 14000);
  run();
  // Extent 2,000 by 4,000 in 307 by 599 pixels: q 6, scale 10.
  EXPECT_EQ(cursor_view().scale, 10);
  EXPECT_EQ(cursor_view().view_y, 11000);
  EXPECT_EQ(cursor_view().view_x, 12000);
}

// Catches a status panel over the readout or the middle of the drawing,
// and one that a redraw does not bring back.
TEST_F(LibraryEditor, StatusPanelBesideTheReadoutAfterEveryRedraw) {
  start("QL{ESC}{ESC}ZI");
  const library::PanelPlace place = library::panel_place();
  const shell::ReadoutSettings& r = shell::readout_settings();
  EXPECT_GT(place.row, r.row + 2) << "below the readout's three lines";
  EXPECT_EQ(place.column + library::kPanelColumns, 80);
  // The label "Ref." in colour 3: some pixel of its first cell.
  const auto label_lit = [&] {
    for (int y = 10 * place.row; y <= 10 * place.row + 8; ++y)
      for (int x = 8 * place.column; x < 8 * place.column + 8; ++x)
        if (ega::pixel(x, y) == 3) return true;
    return false;
  };
  EXPECT_FALSE(label_lit());
  list_step();
  list_step();
  EXPECT_TRUE(label_lit());
  run();
  EXPECT_EQ(cursor_view().scale, 2);
  EXPECT_TRUE(label_lit()) << "drawn again by the redraw";
  // A readout moved low puts the panel above it.
  shell::readout_settings().row = 28;
  EXPECT_LT(library::panel_place().row + library::kPanelLines - 1, 28);
}

// Catches Edit > Pad that does not pick the pad under the cursor, a change
// that does not reach the placed pad at once, and no modified flag.
TEST_F(LibraryEditor, BoardEditPadChangesThePlacedPad) {
  start("EEPNVCC{ENTER}TR");
  view_test::add_module({940, 1940, {"U1"}});  // its pad at (990, 2000)
  const uint16_t pad = board::first_pad(board::first_module());
  const board::PadRecord placed = board::pad_at(pad);
  placed.set_size(80, 40);
  placed.set_sides_byte(board::kBothSidesPad);
  placed.set_drill(30);
  board::put_padded(placed.pad_name(), "5", 4);
  board::board_state().modified = false;
  run();
  EXPECT_EQ(chars(placed.net_name(), 8), "VCC     ");
  EXPECT_EQ(placed.type(), board::kRectanglePad);
  EXPECT_EQ(placed.horizontal_size(), 80) << "Rectangle made it square";
  EXPECT_EQ(placed.drill(), 30);
  EXPECT_EQ(chars(placed.pad_name(), 4), "5   ") << "the pad keeps its name";
  EXPECT_EQ(placed.y(), 990);
  EXPECT_TRUE(board::board_modified());
  EXPECT_EQ(shell::menu_engine().current, &library::board_pad_menu);
}

}  // namespace
