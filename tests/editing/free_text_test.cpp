// Free texts and module names: the text hit test, Place > Text with the
// bytes of the record it makes and the settings the next text inherits,
// the text buffer's limits, the Text and Name commands on the record under
// the cursor, deleting a free text, and the colour of a text.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "board/board_builder.h"
#include "board/board_walk.h"
#include "config/configuration_area.h"
#include "display/board_redraw.h"
#include "display/item_drawers.h"
#include "editing/free_texts.h"
#include "editing/text_commands.h"
#include "editing/text_hit_test.h"
#include "editing/text_settings.h"
#include "platform/bios.h"
#include "shell/cursor_view.h"
#include "shell/editor_fixture.h"

namespace {

using board::kNoRecord;

struct BoxRow {
  const char* name;
  int16_t y, x;
  uint8_t rotation;
  bool hit;
};
void PrintTo(const BoxRow& r, std::ostream* os) { *os << r.name; }
class TextBox : public testing::TestWithParam<BoxRow> {};

// A text centred on (0, 0), 100 high, 40 wide, 5 characters: h = 50,
// l = (60 x 5) / 2 = 150.
// Catches edges left out, rotation 1 not swapping the axes, and unsigned
// comparison, under which a box that reaches below 0 holds its complement.
TEST_P(TextBox, HoldsThePointsItCovers) {
  const BoxRow& r = GetParam();
  EXPECT_EQ(editing::text_box_contains(0, 0, 100, 40, r.rotation, 5, r.y, r.x), r.hit);
}

INSTANTIATE_TEST_SUITE_P(Rows, TextBox,
                         testing::Values(BoxRow{"corner_low", -50, -150, 0, true},
                                         BoxRow{"corner_high", 50, 150, 0, true},
                                         BoxRow{"past_y", 51, 0, 0, false},
                                         BoxRow{"past_x", 0, 151, 0, false},
                                         BoxRow{"far_away", 30000, 30000, 0, false},
                                         BoxRow{"turned_along_y", 150, 50, 1, true},
                                         BoxRow{"turned_past_x", 0, 51, 3, false},
                                         BoxRow{"half_turn_as_none", -50, 150, 2, true}),
                         [](const auto& row) { return std::string(row.param.name); });

class Texts : public testing::Test {
 protected:
  static constexpr char kSentinel = 'Z';
  void start(const std::string& keys) {
    test_support::start_editor(keys + kSentinel);
    editing::load_text_settings(config::configuration_area());
    board::make_fresh_board_state();
    at_cursor(0, 0);
    // As after a turn of the main loop: no layer change pending, which
    // would make the first event no event.
    shell::cursor_view().snapshot_layer = shell::cursor_view().current_layer;
  }
  static void at_cursor(int16_t y, int16_t x) {
    shell::CursorView& v = shell::cursor_view();
    v.cursor_board_y = y;
    v.cursor_board_x = x;
  }
  static bool sentinel_waiting() {
    uint16_t key = 0;
    return bios::check_key(&key) && uint8_t(key) == uint8_t(kSentinel);
  }
  static uint16_t add_text(uint8_t chars, int16_t y, int16_t x, uint8_t layer, uint8_t type) {
    std::vector<uint8_t> r = test_support::free_text_image(chars, y, x);
    board::FreeText{{r.data(), 0}}.set_layer_and_type(layer, type);
    EXPECT_TRUE(board::append_free_text(r.data()));
    return board::board_state().current_text;
  }
};

// Catches a copper text picked on another layer, a silk text refused on
// any, and a count of 0 taken as no width.
TEST_F(Texts, HitTestFollowsTypeAndLayer) {
  start("");
  board::board_state().current_layer = 0;
  const uint16_t copper = add_text(4, 1000, 1000, 1, board::kCopperText);
  const uint16_t silk = add_text(4, 3000, 3000, 1, board::kSilkText);
  const uint16_t empty = add_text(0, 5000, 5000, 0, board::kSilkText);
  EXPECT_EQ(editing::find_free_text_at(1000, 1000), kNoRecord);
  EXPECT_EQ(editing::find_free_text_at(3000, 3000), silk);
  EXPECT_EQ(editing::find_free_text_at(5000, 5000 + 360), empty);  // (60 + 30) x 8 / 2
  board::board_state().current_layer = 1;
  EXPECT_EQ(editing::find_free_text_at(1000, 1000), copper);
}

// Catches a record whose count, sizes, rotation, mirror, layer or type are
// not the settings', reserved bytes left unset, and characters past 60.
TEST_F(Texts, PlaceTextMakesTheRecordFromTheSettings) {
  const std::string sixty_one(61, 'w');
  start("HELLO{ENTER}{ENTER}" + sixty_one + "{ENTER}{ENTER}");
  board::board_state().current_layer = 2;
  at_cursor(1500, 2500);
  ASSERT_TRUE(editing::place_new_text());
  const board::FreeText t = board::free_text_at(0);
  EXPECT_EQ(t.char_count(), 5);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(t.characters()), 5), "HELLO");
  EXPECT_EQ(t.vertical_size(), 100);  // the configuration's 100 and 50
  EXPECT_EQ(t.horizontal_size(), 50);
  EXPECT_EQ(t.rotation(), 0);
  EXPECT_EQ(t.mirror(), 1);
  EXPECT_EQ(t.layer_code(), 2);
  EXPECT_EQ(t.text_type(), board::kSilkText);
  EXPECT_EQ(t.y(), 1500);
  EXPECT_EQ(t.x(), 2500);
  for (int i = 0; i < 12; ++i) EXPECT_EQ(t.at(0)[i], 0);
  EXPECT_EQ(board::board_state().current_text, 0);

  ASSERT_TRUE(editing::place_new_text());
  EXPECT_EQ(board::free_text_at(29).char_count(), 60);
  EXPECT_EQ(board::board_state().text_end, 29 + 84);
  EXPECT_TRUE(sentinel_waiting());
}

