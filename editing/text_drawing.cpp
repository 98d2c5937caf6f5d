/*
 * Turns laid-out texts and pad names into screen lines by passing the steps of each stroke glyph
 * to a line-drawing callback. Positions go through the board-to-screen mapping and sizes are
 * divided by the cursor view's scale, both as they stand at the time of the call. Whole texts and
 * pad glyphs hide the cursor around the drawing, while a single glyph leaves that to its caller.
 */
#include "editing/text_drawing.h"

#include "display/screen_services.h"
#include "shell/cursor_view.h"

namespace editing {
namespace {

struct LinePen {
  uint8_t colour, write_mode;
};

void draw_step(void* context, const GlyphStep& step) {
  // A pen-up step needs no action here, since walk_glyph itself carries the pen on to the step's
  // end.
  if (!step.draws) return;
  const LinePen& pen = *static_cast<const LinePen*>(context);
  const int16_t pair[4] = {step.y1, step.x1, step.y2, step.x2};
  screen::draw_line(pair, pen.colour, pen.write_mode);
}

// The division truncates: 100 mils at scale 8 give 12 pixels and a grid unit of 12 / 6 = 2. A
// height under 6 pixels gives unit 0, which flattens the glyph.
int16_t in_pixels(int16_t mils) { return int16_t(mils / int16_t(shell::cursor_view().scale)); }

}  // namespace

void draw_glyph_on_screen(uint8_t character, uint8_t code, int16_t y, int16_t x,
                          int16_t height_pixels, int16_t width_pixels, uint8_t colour,
                          uint8_t write_mode) {
  LinePen pen{colour, write_mode};
  walk_glyph(character, code, y, x, height_pixels, width_pixels, draw_step, &pen);
}

void draw_text_strokes(const TextPlacement& text, uint8_t colour, uint8_t write_mode) {
  CharacterPlace places[kMaxLaidOutCharacters];
  const int n = lay_out_text(text, places);
  const int16_t height = in_pixels(text.height);
  const int16_t width = in_pixels(text.width);
  shell::hide_cursor();
  for (int i = 0; i < n; ++i) {
    int16_t y, x;
    shell::board_to_screen(places[i].y, places[i].x, &y, &x);
    draw_glyph_on_screen(places[i].character, places[i].glyph_code, y, x, height, width, colour,
                         write_mode);
  }
  shell::show_cursor();
}

void draw_pad_glyph(uint8_t character, uint8_t code, int16_t centre_y, int16_t centre_x,
                    int16_t vertical, int16_t horizontal, uint8_t colour, uint8_t write_mode) {
  int16_t y, x;
  shell::board_to_screen(centre_y, centre_x, &y, &x);
  shell::hide_cursor();
  draw_glyph_on_screen(character, code, y, x, in_pixels(vertical), in_pixels(horizontal), colour,
                       write_mode);
  shell::show_cursor();
}

}  // namespace editing
