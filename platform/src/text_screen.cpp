/*
 * Keeps one grid of 80 x 25 character cells with a cursor, fills it teletype fashion and turns it
 * into a 640 x 350 picture. Output that alters cells sets a changed flag, which take_changed hands
 * over and clears, so one poller should own it. Rendering yields colour numbers from the cells, or
 * from the EGA page in graphics mode, and the frame version maps them to ARGB.
 */
#include "text_screen.h"

#include <cstring>

#include "internal.h"
#include "platform/bios.h"
#include "platform/ega.h"
#include "rom_font.h"

namespace text_screen {
namespace {

struct Screen {
  Cell cells[kRows][kColumns];
  uint8_t row = 0;
  uint8_t column = 0;
  bool changed = true;
};

Screen& screen() {
  static Screen s;
  return s;
}

// The rows overlap, hence memmove. Callers set the changed flag.
void scroll_up() {
  Screen& s = screen();
  std::memmove(&s.cells[0][0], &s.cells[1][0], sizeof(Cell) * kColumns * (kRows - 1));
  for (Cell& c : s.cells[kRows - 1]) c = Cell{};
}

void line_feed() {
  Screen& s = screen();
  if (s.row + 1 < kRows) {
    ++s.row;
  } else {
    scroll_up();
  }
}

}  // namespace

void clear() {
  Screen& s = screen();
  for (auto& line : s.cells)
    for (Cell& c : line) c = Cell{};
  s.row = 0;
  s.column = 0;
  s.changed = true;
}

void set_cursor(uint8_t row, uint8_t column) {
  Screen& s = screen();
  // Clamped, so teletype can index cells unchecked: row 30 becomes 24.
  s.row = row < kRows ? row : kRows - 1;
  s.column = column < kColumns ? column : kColumns - 1;
}

void get_cursor(uint8_t* row, uint8_t* column) {
  *row = screen().row;
  *column = screen().column;
}

void teletype(uint8_t ch) {
  Screen& s = screen();
  switch (ch) {
    case '\r':
      s.column = 0;
      return;
    case '\n':
      line_feed();
      s.changed = true;
      return;
    case '\b':
      if (s.column > 0) --s.column;
      return;
    case 7:  // bell: nothing to show
      return;
    default:
      break;
  }
  // The attribute already in the cell stays.
  s.cells[s.row][s.column].character = ch;
  s.changed = true;
  // Wraps at once: a character written at row 24, column 79 scrolls the screen immediately.
  if (++s.column == kColumns) {
    s.column = 0;
    line_feed();
  }
}

const Cell& cell(int row, int column) { return screen().cells[row][column]; }

bool take_changed() {
  const bool changed = screen().changed;
  screen().changed = false;
  return changed;
}

void render_visible_screen(uint8_t* colours) {
  if (bios::detail::video_mode() == bios::kEgaMode) {
    std::memcpy(colours, ega::page_colours(), size_t(ega::kWidth) * ega::kHeight);
    return;
  }
  // Text mode: 80 x 25 cells of 8 x 14 pixels fill the 640 x 350 screen.
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      const Cell& c = cell(row, column);
      const uint8_t* glyph = rom_font::glyph(c.character);
      const uint8_t fg = c.attribute & 0x0F;
      // Bit 7 is dropped; attribute 0x07 gives foreground 7, background 0.
      const uint8_t bg = (c.attribute >> 4) & 0x07;
      for (int gy = 0; gy < rom_font::kHeight; ++gy) {
        // Row 1, column 3, gy 2 starts at 16 * 640 + 24 = 10264.
        uint8_t* out = colours + (row * rom_font::kHeight + gy) * ega::kWidth + column * 8;
        for (int gx = 0; gx < rom_font::kWidth; ++gx)
          out[gx] = (glyph[gy] & (0x80 >> gx)) ? fg : bg;
      }
    }
  }
}

void render_visible_frame(uint32_t* argb) {
  constexpr size_t kPixels = size_t(ega::kWidth) * ega::kHeight;
  // Static keeps 224,000 bytes off the stack; each text-mode call overwrites them.
  static uint8_t text_colours[kPixels];
  const uint8_t* colours = text_colours;
  if (bios::detail::video_mode() == bios::kEgaMode)
    colours = ega::page_colours();
  else
    render_visible_screen(text_colours);
  uint32_t palette[16];
  for (uint8_t c = 0; c < 16; ++c) palette[c] = 0xFF000000u | ega::palette_rgb(c);
  for (size_t i = 0; i < kPixels; ++i) argb[i] = palette[colours[i] & 15];
}

}  // namespace text_screen
