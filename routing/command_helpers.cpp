#include "routing/command_helpers.h"

#include "shell/cursor_view.h"
#include "shell/menu_engine.h"

namespace routing {

BoardPoint cursor_board_point() {
  const shell::CursorView& v = shell::cursor_view();
  BoardPoint p{};
  shell::screen_to_board(v.cursor_y, v.cursor_x, &p.y, &p.x);
  return p;
}

void leave_list_if_current() {
  const shell::MenuEngine& e = shell::menu_engine();
  if (e.current != nullptr && e.current->type == shell::kListMenu) shell::leave_menu();
}

void close_menus_to_top_line() {
  shell::MenuEngine& e = shell::menu_engine();
  while (e.depth > 1) {
    const int before = e.depth;
    shell::leave_menu();
    if (e.depth == before) break;
  }
}

}  // namespace routing
