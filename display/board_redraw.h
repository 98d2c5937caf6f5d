#pragma once
// Drawing the board area from the records: the background, the grid dots,
// the board frame and the board's items, then the readout.
#include <cstdint>

namespace display {

constexpr int kColourTableEntries = 32;
constexpr int kGridColourEntry = 0;
constexpr int kBackgroundColourEntry = 13;
constexpr int kLayerColourEntry = 16;  // + layer index
constexpr uint8_t kBoardFrameColour = 4;
constexpr int16_t kBoardFrameMils = 32000;

// Item colours (entries 0..13), unused 14 and 15, layer colours from 16.
uint8_t* colour_table();
// Copies the colours of the configuration area into the colour table.
void load_colour_table(const uint8_t* configuration_area);

// Rebuilds the whole board area.
void redraw();
// The board part of redraw: the items in their order.
void redraw_board_items();
// Grid dot spacing in pixels for a grid (hundredths of a mil) at a scale;
// 0 = no dots.
int16_t grid_dot_spacing(uint16_t grid_hundredths, uint16_t grid, uint16_t scale);
void draw_grid_dots();
void draw_board_frame();

}  // namespace display
