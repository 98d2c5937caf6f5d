#pragma once
// The commands of Place > Module (Move with its pick, drag, drop and put
// back; Load; Get; Rotate; Side), entering Place, and Clear Board. Each
// works at the cursor's board position on the board's module records
// through the placement transform (module_placement.h) and draws its change
// at once: a module is erased by drawing it again with exclusive-or.
#include <cstdint>

namespace editing {

// Edit mode of a module being moved: the drag follows the cursor, Escape
// puts the module back.
constexpr uint8_t kModuleMoveMode = 8;

struct PlacementState {
  // The picked module's anchor, orientation and side before the move, to
  // which put back returns it.
  int16_t saved_anchor_y = 0, saved_anchor_x = 0;
  uint8_t saved_orientation = 0, saved_side = 1;
  // Run on entering Place: clears the selection marks of the ratsnest
  // links (set by the netlist's owner; none before it).
  void (*clear_ratsnest_marks)() = nullptr;
  // The netlist's part in moving a module (set by its owner): before the
  // module leaves its place its ratsnest lines go, after it is set down
  // they are shown again where they were shown.
  void (*lift_module_links)(uint16_t module) = nullptr;
  void (*set_down_module_links)(uint16_t module) = nullptr;
  // Compiles the netlist (Clear Board compiles the empty one).
  void (*compile_netlist)() = nullptr;
};
PlacementState& placement_state();

// Entering the Place menu: the ratsnest selection marks cleared, the board
// shown again if the library editor was showing, the automatic backup.
void enter_place();

// Enter in the Move bar: picks the module at the cursor (nothing when
// none): its anchor, orientation and side saved, the placement rotation
// set from it, its tracks removed, the module erased and drawn as its drag
// image; edit mode 8 and the Place bar. True when a module was picked.
bool pick_module();
// Track step of edit mode 8: after a cursor movement the drag image is
// erased, the module placed at the cursor and its drag image drawn again.
void drag_module();
// Enter (or "Place") in the Place bar: the module drawn where it is, no
// module picked, edit mode 0, the board marked modified.
void drop_module();
// Cancel step of edit mode 8 (Escape in the Place bar): the module goes
// back to its saved anchor with its saved orientation and side and is
// drawn; its removed tracks stay removed.
void put_back_module();

// Enter in the Load bar: "Load Library File? ", a name, and the module read
// from the MODULE directory, checked, appended and placed at the cursor
// with the placement rotation and side, drawn, the board marked modified.
// The module's offset, or board::kNoRecord when nothing was added.
uint16_t load_module();
// Enter in the Get bar: "Get: " and the name search shared with Find; the
// module found is placed at the cursor with its own orientation as the
// placement rotation. The module's offset, or board::kNoRecord.
uint16_t get_module();
// Enter in the Rotate bar: the module at the cursor turned a quarter
// clockwise (the placement rotation becomes its orientation + 1) with its
// anchor at the cursor; the modified flag is left as it was.
uint16_t rotate_module();
// Enter in the Side bar: the placement side toggled, and the module at the
// cursor placed at the cursor with it (it changes side only when its side
// differs); the board marked modified.
uint16_t flip_module();

// "Yes" at "Clear Board?": the board reset (header, layer count code,
// placement rotation and side and the board's name stay), the grid of the
// last routing set to the current grid with routing allowed, the empty
// netlist in force, and the empty board drawn.
void clear_whole_board();

}  // namespace editing
