/*
 * Carries out the module commands at the cursor: move, load, get, rotate and flip, and the
 * clearing of the board. A move is spread over several calls: a pick saves the module's place and
 * starts a drag image, the drag step moves it with the cursor, and a drop or a put-back ends the
 * mode. The other commands finish in one call. Changes to a placed module lift it first, while its
 * record still describes what is on screen, then place and draw it. The placement settings, the
 * picked module and the optional hooks are shared state.
 */
#include "editing/module_commands.h"

#include <span>

#include "board/board_backups.h"
#include "board/board_operations.h"
#include "board/board_walk.h"
#include "display/board_redraw.h"
#include "display/item_drawers.h"
#include "editing/module_placement.h"
#include "files/file_services.h"
#include "library/library_workspace.h"
#include "shell/bells.h"
#include "shell/cursor_view.h"
#include "shell/edit_modes.h"
#include "shell/find_command.h"
#include "shell/menu_engine.h"
#include "shell/messages.h"
#include "shell/view_settings.h"

namespace editing {
namespace {

using board::kNoRecord;

shell::MessageRecord kLoadLibraryFilePrompt{0, 0, 7, 0, "Load Library File? $"};
shell::MessageRecord kGetPrompt{0, 0, 7, 0, "Get: $"};

int16_t cursor_y() { return shell::cursor_view().cursor_board_y; }
int16_t cursor_x() { return shell::cursor_view().cursor_board_x; }

// The tracks over its pads gone and the module erased, ready for a new place.
void lift_module(uint16_t module) {
  // The hooks may be unset, and the command then goes on without them. All three steps need the
  // module at its old place, so this runs before any change to its record.
  if (placement_state().lift_module_links) placement_state().lift_module_links(module);
  remove_module_tracks(module);
  display::draw_module(module, 1);
}

void set_down_links(uint16_t module) {
  if (placement_state().set_down_module_links) placement_state().set_down_module_links(module);
}

// The module placed at the cursor with the placement rotation and side and drawn.
void set_down_at_cursor(uint16_t module) {
  // The rotation and side come from the board state, so callers set those before calling.
  place_module(module, cursor_y(), cursor_x());
  display::draw_module(module, 0);
  board::board_state().current_module = module;
  set_down_links(module);
}

// The prompt line gives way to the bar again.
void show_bar_again() {
  if (shell::MenuDescriptor* bar = shell::menu_engine().current) bar->current_item = 1;
  shell::clear_top_line();
  shell::show_menu();
}

}  // namespace

PlacementState& placement_state() {
  // One instance, made at the first call, holds the hooks and the place saved by a pick.
  static PlacementState state;
  return state;
}

void enter_place() {
  if (placement_state().clear_ratsnest_marks) placement_state().clear_ratsnest_marks();
  library::show_board_workspace();
  board::automatic_backup();
}

bool pick_module() {
  const uint16_t module = board::module_at_point(cursor_y(), cursor_x());
  if (module == kNoRecord) return false;
  board::BoardState& s = board::board_state();
  const board::ModuleHeader h = board::module_at(module);
  PlacementState& p = placement_state();
  // Saved before the module is lifted, so that put_back_module can restore it exactly.
  p.saved_anchor_y = h.anchor_y();
  p.saved_anchor_x = h.anchor_x();
  p.saved_orientation = h.orientation();
  p.saved_side = h.side();
  // The module's own rotation becomes the placement rotation, so dragging does not turn it.
  s.placement_rotation = h.orientation();
  lift_module(module);
  s.picked_module = module;
  s.current_module = module;
  // From here one drag image is on screen; drawing it again at the same place removes it.
  display::draw_drag_image(module);
  shell::set_edit_mode_steps(kModuleMoveMode, {drag_module, put_back_module});
  shell::set_edit_mode(kModuleMoveMode);
  return true;
}

void drag_module() {
  const uint16_t module = board::board_state().picked_module;
  if (module == kNoRecord || !shell::cursor_view().cursor_moved) return;
  // Drawn twice on purpose: the first removes the image at the old place, the second shows it at
  // the new one.
  display::draw_drag_image(module);
  place_module(module, cursor_y(), cursor_x());
  display::draw_drag_image(module);
}

void drop_module() {
  board::BoardState& s = board::board_state();
  const uint16_t module = s.picked_module;
  if (module == kNoRecord) return;
  // Removes the last drag image before the module is drawn properly; the drag step has already put
  // it in place.
  display::draw_drag_image(module);
  s.picked_module = kNoRecord;
  display::draw_module(module, 0);
  set_down_links(module);
  shell::set_edit_mode(0);
  board::mark_modified();
}

void put_back_module() {
  board::BoardState& s = board::board_state();
  const uint16_t module = s.picked_module;
  if (module == kNoRecord) return;
  const PlacementState& p = placement_state();
  display::draw_drag_image(module);
  s.picked_module = kNoRecord;
  // Uses the saved values, not the placement settings, which may have changed during the drag. The
  // board is not marked as modified here.
  transform_module(module, p.saved_orientation, p.saved_side, p.saved_anchor_y, p.saved_anchor_x);
  display::draw_module(module, 0);
  set_down_links(module);
  shell::set_edit_mode(0);
}

uint16_t load_module() {
  // Read before the prompt, so the module goes where the cursor stood when the command began.
  const int16_t y = cursor_y(), x = cursor_x();
  uint16_t module = kNoRecord;
  shell::clear_top_line();
  {
    const files::DirectoryScope modules(files::kModuleDirectory);
    shell::print_message(kLoadLibraryFilePrompt);
    std::span<const uint8_t> image;
    if (files::open_with_prompt() != files::kSucceeded) {
      shell::error_beep();  // an empty name, or the open error shown by the file services
    } else if (read_open_library_file(&image) == LibraryRead::kRead) {
      module = place_library_image(image, files::file_names().current, y, x);
      if (module != kNoRecord) display::draw_module(module, 0);
    }
  }
  shell::clear_message_lines();
  show_bar_again();
  return module;
}

uint16_t get_module() {
  const shell::FindHit hit = shell::find_module_dialogue(kGetPrompt);
  // The search has its own value for nothing found, turned here into the board's.
  const uint16_t module = hit.module == shell::kNoFind ? kNoRecord : hit.module;
  if (module != kNoRecord) {
    // Keeps the module as it is turned now; otherwise it would take the rotation left by an
    // earlier command.
    board::board_state().placement_rotation = board::module_at(module).orientation();
    lift_module(module);
    set_down_at_cursor(module);
    board::mark_modified();
  }
  show_bar_again();
  return module;
}

uint16_t rotate_module() {
  const uint16_t module = board::module_at_point(cursor_y(), cursor_x());
  if (module == kNoRecord) return kNoRecord;
  // Set before the module is placed, which reads it; orientation 3 goes on to 0. The module is
  // also moved to the cursor.
  board::board_state().placement_rotation =
      uint8_t((board::module_at(module).orientation() + 1) & 3);
  lift_module(module);
  set_down_at_cursor(module);
  return module;
}

uint16_t flip_module() {
  const uint16_t module = board::module_at_point(cursor_y(), cursor_x());
  if (module == kNoRecord) return kNoRecord;
  board::BoardState& s = board::board_state();
  s.placement_side =
      s.placement_side == board::kComponentSide ? board::kSolderSide : board::kComponentSide;
  lift_module(module);
  set_down_at_cursor(module);
  board::mark_modified();
  return module;
}

void clear_whole_board() {
  board::reset_board();
  shell::ViewSettings& v = shell::view_settings();
  v.last_routing_grid = shell::cursor_view().grid;
  v.grid_allowed = true;
  // Cleared after the reset, so the empty board does not count as changed.
  board::board_state().modified = false;
  display::redraw();
  // The empty netlist, with its statistics.
  if (placement_state().compile_netlist) placement_state().compile_netlist();
}

}  // namespace editing
