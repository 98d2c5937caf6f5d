#pragma once
// Small pieces the routing and outline commands share: where the cursor
// points on the board, the ways a command leaves its menus, and the write
// mode of everything that follows the cursor.
#include <cstdint>

#include "shell/menu.h"

namespace routing {

// Exclusive-or drawing: drawing twice removes the figure.
constexpr uint8_t kXorMode = 1;

struct BoardPoint {
  int16_t y, x;
  bool operator==(const BoardPoint&) const = default;
};

// The cursor in board coordinates, snapped to the grid when X on Grid is on
// (and the current menu is not modal).
BoardPoint cursor_board_point();

// Puts the cursor on a board point: in place when the point is on the
// board area, otherwise by moving the view there (which redraws).
void put_cursor_at(BoardPoint p);

// A command reached from a list as well as from a bar: a chosen list item
// goes back to the bar first, so that what the command opens lies on it.
void leave_list_if_current();

// Leaves menus until `menu` is current again (or the top menu line is).
void leave_to(const shell::MenuDescriptor& menu);

// The end of a command reached from the Edit or Delete bar: back to that
// bar (through a Select Item list), or one level when neither is open.
void leave_to_object_bar();

// Closes every menu down to the top menu line.
void close_menus_to_top_line();

}  // namespace routing
