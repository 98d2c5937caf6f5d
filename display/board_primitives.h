#pragma once
// Drawing in board coordinates: every primitive takes mils, maps them with
// board_to_screen (shell/cursor_view.h), hides the cursor, draws through one
// screen service and shows the cursor again. `write_mode` is the screen
// services' byte: 0 or-drawing, 1 or 3 exclusive-or (drawing twice erases).
#include <cstdint>

#include "board/angle_rule.h"
#include "board/pad_record.h"

namespace display {

// A polyline vertex as the board's records hold it: Y first, then X (mils).
struct Vertex {
  int16_t y, x;
};

// The angle rule (board/angle_rule.h) on a drawn segment: b is moved so
// that a to b is horizontal, vertical or diagonal.
inline void eight_direction_rule(Vertex a, Vertex* b) {
  board::apply_angle_rule(a.y, a.x, &b->y, &b->x);
}

// A one-pixel line from a to b (screen service 8).
void board_line(Vertex a, Vertex b, uint8_t colour, uint8_t write_mode);

// A wide line from a to b, `width` pixels wide (screen service 11); b is
// where the eight-direction rule has put it (the point-record drawers apply
// it and store it back into the record first).
void segment(Vertex a, Vertex b, uint8_t colour, int16_t width, uint8_t write_mode);

// An ellipse outline around `centre` with radii in pixels (screen service
// 12); nothing when a radius is not positive.
void board_ellipse(Vertex centre, int16_t x_radius, int16_t y_radius, uint8_t colour,
                   uint8_t write_mode);
// `rings` circles around `centre`, of radius `radius`, one pixel less,
// and so on, as board_ellipse draws each (none of a radius not positive);
// the centre is mapped once.
void board_rings(Vertex centre, int16_t radius, int rings, uint8_t colour, uint8_t write_mode);

// `dimension` x `numerator` / 20 rounded to the nearest mil, halves away
// from zero: for a numerator of +-10 the corner offset of a rectangular pad,
// half its dimension.
int16_t pad_corner_offset(int16_t dimension, int16_t numerator);

// The pad's colour from the colour table: entry 3 on the component side,
// entry 4 on the solder side, the two or-ed for a pad on both sides.
uint8_t pad_colour(board::PadRecord pad);

// The outline of a pad: circle and oval pads as an ellipse with radii
// (H / scale) / 2 and (V / scale) / 2 pixels, exchanged for an odd
// orientation; rectangle, smd and connector pads as one closed polyline
// (screen service 9) through their four corners, each corner offset turned
// (dY, dX) -> (dX, -dY) once per orientation step. Text pads: pad_glyph.
void pad_shape(board::PadRecord pad, uint8_t colour, uint8_t write_mode);

// The one-character name of a text pad (type 6): the stroke-font glyph of
// the first character of its net name, height V and width H, for the
// characters 32..126 only.
void pad_glyph(board::PadRecord pad, uint8_t colour, uint8_t write_mode);

}  // namespace display
