#pragma once
// The drawers of the board's items, each walking its records and drawing
// through the board primitives (board_primitives.h). Or-drawing (write mode
// 0) builds the picture; the same drawers with exclusive-or (1 or 3) draw
// and erase the items that follow the cursor.
//
// Drawing state that other parts of the editor set lives in DrawingState:
// the highlighted net, the outline line widths, the drag colour, and the
// hooks through which the block window, the ratsnest, the force vectors,
// the library module, the plot window and a module's force vector are
// drawn by the code that owns them. An empty hook draws nothing.
#include <cstdint>

#include "board/free_text.h"
#include "board/module_record.h"

namespace display {

// Board coordinates the board area shows, widened by 30 pixels on every
// side. Held in 32 bits: at the largest scales the window reaches past the
// 16-bit range, and a word would wrap round to the far side of the board.
struct VisibleWindow {
  int32_t y_min = 0, y_max = 0, x_min = 0, x_max = 0;
};
constexpr int16_t kVisibleMarginPixels = 30;

using DrawStep = void (*)();
using ColouredDrawStep = void (*)(uint8_t colour);
using ModuleDrawStep = void (*)(uint16_t module);

struct DrawingState {
  // Reference word of the highlighted net, 0 when none: its track segments
  // are drawn in their layer colour exclusive-or 8 (the other intensity).
  uint16_t highlighted_net = 0;
  // Line widths of board edge and zone outline segments, in pixels.
  int16_t edge_line_width = 1;
  int16_t zone_line_width = 1;
  // Colour of the picked module's drag image (its outline, exclusive-or).
  uint8_t drag_colour = 7;
  VisibleWindow window;
  // Counts the board redraws, so that what follows the cursor by
  // exclusive-or knows its picture was rebuilt under it.
  uint16_t redraws = 0;

  DrawStep block_window = nullptr;             // the block window, when a block is defined
  ColouredDrawStep ratsnest = nullptr;         // given colour entry 1
  ColouredDrawStep force_vectors = nullptr;    // given colour entry 2
  ModuleDrawStep module_force_vector = nullptr;  // with the picked module's drag image
  DrawStep library_module = nullptr;  // the library workspace's module (outline, pads, names, anchor)
  DrawStep plot_window = nullptr;     // the plot window, when it is shown
};
DrawingState& drawing_state();

// Board window around the view centre: the board area's half width plus
// kVisibleMarginPixels, times the scale, on either side of the view
// centre's X, and likewise for Y.
VisibleWindow visible_window();

// Write mode of the picked module's drag image.
constexpr uint8_t kDragWriteMode = 3;

// One module: outline in colour entry 5, pads in their pad colours, name
// texts in colour entry 7.
void draw_module(uint16_t module, uint8_t write_mode);
// Outline points drawn as polylines: a point with join flag 0 starts a new
// polyline, a joined point continues the current one. Runs are sent as
// polylines of at most kOutlineChunkPoints points; a longer run goes on in
// a further polyline from the last point sent.
class OutlineDrawer {
 public:
  static constexpr int kOutlineChunkPoints = 32;
  OutlineDrawer(uint8_t colour, uint8_t write_mode) : colour_(colour), write_mode_(write_mode) {}
  void add_point(board::OutlinePoint point);
  // Draws what is still gathered; call once after the last point.
  void finish() { flush(); }

 private:
  void add(int16_t y, int16_t x);
  void flush();
  uint8_t colour_, write_mode_;
  int count_ = 0;
  int16_t points_[2 * kOutlineChunkPoints + 2] = {};
};

// The outline polylines of a module only.
void draw_module_outline(uint16_t module, uint8_t colour, uint8_t write_mode);
// The pads of a module only, each in its pad colour.
void draw_module_pads(uint16_t module, uint8_t write_mode);
// The name texts of a module only, in colour entry 7.
void draw_module_names(uint16_t module, uint8_t write_mode);
// One name text (a module-buffer offset), in colour entry 7.
void draw_name_text(uint16_t text, uint8_t write_mode);
// The drag image of a module being moved: its outline in the drag colour,
// exclusive-or, and its force vector through the hook. Drawing it twice
// erases it.
void draw_drag_image(uint16_t module);
// Every module in buffer order; the picked module as its drag image.
void draw_modules();

// True when a track whose first record holds `reference` belongs to the
// highlighted net: equal reference words, or two pad references whose pads
// have the same net name (blank names included).
bool in_highlighted_net(uint16_t reference);

// The joined pair of track records `index` and `index` + 1 (nothing when
// the second is not joined). On one layer: a segment of width / scale
// pixels in the layer's colour (exclusive-or 8 for the highlighted net);
// on two layers: the via at the first record, three ellipses of radius
// r = (width / 2) / scale, r - 1 and r - 2 in the colour of its via type.
// The eight-direction rule's second vertex is stored in record index + 1.
void draw_track_pair(uint16_t index, uint8_t write_mode);
void draw_tracks();

// Edge segment `index` to `index` + 1, colour entry 6, the edge line width.
void draw_edge_segment(uint16_t index, uint8_t write_mode);
void draw_edges();
// Zone outline segment `index` to `index` + 1 in its layer's colour with
// the zone line width.
void draw_zone_segment(uint16_t index, uint8_t write_mode);
// Every zone outline segment, skipping those that lie wholly above or
// below the visible window.
void draw_zone_outlines();

// Colour of a free text: a "Copper" text in the colour of its layer, a
// "Silk" text in colour entry 8.
uint8_t free_text_colour(board::FreeText text);
// The free text at `text` (a text-buffer offset) in its colour. Drawing or
// erasing a text makes its rotation, mirror and type the settings of the
// next new text (text_settings.h).
void draw_free_text(uint16_t text, uint8_t write_mode);
void draw_free_texts();

}  // namespace display
