#pragma once
// Drawing the board area from the records: the background, the grid dots,
// the board frame and the board's items, then the readout. Nothing is kept
// as an image; every redraw walks all the records once (item_drawers.h).
#include <cstdint>

namespace display {

// Colour table entries (EGA colour numbers, from the configuration).
constexpr int kColourTableEntries = 32;
constexpr int kGridColourEntry = 0;  // 0 = no grid dots
constexpr int kRatsnestColourEntry = 1;
constexpr int kForceVectorColourEntry = 2;
constexpr int kComponentPadColourEntry = 3;
constexpr int kSolderPadColourEntry = 4;
constexpr int kOutlineColourEntry = 5;
constexpr int kEdgeColourEntry = 6;
constexpr int kModuleNameColourEntry = 7;
constexpr int kFreeTextColourEntry = 8;
constexpr int kAnchorColourEntry = 9;
constexpr int kThroughViaColourEntry = 10;
constexpr int kBlindViaColourEntry = 11;
constexpr int kBuriedViaColourEntry = 12;
constexpr int kBackgroundColourEntry = 13;
constexpr int kLayerColourEntry = 16;  // + layer code
constexpr uint8_t kBoardFrameColour = 4;
constexpr int16_t kBoardFrameMils = 32000;

// Item colours (entries 0..13), unused 14 and 15, layer colours from 16.
uint8_t* colour_table();
// Copies the colours of the configuration area into the colour table.
void load_colour_table(const uint8_t* configuration_area);

// Rebuilds the whole board area: snaps the cursor and the view centre to
// the grid, clears the area to the background colour, draws the grid dots,
// then the board's items (or, in the library workspace, the frame and the
// module being edited), the plot window, and the readout.
void redraw();

// The board part of redraw, in this order, with the cursor switched off
// throughout and the current module saved and restored:
//   1. the visible board window (item_drawers.h)
//   2. modules, in buffer order; the picked module as its drag image
//   3. the board frame
//   4. tracks and vias
//   5. board edges
//   6. zone outlines
//   7. free texts
//   8. the block window         (drawing_state().block_window hook)
//   9. the ratsnest, colour 1   (drawing_state().ratsnest hook)
//  10. force vectors, colour 2  (drawing_state().force_vectors hook)
// and sets the redrawn flag at the end.
void redraw_board_items();

// Grid dot spacing in pixels for a grid (hundredths of a mil) at a scale;
// 0 = no dots.
int16_t grid_dot_spacing(uint16_t grid_hundredths, uint16_t grid, uint16_t scale);
void draw_grid_dots();
// The square 0..32,000 mils as four one-pixel lines in colour 4, or-drawn.
void draw_board_frame();

}  // namespace display
