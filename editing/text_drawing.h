#pragma once
// Board texts on the screen: the stroke-font layout (text_layout.h) turned
// into one-pixel screen lines in an item's colour and write mode (0 = or,
// 1 or 3 = exclusive-or, so that drawing twice erases). Reference points are
// laid out in board mils and then mapped to the screen; the glyph's grid
// units come from the character size in pixels (size / scale, then / 6 and
// / 4), as the font's steps are screen steps here.
#include <cstdint>

#include "editing/text_layout.h"

namespace editing {

// One glyph at screen pixel (y, x) with a size in pixels (the anchor mark
// is the "+" glyph 30 by 30 pixels).
void draw_glyph_on_screen(uint8_t character, uint8_t code, int16_t y, int16_t x,
                          int16_t height_pixels, int16_t width_pixels, uint8_t colour,
                          uint8_t write_mode);

// A whole text in board coordinates: every character's reference point goes
// through the board-to-screen mapping, its size is divided by the scale.
// The cursor is hidden while the text is drawn and shown again afterwards.
void draw_text_strokes(const TextPlacement& text, uint8_t colour, uint8_t write_mode);

// The pad glyph of a pad of type 6: the glyph of `character` (the first
// character of the pad's net name) centred on the pad, its height the pad's
// vertical and its width the pad's horizontal dimension (mils), glyph code
// from pad_glyph_code().
void draw_pad_glyph(uint8_t character, uint8_t code, int16_t centre_y, int16_t centre_x,
                    int16_t vertical, int16_t horizontal, uint8_t colour, uint8_t write_mode);

}  // namespace editing
