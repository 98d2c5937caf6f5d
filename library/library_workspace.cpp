#include "library/library_workspace.h"

#include "board/byte_helpers.h"
#include "display/board_redraw.h"
#include "display/item_drawers.h"
#include "library/editor_state.h"
#include "library/library_drawing.h"
#include "library/library_work_buffer.h"
#include "library/menu_tables_library.h"
#include "shell/board_extents.h"
#include "shell/cursor_view.h"
#include "shell/menu_engine.h"
#include "shell/shell_state.h"
#include "shell/view_commands.h"

namespace library {
namespace {

constexpr uint8_t kBoardWorkspace = 1;
constexpr uint8_t kLibraryWorkspace = 0;

// The hooks through which the redraw and Zoom Auto reach the library editor.
void install_hooks() {
  display::drawing_state().library_module = draw_library_module;
  shell::set_library_fit_view(library_fit_view);
}

// Rebuilds the picture under an open menu: a list is taken off the screen
// first and drawn again afterwards, so that what it saves is the new picture.
void redraw_under_menu() {
  shell::hide_menu();
  display::redraw();
  shell::show_cursor();
  shell::show_menu();
}

}  // namespace

bool library_workspace_shown() { return shell::shell_state().workspace == kLibraryWorkspace; }

void enter_library_workspace() {
  install_hooks();
  set_default_templates();
  const board::PadRecord pad = pad_template();
  board::put_padded(pad.pad_name(), "1", board::kPadNameChars);
  board::put_padded(pad.net_name(), "", board::kNetNameChars);
  shell::shell_state().workspace = kLibraryWorkspace;
  redraw_under_menu();
}

void open_library_editor() {
  enter_library_workspace();
  shell::open_submenu(library_menu);
}

void show_board_workspace() {
  if (!library_workspace_shown()) return;
  editor_state().drawing_outline = false;
  shell::shell_state().workspace = kBoardWorkspace;
  redraw_under_menu();
}

void library_fit_view() {
  LibraryExtent e = work_buffer_extent();
  if (e.y_min > e.y_max || e.x_min > e.x_max) e = {anchor_y(), anchor_y(), anchor_x(), anchor_x()};
  const shell::FitView f = shell::compute_fit_view(
      {uint16_t(e.y_min), uint16_t(e.y_max), uint16_t(e.x_min), uint16_t(e.x_max)},
      shell::shell_state().board_area);
  shell::CursorView& v = shell::cursor_view();
  v.scale = f.scale;
  shell::compute_macro_step();
  v.cursor_board_y = f.y;
  v.cursor_board_x = f.x;
  shell::move_cursor_to(f.y, f.x);
}

}  // namespace library
