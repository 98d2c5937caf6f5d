/*
 * Draws lines, ellipses, rings and pads placed in board coordinates. Positions are converted by
 * to_screen, and each call to a screen drawing service stands between hide_cursor and show_cursor,
 * which must stay paired. pad_shape chooses the figure from the pad's type and hands text pads to
 * pad_glyph. Ellipse and ring radii are passed on unscaled, so a caller with board sizes has to
 * divide by the view's scale first, as pad_shape does.
 */
#include "display/board_primitives.h"

#include <utility>

#include "board/angle_rule.h"
#include "board/byte_helpers.h"
#include "display/board_redraw.h"
#include "display/screen_services.h"
#include "editing/text_drawing.h"
#include "shell/cursor_view.h"

namespace display {
namespace {

constexpr int16_t kPadTemplateDivisor = 20;
constexpr int16_t kPadTemplateHalf = 10;
constexpr int kPadOutlinePoints = 5;
constexpr uint8_t kFirstPadGlyph = 32;
constexpr uint8_t kLastPadGlyph = 126;

void to_screen(Vertex v, int16_t* y, int16_t* x) { shell::board_to_screen(v.y, v.x, y, x); }

}  // namespace


void board_line(Vertex a, Vertex b, uint8_t colour, uint8_t write_mode) {
  int16_t pair[4];
  to_screen(a, &pair[0], &pair[1]);
  to_screen(b, &pair[2], &pair[3]);
  shell::hide_cursor();
  screen::draw_line(pair, colour, write_mode);
  shell::show_cursor();
}

void segment(Vertex a, Vertex b, uint8_t colour, int16_t width, uint8_t write_mode) {
  int16_t pair[4];
  to_screen(a, &pair[0], &pair[1]);
  to_screen(b, &pair[2], &pair[3]);
  shell::hide_cursor();
  screen::draw_wide_line(pair, colour, write_mode, width);
  shell::show_cursor();
}

void board_ellipse(Vertex centre, int16_t x_radius, int16_t y_radius, uint8_t colour,
                   uint8_t write_mode) {
  if (x_radius <= 0 || y_radius <= 0) return;
  int16_t y, x;
  to_screen(centre, &y, &x);
  shell::hide_cursor();
  screen::draw_ellipse(x, y, x_radius, y_radius, colour, write_mode);
  shell::show_cursor();
}

// Draws concentric circles inwards, one unit apart: radius 5 with 3 rings gives radii 5, 4 and 3.
// A radius of 2 with 5 rings stops after 2 and 1.
void board_rings(Vertex centre, int16_t radius, int rings, uint8_t colour, uint8_t write_mode) {
  if (radius <= 0) return;
  int16_t y, x;
  to_screen(centre, &y, &x);
  for (int ring = 0; ring < rings; ++ring) {
    const int16_t r = int16_t(radius - ring);
    if (r <= 0) break;
    shell::hide_cursor();
    screen::draw_ellipse(x, y, r, r, colour, write_mode);
    shell::show_cursor();
  }
}

// Scales a template coordinate to the pad's size, rounding halves away from zero. Dimension 45
// with numerator 10 gives 450 / 20 = 22 remainder 10, which rounds to 23; numerator -10 gives -23,
// so opposite corners stay symmetric about the centre.
int16_t pad_corner_offset(int16_t dimension, int16_t numerator) {
  const int32_t product = int32_t(dimension) * numerator;
  int32_t quotient = product / kPadTemplateDivisor;
  const int32_t remainder = product % kPadTemplateDivisor;
  if (2 * (remainder < 0 ? -remainder : remainder) >= kPadTemplateDivisor)
    quotient += product < 0 ? -1 : 1;
  return int16_t(quotient);
}

uint8_t pad_colour(board::PadRecord pad) {
  const uint8_t* colours = colour_table();
  switch (pad.sides()) {
    case board::kSolderPad:
      return colours[kSolderPadColourEntry];
    case board::kBothSidesPad:
      // The two colour numbers are combined bit by bit: 2 and 1 give 3, while two equal colours
      // give that same colour.
      return uint8_t(colours[kComponentPadColourEntry] | colours[kSolderPadColourEntry]);
    default:
      return colours[kComponentPadColourEntry];
  }
}

void pad_shape(board::PadRecord pad, uint8_t colour, uint8_t write_mode) {
  const int16_t vertical = pad.vertical_size(), horizontal = pad.horizontal_size();
  // Only the low two bits count, as a number of quarter turns from 0 to 3.
  const uint8_t turns = uint8_t(pad.orientation() & 3);
  const Vertex centre{pad.y(), pad.x()};
  switch (pad.type()) {
    case board::kCirclePad:
    case board::kOvalPad: {
      const int16_t scale = int16_t(shell::cursor_view().scale);
      // The scale is a divisor here and must not be zero.
      int16_t x_radius = int16_t(horizontal / scale / 2);
      // Whole-number division can reach 0: a size of 50 at scale 30 gives 1, then 0, and
      // board_ellipse then draws nothing.
      int16_t y_radius = int16_t(vertical / scale / 2);
      // An odd number of quarter turns exchanges the axes; a half turn leaves an ellipse
      // unchanged.
      if (turns & 1) std::swap(x_radius, y_radius);
      board_ellipse(centre, x_radius, y_radius, colour, write_mode);
      return;
    }
    case board::kRectanglePad:
    case board::kSmdPad:
    case board::kConnectorPad: {
      static constexpr int16_t kTemplate[kPadOutlinePoints][2] = {
          {-kPadTemplateHalf, -kPadTemplateHalf},
          {-kPadTemplateHalf, kPadTemplateHalf},
          {kPadTemplateHalf, kPadTemplateHalf},
          {kPadTemplateHalf, -kPadTemplateHalf},
          {-kPadTemplateHalf, -kPadTemplateHalf}};
      int16_t points[2 * kPadOutlinePoints + 2];
      // The last corner closes the outline on the first: the same point.
      Vertex corners[kPadOutlinePoints - 1];
      for (int i = 0; i + 1 < kPadOutlinePoints; ++i) {
        int16_t dy = pad_corner_offset(vertical, kTemplate[i][0]);
        int16_t dx = pad_corner_offset(horizontal, kTemplate[i][1]);
        // Each pass maps (dy, dx) to (dx, -dy): (-25, -10) becomes (-10, 25), then (25, 10). The
        // old dy is kept because dy is overwritten before dx is computed.
        for (uint8_t t = 0; t < turns; ++t) {
          const int16_t old_dy = dy;
          dy = dx;
          dx = int16_t(-old_dy);
        }
        corners[i] = Vertex{int16_t(centre.y + dy), int16_t(centre.x + dx)};
      }
      // The screen maps rows and columns apart, and every corner shares its
      // row with one of two opposite corners and its column with the other
      // (a quarter turn keeps the rectangle's corners on the same two rows
      // and columns): those two give the rows and columns of all four.
      to_screen(corners[0], &points[0], &points[1]);
      to_screen(corners[2], &points[4], &points[5]);
      // Unturned, corner 1 takes its row from corner 0 and its column from corner 2; after one
      // quarter turn it is the other way round. Comparing board coordinates covers both cases.
      for (int i : {1, 3}) {
        points[2 * i] = corners[i].y == corners[0].y ? points[0] : points[4];
        points[2 * i + 1] = corners[i].x == corners[0].x ? points[1] : points[5];
      }
      points[2 * kPadOutlinePoints - 2] = points[0];
      points[2 * kPadOutlinePoints - 1] = points[1];
      // The five points fill entries 0 to 9, so the end mark and its zero take the extra pair,
      // entries 10 and 11.
      points[2 * kPadOutlinePoints] = int16_t(screen::kPointListEnd);
      points[2 * kPadOutlinePoints + 1] = 0;
      shell::hide_cursor();
      screen::draw_polyline(points, colour, write_mode);
      shell::show_cursor();
      return;
    }
    case board::kTextPad:
      pad_glyph(pad, colour, write_mode);
      return;
    default:
      return;
  }
}

// Draws the first character of the pad's net name as the pad's picture. Position and sizes are
// handed on in board units, with no conversion here.
void pad_glyph(board::PadRecord pad, uint8_t colour, uint8_t write_mode) {
  const uint8_t character = pad.net_name()[0];
  // A first byte outside 32 to 126, such as a zero, draws nothing.
  if (character < kFirstPadGlyph || character > kLastPadGlyph) return;
  editing::draw_pad_glyph(character, editing::pad_glyph_code(pad.orientation(), pad.sides()),
                          pad.y(), pad.x(), pad.vertical_size(), pad.horizontal_size(), colour,
                          write_mode);
}

}  // namespace display
