// The ratsnest and the force vectors on the screen of an editor machine:
// exclusive-or drawing (twice restores the screen), the shown flags and the
// redraw, the selections, One's order, and the drag image's lines.
#include "netlist/ratsnest.h"

#include <gtest/gtest.h>

#include <vector>

#include "board/board_buffers.h"
#include "display/board_redraw.h"
#include "display/item_drawers.h"
#include "editing/module_commands.h"
#include "netlist/compile.h"
#include "netlist/force_vectors.h"
#include "netlist/net_buffer.h"
#include "netlist_boards.h"
#include "netlist_fixture.h"
#include "platform/ega.h"
#include "shell/cursor_view.h"
#include "shell/editor_fixture.h"

namespace {

using netlist_test::add_pads_module;
using netlist_test::pad_of;

constexpr int16_t C = 3000;  // the view's centre on the board
constexpr uint8_t kRatsColour = 13, kVectorColour = 11;

std::vector<uint8_t> board_area_pixels() {
  std::vector<uint8_t> pixels;
  for (int y = 20; y < 300; ++y)
    for (int x = 0; x < ega::kWidth; ++x) pixels.push_back(ega::pixel(x, y));
  return pixels;
}

// The screen pixel of board point (y, x).
uint8_t pixel_at(int16_t y, int16_t x) {
  int16_t sy, sx;
  shell::board_to_screen(y, x, &sy, &sx);
  return ega::pixel(sx, sy);
}

class Ratsnest : public netlist_test::NetlistTest {
 protected:
  void SetUp() override {
    NetlistTest::SetUp();
    shell::CursorView& v = shell::cursor_view();
    v.cursor_enabled = false;
    v.view_y = C;
    v.view_x = C;
    v.scale = 5;
    display::colour_table()[display::kRatsnestColourEntry] = kRatsColour;
    display::colour_table()[display::kForceVectorColourEntry] = kVectorColour;
    display::colour_table()[display::kBackgroundColourEntry] = 0;
    display::colour_table()[display::kGridColourEntry] = 0;
    // Two modules: U1 with pads A (net N) and B (net M), U2 with C (N) and D (M).
    u1 = add_pads_module({{"A", "N", C - 200, C - 600}, {"B", "M", C + 200, C - 600}});
    u2 = add_pads_module({{"C", "N", C - 200, C + 600}, {"D", "M", C + 200, C + 600}},
                         {"00000002", "DIP14", {"U2"}});
    ASSERT_EQ(netlist::build_netlist(), netlist::CompileResult::kCompiled);
    ASSERT_EQ(netlist::link_count(), 2);
    display::redraw();
  }
  uint16_t u1 = 0, u2 = 0;
};

// Catches lines drawn with or-drawing, or flags lost: All twice leaves the
// screen as it was with the flags still set, and the next redraw shows the
// lines again.
TEST_F(Ratsnest, AllTwiceRestoresTheScreenAndRedrawShowsTheLines) {
  const std::vector<uint8_t> before = board_area_pixels();
  netlist::draw_all_links();
  EXPECT_EQ(pixel_at(C - 200, C), kRatsColour);  // midway between A and C
  EXPECT_NE(board_area_pixels(), before);
  netlist::draw_all_links();
  EXPECT_EQ(board_area_pixels(), before);
  EXPECT_EQ(netlist::link_at(0).shown(), 1);
  EXPECT_EQ(netlist::link_at(1).shown(), 1);
  display::redraw();
  EXPECT_EQ(pixel_at(C - 200, C), kRatsColour);
  EXPECT_EQ(pixel_at(C + 200, C), kRatsColour);
  netlist::hide_all_links();
  display::redraw();
  EXPECT_EQ(board_area_pixels(), before);
}

// Catches selections that draw a routed link, or the wrong links: Pad and
// Net draw the net of the pad, Module both links of U1, and a routed link
// is never drawn.
TEST_F(Ratsnest, SelectionsDrawOnlyTheirUnroutedLinks) {
  netlist::link_at(1).set_state(netlist::kRouted);
  netlist::draw_pad_links(pad_of(u1, 0));
  EXPECT_EQ(netlist::link_at(0).shown(), 1);
  netlist::draw_links_of_module(u2);  // link 0 again (erased), link 1 routed
  EXPECT_EQ(pixel_at(C - 200, C), 0);
  EXPECT_EQ(netlist::link_at(1).shown(), 0);
  netlist::draw_net_links(pad_of(u2, 1));
  netlist::draw_all_links();
  EXPECT_EQ(pixel_at(C + 200, C), 0);
  EXPECT_EQ(netlist::link_at(1).shown(), 0);
}

// Catches One taking links in the wrong order, skipping keys above 30,000,
// or not beeping when none is left.
TEST_F(Ratsnest, OneTakesTheSmallestKeyThenBeeps) {
  netlist::link_at(0).set_key(31000);
  netlist::link_at(1).set_key(5);
  EXPECT_TRUE(netlist::draw_next_link());
  EXPECT_EQ(netlist::link_at(1).shown(), 1);
  EXPECT_EQ(netlist::link_at(0).shown(), 0);
  EXPECT_TRUE(netlist::draw_next_link());
  EXPECT_EQ(netlist::link_at(0).shown(), 1);
  EXPECT_EQ(test_support::events().find("tone"), std::string::npos);
  EXPECT_FALSE(netlist::draw_next_link());
  EXPECT_NE(test_support::events().find("tone"), std::string::npos);
}

// Catches a drag image without the module's lines: the picked module's
// links are drawn with its outline and follow it when it moves.
TEST_F(Ratsnest, DragImageCarriesTheModulesLines) {
  board::board_state().picked_module = u2;
  const std::vector<uint8_t> before = board_area_pixels();
  display::draw_drag_image(u2);
  EXPECT_EQ(pixel_at(C - 200, C), kRatsColour);
  display::draw_drag_image(u2);
  EXPECT_EQ(board_area_pixels(), before);
  // Move U2's pads 400 mils down: the line from A now ends lower.
  for (int i = 0; i < 2; ++i) {
    const board::PadRecord p = board::pad_at(pad_of(u2, i));
    p.set_position(int16_t(p.y() + 400), p.x());
  }
  display::draw_drag_image(u2);
  EXPECT_EQ(pixel_at(C, C), kRatsColour);  // A at C - 200 to C at C + 200, midway
}

// Catches force vectors divided as unsigned numbers (wrong ends left of or
// above the origin) and vectors for modules without links.
TEST_F(Ratsnest, ForceVectorRunsBetweenTheMeanPositions) {
  netlist::ForceVector v;
  ASSERT_TRUE(netlist::force_vector(u1, &v));
  EXPECT_EQ(v.from_y, C);
  EXPECT_EQ(v.from_x, C - 600);
  EXPECT_EQ(v.to_y, C);
  EXPECT_EQ(v.to_x, C + 600);
  const uint16_t lone = add_pads_module({{"Z", "", -3000, -3000}}, {"00000003", "R", {"R1"}});
  EXPECT_FALSE(netlist::force_vector(lone, &v));
  // Left of and above the origin the means are negative.
  for (int i = 0; i < 2; ++i) {
    const board::PadRecord p = board::pad_at(pad_of(u1, i));
    p.set_position(int16_t(p.y() - 2 * C), int16_t(p.x() - 2 * C));
  }
  ASSERT_TRUE(netlist::force_vector(u1, &v));
  EXPECT_EQ(v.from_y, -C);
  EXPECT_EQ(v.from_x, -C - 600);
}

// Catches a vector that cannot be taken away again: Vector > Module twice
// leaves the screen as it was.
TEST_F(Ratsnest, VectorTwiceRestoresTheScreen) {
  const std::vector<uint8_t> before = board_area_pixels();
  netlist::draw_force_vector(u1, kVectorColour);
  EXPECT_EQ(pixel_at(C, C), kVectorColour);
  netlist::draw_force_vector(u1, kVectorColour);
  EXPECT_EQ(board_area_pixels(), before);
}

// Catches a move that leaves the module's shown lines behind or loses
// them: Move picks U2 (its lines go with the drag image), the drag follows
// the cursor, and the drop shows the lines again at the new place.
TEST_F(Ratsnest, MovingAModuleTakesItsShownLinesAlong) {
  netlist::draw_all_links();
  shell::CursorView& v = shell::cursor_view();
  v.cursor_board_y = int16_t(C - 200);
  v.cursor_board_x = int16_t(C + 600);  // on pad C, U2's anchor
  ASSERT_TRUE(editing::pick_module());
  EXPECT_EQ(netlist::link_at(0).shown(), 0);
  EXPECT_EQ(pixel_at(C - 200, C), kRatsColour);  // now the drag image's line
  v.cursor_board_y = int16_t(C + 200);
  v.cursor_moved = true;
  editing::drag_module();
  EXPECT_EQ(pixel_at(C - 200, C), 0);      // the old line is gone
  EXPECT_EQ(pixel_at(C, C), kRatsColour);  // A to C, now 400 mils lower
  editing::drop_module();
  EXPECT_EQ(netlist::link_at(0).shown(), 1);
  EXPECT_EQ(netlist::link_at(1).shown(), 1);
  EXPECT_EQ(pixel_at(C, C), kRatsColour);
  display::redraw();
  EXPECT_EQ(pixel_at(C, C), kRatsColour);
  EXPECT_EQ(pixel_at(C - 200, C), 0);
}

}  // namespace