// Catches an empty line or Escape at "Text?" that still makes a text.
TEST_F(Texts, EmptyOrEscapedTextMakesNothing) {
  start("{ENTER}ABC{ESC}");
  EXPECT_FALSE(editing::place_new_text());
  EXPECT_FALSE(editing::place_new_text());
  EXPECT_EQ(board::board_state().text_end, 0);
  EXPECT_TRUE(sentinel_waiting());
}

// Catches settings not taken from the text drawn last: the next text gets
// its rotation, mirror and type.
TEST_F(Texts, NextTextInheritsFromTheTextDrawnLast) {
  start("");
  const uint16_t t = add_text(3, 1000, 1000, 1, board::kCopperText);
  board::FreeText{{board::board_state().text_buffer.data(), t}}.set_rotation(3);
  board::FreeText{{board::board_state().text_buffer.data(), t}}.set_mirror(0);
  display::redraw();
  const uint8_t abc[] = {'a', 'b', 'c'};
  const uint16_t next = editing::create_free_text(abc, 3, 2000, 2000);
  ASSERT_NE(next, kNoRecord);
  const board::FreeText n = board::free_text_at(next);
  EXPECT_EQ(n.rotation(), 3);
  EXPECT_EQ(n.mirror(), 0);
  EXPECT_EQ(n.text_type(), board::kCopperText);
}

struct CapacityRow {
  const char* name;
  uint16_t in_use;
  uint8_t chars;
  bool accepted;
};
void PrintTo(const CapacityRow& r, std::ostream* os) { *os << r.name; }
class TextCapacity : public Texts, public testing::WithParamInterface<CapacityRow> {};

// Catches the limits off by one: with 1,919 bytes in use a record must fit
// the 81 left; from 1,920 nothing is taken. A refusal gives the capacity
// message and leaves the buffer.
TEST_P(TextCapacity, AcceptsOnlyWhatFits) {
  start("k");
  board::board_state().text_end = GetParam().in_use;
  const std::vector<uint8_t> chars(GetParam().chars, 'x');
  const uint16_t t = editing::create_free_text(chars.data(), GetParam().chars, 0, 0);
  EXPECT_EQ(t != kNoRecord, GetParam().accepted);
  EXPECT_EQ(board::board_state().text_end,
            GetParam().in_use + (GetParam().accepted ? 24 + GetParam().chars : 0));
  EXPECT_EQ(sentinel_waiting(), !GetParam().accepted);  // a refusal waits for the "k"
}

INSTANTIATE_TEST_SUITE_P(Rows, TextCapacity,
                         testing::Values(CapacityRow{"fills_to_2000", 1919, 57, true},
                                         CapacityRow{"one_past_2000", 1919, 58, false},
                                         CapacityRow{"at_1920", 1920, 1, false}),
                         [](const auto& row) { return std::string(row.param.name); });

// Catches Edit > Text > Type that moves the text to another layer or does
// not change the record under the cursor.
TEST_F(Texts, EditTextTypeCopperKeepsTheLayer) {
  start("");
  const uint16_t t = add_text(4, 1000, 1000, 3, board::kSilkText);
  add_text(4, 4000, 4000, 0, board::kSilkText);
  at_cursor(1000, 1000);
  editing::target_text_at_cursor();
  editing::choose_text_type(2, true);
  const board::FreeText r = board::free_text_at(t);
  EXPECT_EQ(r.text_type(), board::kCopperText);
  EXPECT_EQ(r.layer_code(), 3);
  EXPECT_EQ(board::free_text_at(28).text_type(), board::kSilkText);
}

