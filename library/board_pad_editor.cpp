/*
 * Lets the board's Edit Pad menu work on a placed pad through the library's pad template. Picking
 * copies the whole pad record into the template and keeps the pad's reference; after a change to
 * the template, the editable bytes are copied back into the same record. The copy back depends on
 * both the kept reference and the open menu, so it does nothing once that menu is closed.
 */
#include "library/board_pad_editor.h"

#include <cstring>

#include "board/board_buffers.h"
#include "board/board_walk.h"
#include "board/pad_hit_test.h"
#include "board/pad_reference.h"
#include "display/board_redraw.h"
#include "library/editor_input.h"
#include "library/editor_state.h"
#include "library/menu_tables_library.h"
#include "library/status_panel.h"
#include "shell/cursor_view.h"
#include "shell/menu_engine.h"

namespace library {
namespace {

// The fields Edit > Pad may change: net name through drill (bytes 4..19).
constexpr uint32_t kFirstEditedByte = board::PadRecord::kNetName;
// The count stops just before the Y coordinate: with the net name at byte 4 and Y at byte 20, 16
// bytes are copied.
constexpr uint32_t kEditedBytes = board::PadRecord::kY - board::PadRecord::kNetName;

}  // namespace

void open_board_pad_menu(uint16_t pad_reference) {
  // Has to precede the copy below: its first run fills the template with defaults and would
  // overwrite the pad's values.
  set_default_templates();
  EditorState& s = editor_state();
  s.board_pad = pad_reference;
  s.panel = PanelKind::kPad;
  std::memcpy(pad_template().at(0), board::pad_at(pad_reference).at(0), board::kPadRecordBytes);
  show_status_panel();
  shell::open_submenu(board_pad_menu);
}

bool edit_board_pad() {
  // Edit looks at the cursor's grid point, also from its modal bar.
  BoardPoint at = cursor_point();
  const shell::CursorView& v = shell::cursor_view();
  if (v.x_on_grid) {
    at.y = shell::snap_to_grid(at.y, v.grid);
    at.x = shell::snap_to_grid(at.x, v.grid);
  }
  const uint16_t pad = board::pad_hit_test(at.y, at.x, board::board_state().current_layer);
  if (pad == board::kNoRecord) return false;
  open_board_pad_menu(pad);
  return true;
}

bool board_pad_editing() {
  const EditorState& s = editor_state();
  if (s.board_pad == board::kNoRecord || !board::is_pad_reference(s.board_pad)) return false;
  const shell::MenuEngine& e = shell::menu_engine();
  // Checks the top menu and the one beneath it, so a choice list opened from the pad menu still
  // counts. With one menu open the loop ends at entry 0; with none it does not run.
  for (int i = e.depth - 1; i >= 0 && i >= e.depth - 2; --i)
    if (e.stack[i] == &board_pad_menu) return true;
  return false;
}

void write_template_to_board_pad() {
  if (!board_pad_editing()) return;
  const board::PadRecord pad = board::pad_at(editor_state().board_pad);
  std::memcpy(pad.at(kFirstEditedByte), pad_template().at(kFirstEditedByte), kEditedBytes);
  board::mark_modified();
  shell::hide_menu();
  display::redraw();
  shell::show_cursor();
  show_status_panel();
  shell::show_menu();
}

}  // namespace library
