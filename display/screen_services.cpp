/*
 * Turns editor coordinates and colours into calls of the display driver. The module state is the
 * current clip rectangle and the last screen column and row; both select functions reread the
 * screen size, rebuild the rectangle and hand it to the driver, so the driver's window and the
 * copy kept here agree. Drawing functions set mode and colour as they need, then pass coordinates
 * as words, while pixel reading goes straight to the EGA planes. Initialisation has to come first,
 * because it starts the driver and selects the first rectangle. Text and area saving switch to the
 * full screen and leave the board area selected.
 */
#include "display/screen_services.h"

#include "display/display_driver.h"
#include "platform/dos.h"
#include "platform/ega.h"
#include "platform/ports.h"

namespace screen {
namespace {

using display::call_driver;

// The current clip rectangle and the full screen's last pixel column and row
// as the driver reported them.
ClipRectangle g_clip{0, ega::kWidth - 1, 0, ega::kHeight - 1};
int16_t g_x_max = ega::kWidth - 1;
int16_t g_y_max = ega::kHeight - 1;

// EGA graphics controller: index register, data register, read map select.
constexpr uint16_t kGraphicsIndexPort = 0x3CE;
constexpr uint16_t kGraphicsDataPort = 0x3CF;
constexpr uint8_t kReadMapSelect = 4;

// Driver arguments are unsigned words, so a negative coordinate travels as its two's complement:
// -1 becomes FFFF hex.
uint16_t w(int16_t v) { return uint16_t(v); }

void read_screen_size() {
  const dos::FarPtr x_max = display::scratch(display::kXMaxOffset);
  const dos::FarPtr y_max = display::scratch(display::kYMaxOffset);
  call_driver(display::kDriverGetSize, {x_max.segment, x_max.offset, y_max.segment, y_max.offset});
  // Both words are read from one 4-byte block, so kYMaxOffset has to lie two bytes after
  // kXMaxOffset. Without the block the previous limits stay in force.
  if (const uint8_t* p = display::scratch_bytes(display::kXMaxOffset, 4)) {
    g_x_max = int16_t(dos::peek16(p));
    g_y_max = int16_t(dos::peek16(p + 2));
  }
}

// Puts the driver's origin at the clip rectangle's top-left corner, its window
// on the rectangle and its divisor at 1.
void apply_clip() {
  // Grid dots depend on this origin: draw_grid_dots passes its offsets without adding the corner
  // of the rectangle.
  call_driver(display::kDriverSetOrigin, {w(g_clip.x_min), w(g_clip.y_min)});
  call_driver(display::kDriverSetWindow,
              {w(g_clip.x_min), w(g_clip.y_min), w(g_clip.x_max), w(g_clip.y_max)});
  call_driver(display::kDriverSetDivisor, {1});
}

void set_write_mode(uint8_t write_mode) {
  display::set_driver_mode((write_mode & 1) ? display::kDriverXorMode : display::kDriverOrMode);
}

void set_colour(uint8_t colour) { display::set_driver_colour(colour); }

void line(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  display::draw_call(display::kDriverLine, w(x1), w(y1), w(x2), w(y2));
}

// Stores `count` characters as the driver's counted string, codes 128 and
// above as blanks; returns its far address.
dos::FarPtr counted_string(const char* text, int count) {
  // The first byte holds the length and no terminator follows. The block has room for kStringChars
  // characters, so `count` must not exceed that; callers pass 1 or at most kStringMaxChars.
  uint8_t* s = display::scratch_bytes(display::kStringOffset, 1 + display::kStringChars);
  if (s == nullptr) return {};
  s[0] = uint8_t(count);
  for (int i = 0; i < count; ++i) {
    const uint8_t c = uint8_t(text[i]);
    s[1 + i] = c >= 128 ? ' ' : c;
  }
  return display::scratch(display::kStringOffset);
}

// Text of `count` characters at `x`, base line `y`: the box from x_left to
// x_right and y-8..y is cleared and the text drawn, or only inverted.
void text_box(const char* text, int count, int16_t x, int16_t y, int16_t x_left, int16_t x_right,
              int16_t x_right_inverted, uint8_t colour, uint8_t invert) {
  // Inverting works on what is already on the screen: neither the text nor the colour is used, and
  // a second call with the same box restores the picture.
  if (invert != 0) {
    call_driver(display::kDriverInvertRectangle,
                {w(x_left), w(int16_t(y - 8)), w(x_right_inverted), w(y)});
    return;
  }
  call_driver(display::kDriverClearRectangle, {w(x_left), w(int16_t(y - 8)), w(x_right), w(y)});
  set_colour(swap_grays(colour));
  const dos::FarPtr s = counted_string(text, count);
  call_driver(display::kDriverTextAt, {s.segment, s.offset, w(x), w(y)});
}

}  // namespace

void select_full_screen() {
  read_screen_size();
  // Needs the size just read, as the rectangle is built from g_x_max and g_y_max.
  g_clip = ClipRectangle{0, g_x_max, 0, g_y_max};
  apply_clip();
}

void select_board_area() {
  read_screen_size();
  // With a last row of 349 the board area covers rows 12 to 319.
  g_clip = ClipRectangle{0, g_x_max, kBoardAreaTop, int16_t(g_y_max - kBoardAreaBottomMargin)};
  apply_clip();
}

// Returns a copy, which does not follow later selections.
ClipRectangle clip_rectangle() { return g_clip; }

int16_t text_left(int16_t column) { return int16_t(8 * column); }

int16_t text_base_line(int16_t row) {
  if (row >= 0) return int16_t(10 * row + 8);
  // Rows are 10 pixels apart in both directions. With a last row of 349, row -1 has its base line
  // at 349 - 18 + 10 = 341 and row -2 at 331; row 0 has it at 8. The result depends on the last
  // size read, so text drawing selects the full screen first.
  return int16_t(g_y_max - (10 * -row + 8) + 10);
}

// Rounded down to a multiple of 8, so the logo starts on a byte boundary of the screen row: a last
// column of 649 gives 165, which becomes 160.
int16_t logo_left() { return int16_t(((g_x_max - (kLogoWidth - 1)) / 2) & ~7); }
int16_t logo_top() { return int16_t((g_y_max - (kLogoHeight - 1)) / 2); }

uint8_t init_graphics() {
  const dos::FarPtr status = display::scratch(display::kStatusOffset);
  const dos::FarPtr work = display::scratch(display::kWorkSegmentOffset);
  // Cleared before the driver starts, so that a status left from earlier is not taken for the new
  // one.
  if (uint8_t* p = display::scratch_bytes(display::kStatusOffset)) *p = 0;
  call_driver(display::kDriverInitialise,
              {status.segment, status.offset, 1, work.segment, work.offset});
  select_full_screen();
  call_driver(display::kDriverSetDivisor, {1});
  set_colour(8);
  call_driver(display::kDriverIdentify, {});
  const uint8_t* p = display::scratch_bytes(display::kStatusOffset);
  // FF hex reports failure when the status byte cannot be reached, since 0 would mean success.
  return p ? *p : 0xFF;
}

void close_graphics() { call_driver(display::kDriverClose, {}); }

uint8_t read_pixel(int16_t x, int16_t y) {
  display::send_driver_calls();  // the screen as the gathered calls leave it
  if (x < g_clip.x_min || x > g_clip.x_max || y < g_clip.y_min || y > g_clip.y_max) return 0;
  // The clip rectangle follows the size the driver reports, so the EGA limits are tested as well
  // before an offset into display memory is formed.
  if (x < 0 || x >= ega::kWidth || y < 0 || y >= ega::kHeight) return 0;
  const uint16_t offset = uint16_t(y * ega::kBytesPerRow + x / 8);
  // Bit 7 is the leftmost pixel: x = 10 lies in the second byte of its row, with mask 20 hex.
  const uint8_t mask = uint8_t(0x80 >> (x % 8));
  uint8_t colour = 0;
  for (uint8_t plane = 0; plane < 4; ++plane) {
    port::out8(kGraphicsIndexPort, kReadMapSelect);
    port::out8(kGraphicsDataPort, plane);
    // Each plane supplies one bit of the colour; a pixel set in planes 0 and 2 gives 5.
    if (ega::read(offset) & mask) colour = uint8_t(colour | (1 << plane));
  }
  // Leaves plane 0 selected for reading, whatever was selected before.
  port::out8(kGraphicsIndexPort, kReadMapSelect);
  port::out8(kGraphicsDataPort, 0);
  return colour;
}

void plot_point(int16_t x, int16_t y, uint8_t colour, uint8_t write_mode) {
  set_write_mode(write_mode);
  set_colour(swap_grays(colour));
  // A line whose ends coincide draws the single pixel.
  line(x, y, x, y);
}

void clear_area(uint8_t colour) {
  call_driver(display::kDriverClearRectangle,
              {w(g_clip.x_min), w(g_clip.y_min), w(g_clip.x_max), w(g_clip.y_max)});
  if (colour == 0) return;
  set_colour(colour);
  call_driver(display::kDriverFillRectangle,
              {w(g_clip.x_min), w(g_clip.y_min), w(g_clip.x_max), w(g_clip.y_max)});
}

void draw_character(int16_t column, int16_t row, uint8_t character, uint8_t colour,
                    uint8_t invert) {
  select_full_screen();
  const int16_t x = text_left(column);
  const int16_t y = text_base_line(row);
  const char text[1] = {char(character)};
  // The inverted box stops at x + 7, one column short of the cleared one, so neighbouring
  // characters do not invert a shared pixel column: column 0 covers 0 to 7 and column 1 starts at
  // 8.
  text_box(text, 1, x, y, x, int16_t(x + 8), int16_t(x + 7), colour, invert);
  select_board_area();
}

void save_area(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  select_full_screen();
  // The full screen is selected first so that the area may reach outside the board area, as a box
  // over the message lines does.
  call_driver(display::kDriverSaveArea, {w(x1), w(y1), w(x2), w(y2)});
  select_board_area();
}

void restore_area() {
  call_driver(display::kDriverRestoreArea, {});
  select_board_area();
}

void draw_line(const int16_t* pair, uint8_t colour, uint8_t write_mode) {
  set_write_mode(write_mode);
  set_colour(swap_grays(colour));
  // Pairs hold y before x, while the driver takes x first.
  line(pair[1], pair[0], pair[3], pair[2]);
}

void draw_polyline(const int16_t* points, uint8_t colour, uint8_t write_mode) {
  set_write_mode(write_mode);
  set_colour(swap_grays(colour));
  // Every joint is drawn once: each segment but the last leaves out its end
  // pixel, which the next one starts with, and the last one leaves it out
  // too when it closes the figure on its first point. With exclusive-or a
  // joint drawn twice would vanish; with or-drawing the pixels are the same.
  int last = 1;
  while (uint16_t(points[2 * (last + 1)]) != kPointListEnd) ++last;
  for (int i = 1; i <= last; ++i) {
    const int16_t* from = points + 2 * (i - 1);
    const int16_t* to = points + 2 * i;
    const bool closes = to[0] == points[0] && to[1] == points[1];
    // For A, B, C, A all three segments are open, and the pixel at A comes from the first. The
    // test last > 1 keeps the end pixel of a two-point list whose points coincide, which would
    // otherwise lose its dot.
    const bool open_end = i < last || (closes && last > 1);
    display::draw_call(open_end ? display::kDriverOpenLine : display::kDriverLine, w(from[1]),
                       w(from[0]), w(to[1]), w(to[0]));
  }
}

void clip_control(uint16_t function, ClipRectangle* destination) {
  if (function == 0) {
    if (destination) *destination = g_clip;
  } else if (function == 1) {
    select_full_screen();
  } else {
    select_board_area();
  }
}

void draw_wide_line(const int16_t* pair, uint8_t colour, uint8_t write_mode, int16_t width) {
  set_write_mode(write_mode);
  set_colour(swap_grays(colour));
  display::draw_call(display::kDriverThickLine, w(pair[1]), w(pair[0]), w(pair[3]), w(pair[2]),
                     w(width), uint16_t(2));
}

void draw_ellipse(int16_t centre_x, int16_t centre_y, int16_t x_radius, int16_t y_radius,
                  uint8_t colour, uint8_t write_mode) {
  set_write_mode(write_mode);
  set_colour(swap_grays(colour));
  display::draw_call(display::kDriverEllipse, w(centre_x), w(centre_y), w(x_radius), w(y_radius),
                     uint16_t(0));
}

void clear_rectangle(int16_t y1, int16_t x1, int16_t y2, int16_t x2) {
  call_driver(display::kDriverClearRectangle, {w(x1), w(y1), w(x2), w(y2)});
}

void fill_rectangle(int16_t y1, int16_t x1, int16_t y2, int16_t x2, uint8_t colour) {
  set_colour(colour);
  call_driver(display::kDriverFillRectangle, {w(x1), w(y1), w(x2), w(y2)});
}

void draw_string(const char* text, int16_t column, int16_t row, uint8_t colour, uint8_t invert,
                 uint8_t half_row) {
  int n = 0;
  while (n < kStringMaxChars && text[n] != '$') ++n;
  select_full_screen();
  const int16_t x = text_left(column);
  int16_t y = text_base_line(row);
  if (half_row != 0) y = int16_t(y + 5);
  // Three characters at column 2 start at x = 16 and get a box from 15 to 41. An empty text still
  // clears or inverts the narrow box from x - 1 to x + 1.
  const int16_t right = int16_t(x + 8 * n + 1);
  text_box(text, n, x, y, int16_t(x - 1), right, right, colour, invert);
  select_board_area();
}

void draw_grid_dots(int16_t spacing, uint8_t colour, int16_t x_offset, int16_t y_offset) {
  // No write mode is set here, so the one chosen by an earlier call stays selected.
  set_colour(swap_grays(colour));
  call_driver(display::kDriverGridDots, {w(spacing), w(x_offset), w(y_offset)});
}

uint16_t screen_service(uint16_t number, std::initializer_list<int16_t> args, const void* data,
                        int16_t* destination) {
  // Arguments left out count as 0 and those past the eighth are dropped.
  int16_t a[8] = {};
  int n = 0;
  for (int16_t v : args) {
    if (n < 8) a[n++] = v;
  }
  // Colours, write modes and flags use the low byte only, so 256 acts as 0.
  auto b = [&](int i) { return uint8_t(a[i]); };
  const int16_t* words = static_cast<const int16_t*>(data);
  switch (number) {
    case 0:
      return init_graphics();
    case 1:
      close_graphics();
      break;
    case 2:
      return read_pixel(a[0], a[1]);
    case 3:
      plot_point(a[0], a[1], b(2), b(3));
      break;
    case 4:
      clear_area(b(0));
      break;
    case 5:
      draw_character(a[0], a[1], b(2), b(3), b(4));
      break;
    case 6:
      save_area(a[0], a[1], a[2], a[3]);
      break;
    case 7:
      restore_area();
      break;
    case 8:
      // Services that need input data do nothing when the pointer is null, and still return 0.
      if (words) draw_line(words, b(0), b(1));
      break;
    case 9:
      if (words) draw_polyline(words, b(0), b(1));
      break;
    case 10:
      // Function 0 is handled here because the caller supplies four plain words instead of a
      // ClipRectangle; the other functions need no destination.
      if (a[0] == 0) {
        if (destination) {
          destination[0] = g_clip.x_min;
          destination[1] = g_clip.x_max;
          destination[2] = g_clip.y_min;
          destination[3] = g_clip.y_max;
        }
      } else {
        clip_control(uint16_t(a[0]), nullptr);
      }
      break;
    case 11:
      if (words) draw_wide_line(words, b(0), b(1), a[2]);
      break;
    case 12:
      draw_ellipse(a[0], a[1], a[2], a[3], b(4), b(5));
      break;
    case 13:
      clear_rectangle(a[0], a[1], a[2], a[3]);
      break;
    case 14:
      fill_rectangle(a[0], a[1], a[2], a[3], b(4));
      break;
    case 15:
      if (data) draw_string(static_cast<const char*>(data), a[0], a[1], b(2), b(3), b(4));
      break;
    case 16:
      draw_grid_dots(a[0], b(1), a[2], a[3]);
      break;
    case 17:
      draw_logo();
      break;
    // An unknown number draws nothing and returns 0, just like a drawing service that succeeded.
    default:
      break;
  }
  return 0;
}

}  // namespace screen