// Catches Place that loses the pick made earlier in the command (or keeps
// one from an earlier command), and Rotate that changes the setting while
// a text lies under the cursor.
TEST_F(Texts, TextPlaceAndRotateAtEnter) {
  start("{ENTER}{DOWN}{DOWN}{ENTER}{ESC}{ENTER}{ESC}{ENTER}{ENTER}{ESC}{ENTER}{ESC}");
  const uint16_t t = add_text(4, 1000, 1000, 0, board::kSilkText);
  at_cursor(1010, 990);
  editing::text_place_at_enter();  // picks the text, then moves it to empty board
  const shell::CursorView& v = shell::cursor_view();
  const int16_t y = v.cursor_board_y, x = v.cursor_board_x;
  ASSERT_NE(y, 1010);
  EXPECT_EQ(board::free_text_at(t).y(), y);
  EXPECT_EQ(board::free_text_at(t).x(), x);
  at_cursor(8000, 8000);
  editing::text_place_at_enter();  // a new command on empty board: nothing picked
  EXPECT_EQ(board::free_text_at(t).y(), y);
  at_cursor(y, x);
  editing::text_settings().rotation = 0;
  editing::text_rotate_at_enter();  // on the text twice
  EXPECT_EQ(board::free_text_at(t).rotation(), 2);
  at_cursor(9000, 9000);
  editing::text_rotate_at_enter();  // on empty board: the setting
  EXPECT_EQ(editing::text_settings().rotation, 3);
  EXPECT_TRUE(sentinel_waiting());
}

// Catches Edit > Name that changes another name text or turns one that is
// not under the cursor: Rotate twice gives orientation 2, drawn as 0; Place
// moves the picked name's centre; V. Dim resizes it.
TEST_F(Texts, EditNameChangesTheNameUnderTheCursor) {
  start("{ENTER}{ENTER}{ESC}{ENTER}{ESC}{DOWN}{DOWN}{ENTER}");
  const uint16_t m = test_support::add_module({0, 100, 0, 100, 0, 2, 0, 1});
  const uint16_t first = board::first_name_text(m);
  const uint16_t second = board::next_name_text(m, first);
  const board::NameText n = board::name_text_at(first);
  at_cursor(n.y(), n.x());
  editing::target_name_text_at_cursor();
  editing::name_rotate_at_enter();
  EXPECT_EQ(board::name_text_at(first).orientation(), 2);
  EXPECT_EQ(board::name_text_at(second).orientation(), 0);
  at_cursor(3000, 3000);
  editing::name_place_at_enter();
  EXPECT_EQ(board::name_text_at(first).y(), 3000);
  EXPECT_EQ(board::name_text_at(first).x(), 3000);
  editing::text_settings().height = 100;
  editing::adjust_name_text_height();
  EXPECT_EQ(board::name_text_at(first).vertical_size(), 102);
  EXPECT_EQ(board::name_text_at(second).vertical_size(), 60);
  EXPECT_TRUE(sentinel_waiting());
}

// Catches a deletion that leaves a gap, and picks kept into the moved
// records.
TEST_F(Texts, DeleteFreeTextClosesTheGapAndForgetsPicks) {
  start("");
  const uint16_t a = add_text(4, 1000, 1000, 0, board::kSilkText);
  const uint16_t b = add_text(6, 2000, 2000, 0, board::kSilkText);
  editing::set_picked_text(b);
  ASSERT_TRUE(editing::delete_free_text(a));
  EXPECT_EQ(board::board_state().text_end, 30);
  EXPECT_EQ(board::free_text_at(0).char_count(), 6);
  EXPECT_EQ(board::board_state().current_text, kNoRecord);
  EXPECT_EQ(editing::picked_text(), kNoRecord);
  EXPECT_FALSE(editing::delete_free_text(7));
}

// Catches copper texts drawn in the free-text colour instead of their
// layer's.
TEST(FreeTextColour, CopperInTheLayerColourSilkInTheTextColour) {
  std::vector<uint8_t> r = test_support::free_text_image(2, 0, 0);
  const board::FreeText t{{r.data(), 0}};
  t.set_layer_and_type(5, board::kCopperText);
  EXPECT_EQ(display::free_text_colour(t), display::colour_table()[display::kLayerColourEntry + 5]);
  t.set_layer_and_type(5, board::kSilkText);
  EXPECT_EQ(display::free_text_colour(t), display::colour_table()[display::kFreeTextColourEntry]);
}

}  // namespace
