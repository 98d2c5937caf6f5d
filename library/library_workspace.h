#pragma once
// Entering and leaving the library workspace. While it is shown the
// drawing area holds the work-buffer module instead of the board; the
// view-only commands (Zoom, Units, Set, Macro, Conditions, Layer, Tag,
// Jump, Again) keep it, the commands that work on the board's records
// (Place, Routing, Block, Delete, Edit, Find, Quit) bring the board back
// first. The work buffer, the templates and the anchor stay as they are
// between visits.
#include <cstdint>

namespace library {

// Quit > Library: the library workspace with the work-buffer module, the
// pad name reset to "1" and the net name to blanks, then the Library menu.
void open_library_editor();
// The library workspace on the screen (no menu is opened).
void enter_library_workspace();
// When the library workspace is shown: the board again, redrawn, with the
// cursor; the open menu is drawn again over it. Nothing otherwise.
void show_board_workspace();
bool library_workspace_shown();

// Zoom Auto in the library workspace: the fit-view rule applied to the
// module's extent (to the anchor alone for a module with no outline and no
// pads), the cursor at the middle, and a redraw. The extent is the one a
// library file stores (library_work_buffer.h).
void library_fit_view();

}  // namespace library
