#pragma once
// The view commands: Zoom with Select Scale, Units, Layer, Tag and Jump,
// and the operations they share with other commands (fit view, recentre).
// The handlers are the ones the view menu tables name.
#include <cstdint>

#include "shell/board_extents.h"
#include "shell/menu.h"

namespace shell {

// The scales the view steps through, in mils per pixel.
constexpr uint16_t kScales[] = {1, 2, 5, 10, 20, 50, 100};
constexpr uint16_t kSmallestScale = 1;
constexpr uint16_t kLargestScale = 100;
// Board-area pixels that fit view leaves free beside the board (the readout).
constexpr uint16_t kFitViewReadoutPixels = 40;

// Where fit view puts the view: a scale of at least 2 and the middle of
// the extents.
struct FitView {
  uint16_t scale;
  int16_t y, x;
};
// `board_area` is x min, x max, y min, y max in pixels.
FitView compute_fit_view(const BoardExtents& extents, const int16_t* board_area);

// Shows the whole board: the scale and view centre of compute_fit_view,
// the cursor at the view centre, and a redraw.
void fit_view();
// Makes the board point under the cursor, taken at the previous scale, the
// view centre, puts the cursor at the screen centre and redraws at the
// current scale.
void recentre();
// What Zoom Auto does before it leaves: fit view (or the library editor's
// fit in the library workspace) and the new scale in the Zoom title.
void zoom_auto_view();
// Writes the current scale into the Zoom title.
void update_zoom_title();
// Zoom Auto in the library workspace calls this when it is set (the
// library editor fits its module); otherwise Zoom Auto fits the board.
void set_library_fit_view(Handler fit);

// Handlers.
void zoom_center();
void zoom_in();
void zoom_out();
void zoom_auto();
void zoom_select_scale();  // an item of "Select Scale"
void units_inch();
void units_millimeter();
void layer_select();  // an item of "Layer"
void tag_store();     // an item of "Tag"
void jump_to_tag();   // an item of "Jump"

}  // namespace shell
