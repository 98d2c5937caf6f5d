#pragma once
// Screen services: the only way the editor draws. Each service turns into
// calls of the loaded display driver (display_driver.h). Coordinates are
// absolute screen pixels: whenever a clip rectangle is selected the driver's
// origin is put at its top-left corner, its window set to it and its divisor
// to 1. Point pairs and point lists are words in the order y, x.
//
// Colours of services 3, 5, 8, 9, 11, 12, 15 and 16 go through swap_grays()
// (the driver's colour map exchanges 7 and 8 again, so there 7 is light gray);
// services 4 and 14 pass the colour as it is. Write mode 1 or 3 draws with
// exclusive-or, 0 or 2 with or.
#include <cstdint>
#include <initializer_list>

namespace screen {

struct ClipRectangle {
  int16_t x_min, x_max, y_min, y_max;
};

// Board area inside the full screen: the top line above, the message lines below.
constexpr int16_t kBoardAreaTop = 12;
constexpr int16_t kBoardAreaBottomMargin = 30;
constexpr int kStringMaxChars = 80;

// The point list end marker (a y word of FFFF hex).
constexpr uint16_t kPointListEnd = 0xFFFF;

// The logo's size and colour.
constexpr int16_t kLogoWidth = 320;
constexpr int16_t kLogoHeight = 72;
constexpr uint8_t kLogoColour = 4;

// 7 and 8 exchanged, other colours unchanged.
constexpr uint8_t swap_grays(uint8_t colour) { return colour == 7 ? 8 : colour == 8 ? 7 : colour; }

// 0: driver initialise, full screen, divisor 1, colour 8, identification.
// Returns the driver's status byte (0 = graphics started).
uint8_t init_graphics();
// 1: back to the text mode found at initialisation.
void close_graphics();
// 2: colour 0..15 of a pixel, read plane by plane; 0 outside the clip rectangle.
uint8_t read_pixel(int16_t x, int16_t y);
// 3
void plot_point(int16_t x, int16_t y, uint8_t colour, uint8_t write_mode);
// 4: the clip rectangle cleared, then filled with `colour` unless it is 0.
void clear_area(uint8_t colour);
// 5: one character in the text grid; codes 128 and above show as a blank.
void draw_character(int16_t column, int16_t row, uint8_t character, uint8_t colour, uint8_t invert);
// 6, 7: the one saved area.
void save_area(int16_t x1, int16_t y1, int16_t x2, int16_t y2);
void restore_area();
// 8: `pair` is y1, x1, y2, x2.
void draw_line(const int16_t* pair, uint8_t colour, uint8_t write_mode);
// 9: segments from each point to the next; the list ends at a point whose y
// is FFFF hex, but the first segment is always drawn.
void draw_polyline(const int16_t* points, uint8_t colour, uint8_t write_mode);
// 10: 0 copies the clip rectangle to `destination`; 1 selects the full
// screen; any other value the board area.
void clip_control(uint16_t function, ClipRectangle* destination);
// 11: `width` pixels wide (an even width comes out one wider).
void draw_wide_line(const int16_t* pair, uint8_t colour, uint8_t write_mode, int16_t width);
// 12: outline only.
void draw_ellipse(int16_t centre_x, int16_t centre_y, int16_t x_radius, int16_t y_radius,
                  uint8_t colour, uint8_t write_mode);
// 13, 14
void clear_rectangle(int16_t y1, int16_t x1, int16_t y2, int16_t x2);
void fill_rectangle(int16_t y1, int16_t x1, int16_t y2, int16_t x2, uint8_t colour);
// 15: `text` ends with "$" (at most 80 characters); `half_row` moves the base
// line 5 pixels down.
void draw_string(const char* text, int16_t column, int16_t row, uint8_t colour, uint8_t invert,
                 uint8_t half_row);
// 16: dots every `spacing` pixels from the clip rectangle's top-left corner
// plus the offsets.
void draw_grid_dots(int16_t spacing, uint8_t colour, int16_t x_offset, int16_t y_offset);
// 17: the opening screen's picture, centred (logo.cpp).
void draw_logo();

// Convenience forms of service 10.
void select_full_screen();
void select_board_area();
ClipRectangle clip_rectangle();

// Left edge and base line of text column `column`, row `row` (negative rows
// count from the bottom of the full screen).
int16_t text_left(int16_t column);
int16_t text_base_line(int16_t row);
// Top-left corner of the logo on the current screen.
int16_t logo_left();
int16_t logo_top();

// The numbered dispatcher: `args` are the service's numeric arguments in the
// order of its typed form, `data` its one input pointer (point pair, point
// list or text), `destination` the four words service 10 function 0 fills
// (x min, x max, y min, y max). Returns the pixel colour for service 2, the
// driver status for service 0, else 0.
uint16_t screen_service(uint16_t number, std::initializer_list<int16_t> args,
                        const void* data = nullptr, int16_t* destination = nullptr);

}  // namespace screen
