// Conditions: the seven lines with the free space of every buffer and the
// grid, and the commands that show where things are (Layer, Tag, Jump,
// Units).
#include <gtest/gtest.h>

#include "shell/macros.h"
#include "shell/menu_tables_view.h"
#include "shell/readout.h"
#include "shell/shell_state.h"
#include "shell/view_settings.h"
#include "view_fixture.h"

namespace {

using shell::conditions_menu;
using shell::cursor_view;
using view_test::text_of;

std::string line(uint16_t item) { return text_of(*conditions_menu.items[item]); }

// Catches a figure counted against the wrong capacity, the 32-bit figures
// not split into their five-digit field and last digit, and the macro line
// not taken from the macro buffer's end.
TEST(Conditions, FreeSpaceOfAnEmptyBoard) {
  view_test::start();
  shell::macro_state().end = 0;  // as after Macro > Initialize
  shell::shell_state().free_system_memory = 0x2345;
  shell::open_conditions_menu();
  EXPECT_EQ(line(1), "Free Edge Buffer     1000 bytes");
  EXPECT_EQ(line(2), "Free Module Buffer  63440 bytes");
  EXPECT_EQ(line(3), "Free Text Buffer     2000 bytes");
  EXPECT_EQ(line(4), "Free Track Buffer   80000 bytes");
  EXPECT_EQ(line(5), "Free Macro Buffer    4000 bytes");
  EXPECT_EQ(line(6), "Free System Memory 144464 bytes");  // 16 x 9029
  EXPECT_EQ(line(7), "Grid     1.27 mm /  0.050 \"    ");
  EXPECT_EQ(shell::menu_engine().current, &conditions_menu);
}

// Catches figures that do not follow the fill states.
TEST(Conditions, FiguresFollowTheBuffers) {
  view_test::start();
  view_test::add_module({1000, 1000, {"U1"}});  // 48 + 6 + 2 x 24 = 102 bytes
  view_test::add_free_text(100, 100, 0);        // 26 bytes
  for (int i = 0; i < 3; ++i) view_test::add_point(board::kEdgeBuffer, 0, int16_t(100 * i));
  view_test::add_point(board::kTrackBuffer, 0, 0);
  shell::macro_state().end = 123;
  shell::shell_state().free_system_memory = 1;
  cursor_view().grid = 25;
  shell::open_conditions_menu();
  EXPECT_EQ(line(1), "Free Edge Buffer      976 bytes");
  EXPECT_EQ(line(2), "Free Module Buffer  63338 bytes");
  EXPECT_EQ(line(3), "Free Text Buffer     1974 bytes");
  EXPECT_EQ(line(4), "Free Track Buffer   79992 bytes");
  EXPECT_EQ(line(5), "Free Macro Buffer    3877 bytes");
  EXPECT_EQ(line(6), "Free System Memory     16 bytes");
  EXPECT_EQ(line(7), "Grid      .63 mm /  0.025 \"    ");
}

// Catches a Layer list that offers layers the board does not have, or a
// choice that does not become the current layer.
TEST(LayerList, OneItemPerLayer) {
  view_test::start("3");
  cursor_view().layer_count = 4;
  shell::open_layer_menu();
  EXPECT_EQ(shell::layer_menu.item_count, 4);
  view_test::pump();
  EXPECT_EQ(cursor_view().current_layer, 2);
  EXPECT_EQ(board::board_state().current_layer, 2);
  EXPECT_EQ(shell::menu_engine().current, &shell::main_menu);
  // The key of a layer beyond the board's names a hidden item: ignored.
  view_test::start("5");
  shell::open_layer_menu();
  view_test::pump();
  EXPECT_EQ(cursor_view().current_layer, 1);
  EXPECT_EQ(shell::menu_engine().current, &shell::layer_menu);
}

// Catches a tag that stores the position taken after the list opened, or
// a jump that does not make it the view centre and cursor position.
TEST(TagAndJump, JumpReturnsToTheTag) {
  view_test::start("C");
  shell::CursorView& v = cursor_view();
  v.cursor_y = int16_t(v.centre_y - 10);  // 50 mils above the view centre
  shell::open_tag_menu();
  view_test::pump();
  EXPECT_EQ(shell::view_settings().tags[2].y, 950);
  EXPECT_EQ(shell::view_settings().tags[2].x, 2000);
  view_test::start("C");
  shell::view_settings().tags[2] = {5000, 7000};
  shell::open_jump_menu();
  view_test::pump();
  EXPECT_EQ(v.view_y, 5000);
  EXPECT_EQ(v.view_x, 7000);
  EXPECT_EQ(v.cursor_board_x, 7000);
  EXPECT_EQ(v.cursor_y, v.centre_y);
  // "X" is the hidden X location item: it only leaves the Jump list.
  shell::open_jump_menu();
  ASSERT_TRUE(shell::hot_key('X'));
  shell::choose_current_item();
  EXPECT_EQ(shell::menu_engine().current, &shell::main_menu);
  EXPECT_EQ(v.view_y, 5000);
}

// Catches a unit choice that does not reach the readout.
TEST(Units, MillimetresAndBack) {
  view_test::start("M");
  shell::open_units_menu();
  view_test::pump();
  EXPECT_TRUE(shell::readout_settings().millimetres);
  view_test::start("I");
  shell::readout_settings().millimetres = true;
  shell::open_units_menu();
  view_test::pump();
  EXPECT_FALSE(shell::readout_settings().millimetres);
  EXPECT_EQ(shell::menu_engine().current, &shell::main_menu);
}

}  // namespace
