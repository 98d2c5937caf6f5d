// The outline commands (Edit Outline, the Outline and Begin one-line menus
// and Erase Outline), the outline drawing mode, and Anchor Place
// (library_commands.h).
//
// Drawing an outline is edit mode 4: its track step moves the last point
// with the cursor, the segment to it drawn with exclusive-or; its cancel
// step (Escape) takes that segment and its moving point away.
#include "board/board_buffers.h"
#include "display/board_redraw.h"
#include "library/editor_input.h"
#include "library/editor_state.h"
#include "library/library_commands.h"
#include "library/library_drawing.h"
#include "library/menu_tables_library.h"
#include "library/work_buffer_edits.h"
#include "shell/edit_modes.h"
#include "shell/menu_engine.h"
#include "shell/prompts.h"

namespace library {
namespace {

constexpr uint8_t kOutlineMode = 4;
constexpr uint8_t kXorMode = 1;

board::OutlinePoint last_point() { return work_outline_point(last_outline_point()); }

BoardPoint position_of(board::OutlinePoint point) { return BoardPoint{point.y(), point.x()}; }

// The segment into the last point, drawn or erased.
void toggle_last_segment() { draw_outline_segment(last_outline_point(), kXorMode); }

void outline_track_step() {
  if (!editor_state().drawing_outline || last_outline_point() == board::kNoRecord) return;
  const BoardPoint at = cursor_point();
  const board::OutlinePoint moving = last_point();
  if (moving.y() == at.y && moving.x() == at.x) return;
  toggle_last_segment();
  moving.set_position(at.y, at.x);
  moving.set_join_flag(1);
  toggle_last_segment();
}

void outline_cancel_step() {
  if (!editor_state().drawing_outline) return;
  toggle_last_segment();
  remove_last_outline_point();
  editor_state().drawing_outline = false;
  shell::set_edit_mode(0);
}

// Ends the drawing mode with the moving point where it is and the cursor on it.
void stop_drawing() {
  editor_state().drawing_outline = false;
  shell::set_edit_mode(0);
  put_cursor_at(position_of(last_point()));
}

}  // namespace

void outline_begin() {
  EditorState& s = editor_state();
  if (!s.drawing_outline) {
    const BoardPoint at = cursor_point();
    if (!begin_outline_run(at.y, at.x)) {
      shell::buffer_full_error();
      return;
    }
    s.drawing_outline = true;
    shell::set_edit_mode_steps(kOutlineMode, {outline_track_step, outline_cancel_step});
    shell::set_edit_mode(kOutlineMode);
    toggle_last_segment();
    shell::open_submenu(outline_begin_bar_menu);
    return;
  }
  const uint16_t last = last_outline_point();
  const board::OutlinePoint moving = work_outline_point(last);
  const board::OutlinePoint before = work_outline_point(uint16_t(last - board::kOutlinePointBytes));
  if (moving.y() == before.y() && moving.x() == before.x()) return;
  if (!append_outline_point(moving.y(), moving.x())) {
    shell::buffer_full_error();
    return;
  }
  toggle_last_segment();
  put_cursor_at(position_of(last_point()));
}

void outline_new() {
  if (!editor_state().drawing_outline) return;
  stop_drawing();
  shell::leave_menu();
}

void outline_end() {
  if (editor_state().drawing_outline) {
    stop_drawing();
    shell::leave_two_levels();
    return;
  }
  shell::leave_menu();
}

void outline_erase() {
  const BoardPoint at = cursor_point();
  const uint16_t second = outline_segment_near(at.y, at.x);
  if (second == board::kNoRecord) return;
  break_outline_at(second);
  display::redraw();
}

void anchor_place() {
  const BoardPoint at = cursor_point();
  draw_anchor_mark();
  set_anchor(at.y, at.x);
  draw_anchor_mark();
}

}  // namespace library
