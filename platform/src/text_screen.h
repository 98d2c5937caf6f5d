#pragma once
// The 80 x 25 text screen of video mode 3: character and attribute cells and
// the teletype cursor.
#include <cstdint>

namespace text_screen {

constexpr int kColumns = 80;
constexpr int kRows = 25;
constexpr uint8_t kNormalAttribute = 0x07;  // light grey on black

struct Cell {
  uint8_t character = ' ';
  uint8_t attribute = kNormalAttribute;
};

// Blanks every cell and homes the cursor.
void clear();
void set_cursor(uint8_t row, uint8_t column);
void get_cursor(uint8_t* row, uint8_t* column);
// Teletype: carriage return, line feed, backspace and bell are controls; any
// other byte is written at the cursor, which moves on, wrapping at the end of
// a line. The screen scrolls up one line below the last row.
void teletype(uint8_t ch);
const Cell& cell(int row, int column);
// True once after anything on the text screen changed.
bool take_changed();

// Colour numbers 0..15 of the 640 x 350 picture of what is visible now: the
// EGA page in graphics mode, the text cells drawn with the ROM font in text
// mode. `colours` holds 640 x 350 bytes, row by row.
void render_visible_screen(uint8_t* colours);
// The same picture in the standard palette as 0xFFRRGGBB, what the window shows.
void render_visible_frame(uint32_t* argb);

}  // namespace text_screen
