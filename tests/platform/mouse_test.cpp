// The mouse driver: reset, ranges, position and press counts.
#include "platform/mouse.h"

#include <gtest/gtest.h>

#include "headless_machine.h"
#include "platform/src/internal.h"

namespace {

struct Position {
  int16_t x, y;
};

Position where() {
  uint16_t buttons;
  Position p{};
  mouse::read(&buttons, &p.x, &p.y);
  return p;
}

// Catches a driver that answers without a mouse, or reports the wrong
// button count.
TEST(MouseReset, AnswersOnlyWhenPresent) {
  machine::Options options = test_machine::headless();
  machine::start(options);
  uint16_t buttons = 0;
  EXPECT_EQ(mouse::reset(&buttons), 0xFFFF);
  EXPECT_EQ(buttons, 2);
  options.mouse = false;
  machine::start(options);
  EXPECT_EQ(mouse::reset(&buttons), 0);
  EXPECT_EQ(buttons, 0);
}

// Catches positions that escape the ranges (from the host, from set
// position, or when a range shrinks) and ranges given the wrong way round.
TEST(MouseRanges, KeepEveryPositionInside) {
  machine::start(test_machine::headless());
  const struct {
    int host_x, host_y;
    int16_t x, y;
  } defaults[] = {{-5, -5, 0, 0}, {700, 400, 639, 349}, {320, 175, 320, 175}};
  for (const auto& row : defaults) {
    mouse::detail::host_move(row.host_x, row.host_y);
    EXPECT_EQ(where().x, row.x);
    EXPECT_EQ(where().y, row.y);
  }
  mouse::set_horizontal_range(600, 100);  // swapped by the driver
  mouse::set_vertical_range(12, 319);
  EXPECT_EQ(where().x, 320);
  mouse::detail::host_move(50, 5);
  EXPECT_EQ(where().x, 100);
  EXPECT_EQ(where().y, 12);
  mouse::set_position(1000, 1000);
  EXPECT_EQ(where().x, 600);
  EXPECT_EQ(where().y, 319);
  mouse::set_horizontal_range(1, 2000);
  mouse::set_vertical_range(1, 200);  // the position moves into the new range
  EXPECT_EQ(where().x, 600);
  EXPECT_EQ(where().y, 200);
}

// Catches press counts that are not cleared by reading, count a held button
// again, or report the wrong press position.
TEST(MousePresses, CountSinceTheLastCallWithTheLastPressPosition) {
  machine::start(test_machine::headless());
  mouse::detail::host_move(10, 20);
  mouse::detail::host_button(0, true);
  mouse::detail::host_button(0, true);  // still held: no new press
  uint16_t buttons = 0;
  int16_t x, y;
  mouse::read(&buttons, &x, &y);
  EXPECT_EQ(buttons, 1);
  mouse::detail::host_button(0, false);
  mouse::detail::host_move(30, 40);
  mouse::detail::host_button(0, true);
  mouse::detail::host_button(0, false);
  mouse::detail::host_move(50, 60);
  uint16_t count = 0;
  mouse::presses(0, &count, &x, &y);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(x, 30);
  EXPECT_EQ(y, 40);
  mouse::presses(0, &count, &x, &y);
  EXPECT_EQ(count, 0);
  mouse::presses(1, &count, &x, &y);
  EXPECT_EQ(count, 0);
  mouse::detail::host_button(1, true);
  mouse::read(&buttons, &x, &y);
  EXPECT_EQ(buttons, 2);
  mouse::presses(1, &count, &x, &y);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(x, 50);
}

}  // namespace
