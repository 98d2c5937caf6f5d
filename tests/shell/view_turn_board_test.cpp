// Turn Board on the board buffers: every kind of board point mapped, the
// orientations turned, bounding boxes kept in order, and the rounding of the
// maxima.
#include <gtest/gtest.h>

#include "shell/menu_tables_set.h"
#include "shell/turn_board.h"
#include "shell/view_settings.h"
#include "view_fixture.h"

namespace {

using namespace board;

struct Point {
  int16_t y, x;
  bool operator==(const Point&) const = default;
};
std::ostream& operator<<(std::ostream& o, const Point& p) { return o << p.y << "," << p.x; }

Point of(int16_t y, int16_t x) { return {y, x}; }
Point point_of(PointBuffer b) { return of(point_record(b, 0).y(), point_record(b, 0).x()); }

// One item of every kind; the largest Y is the bounding box's 1,100 and the
// largest X the edge's 2,500, so the board turns within 1,200 by 2,600.
uint16_t one_of_each() {
  const uint16_t m = view_test::add_module({1000, 2000, {"U1"}, 2});
  view_test::add_free_text(300, 400, 1);
  view_test::add_point(kTrackBuffer, 500, 600);
  view_test::add_point(kZoneBuffer, 700, 800);
  view_test::add_point(kEdgeBuffer, 900, 2500);
  return m;
}

// Catches a kind of item left out of the turn, a point mapped the wrong
// way round, an unordered bounding box, and orientations turned by the
// wrong step or modulus.
TEST(TurnBoard, TurningOnMapsEveryPoint) {
  view_test::start();
  const uint16_t m = one_of_each();
  shell::turn_board_records(true);
  const ModuleHeader h = module_at(m);
  EXPECT_EQ(of(h.anchor_y(), h.anchor_x()), of(2000, 200));
  EXPECT_EQ(of(h.y_min(), h.y_max()), of(1800, 2200));
  EXPECT_EQ(of(h.x_min(), h.x_max()), of(100, 300));
  const OutlinePoint outline = outline_point_at(first_outline_point(m));
  EXPECT_EQ(of(outline.y(), outline.x()), of(1980, 210));
  const NameText name = name_text_at(first_name_text(m));
  EXPECT_EQ(of(name.y(), name.x()), of(2000, 170));
  const PadRecord pad = pad_at(first_pad(m));
  EXPECT_EQ(of(pad.y(), pad.x()), of(2060, 150));
  const FreeText text = free_text_at(first_free_text());
  EXPECT_EQ(of(text.y(), text.x()), of(400, 900));
  EXPECT_EQ(point_of(kTrackBuffer), of(600, 700));
  EXPECT_EQ(point_of(kZoneBuffer), of(800, 500));
  EXPECT_EQ(point_of(kEdgeBuffer), of(2500, 300));
  EXPECT_EQ(h.orientation(), 3);     // 2 + 1, modulo 4
  EXPECT_EQ(name.orientation(), 1);  // 2 + 1, modulo 2
  EXPECT_EQ(text.rotation(), 2);
  EXPECT_EQ(pad.orientation(), 3);  // pads turn with their module
}

// Catches turning off with the turning-on map, or with the maxima of the
// board as it was before it was turned.
TEST(TurnBoard, TurningOffMapsBackWithinTheNewMaxima) {
  view_test::start();
  const uint16_t m = one_of_each();
  shell::turn_board_records(true);
  // Now the largest X is the free text's 900: MX = 1,000.
  shell::turn_board_records(false);
  const ModuleHeader h = module_at(m);
  EXPECT_EQ(of(h.anchor_y(), h.anchor_x()), of(800, 2000));
  EXPECT_EQ(of(h.y_min(), h.y_max()), of(700, 900));
  EXPECT_EQ(of(h.x_min(), h.x_max()), of(1800, 2200));
  EXPECT_EQ(point_of(kEdgeBuffer), of(700, 2500));
  EXPECT_EQ(h.orientation(), 2);
  EXPECT_EQ(name_text_at(first_name_text(m)).orientation(), 0);
  EXPECT_EQ(free_text_at(first_free_text()).rotation(), 1);
  EXPECT_EQ(pad_at(first_pad(m)).orientation(), 2);
}

// Catches maxima rounded to the nearest hundred, or not raised when they
// are already a multiple of 100.
TEST(TurnBoard, MaximumRaisedToTheNextHundred) {
  struct Case {
    int16_t y_max;
    int16_t m;
  };
  for (const Case c : {Case{0, 100}, Case{1, 100}, Case{99, 100}, Case{1199, 1200},
                       Case{1200, 1300}, Case{1250, 1300}, Case{31999, 32000}}) {
    view_test::start();
    view_test::add_point(kEdgeBuffer, c.y_max, 0);
    shell::turn_board_records(true);
    EXPECT_EQ(point_of(kEdgeBuffer), of(0, int16_t(c.m - c.y_max))) << c.y_max;
  }
}

// Catches the Set command not toggling the turned state or not showing the
// whole board afterwards.
TEST(TurnBoard, CommandTogglesAndFitsTheView) {
  view_test::start("T");
  one_of_each();
  shell::open_submenu(shell::set_menu);
  view_test::pump();
  EXPECT_TRUE(shell::view_settings().turned);
  EXPECT_EQ(shell::cursor_view().scale, 10);  // q = (2500 - 400) / 307 = 6
  EXPECT_EQ(point_of(kTrackBuffer), of(600, 700));
  EXPECT_EQ(shell::menu_engine().current, &shell::main_menu);
}

}  // namespace
