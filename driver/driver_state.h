#pragma once
// The display driver's own data: window, origin, divisor, current position,
// colour and draw function, and what it keeps between calls.
#include <cstdint>

#include "platform/far.h"

namespace grdrva {

constexpr int16_t kScreenMaxX = 639;
constexpr int16_t kScreenMaxY = 349;

// Graphics-controller function-select values of the data rotate register.
constexpr uint8_t kFunctionAnd = 0x08;
constexpr uint8_t kFunctionOr = 0x10;
constexpr uint8_t kFunctionXor = 0x18;

struct Point {
  int16_t x = 0;
  int16_t y = 0;
};

// Inclusive rectangle; set_window keeps x1 <= x2 and y1 <= y2.
struct Rect {
  int16_t x1 = 0;
  int16_t y1 = 0;
  int16_t x2 = kScreenMaxX;
  int16_t y2 = kScreenMaxY;
};

// A box in screen pixels, wider than 16 bits so that mapped coordinates of
// far-away points never wrap.
struct Box {
  int32_t x1, y1, x2, y2;
  bool contains(int32_t x, int32_t y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
  bool empty() const { return x1 > x2 || y1 > y2; }
};

struct SavedArea {
  uint16_t screen_offset = 0;  // first byte of the rectangle on the visible page
  uint16_t width_bytes = 0;
  uint16_t height_rows = 0;
  bool saved = false;
};

// What push state keeps and pop state puts back.
struct KeptState {
  uint8_t logical_colour = 0;
  int16_t divisor = 1;
  Point position;
  Rect window;
  Point origin;
  bool valid = false;
};

struct TextCursor {
  bool shown = false;
  uint16_t screen_offset = 0;  // top byte of the block
  uint8_t rows = 0;
};

struct DriverState {
  Rect window;
  Point origin;
  int16_t divisor = 1;
  Point position;
  uint8_t logical_colour = 15;
  uint8_t hardware_colour = 15;
  uint8_t draw_function = kFunctionOr;
  bool single_colour = false;
  SavedArea saved_area;
  KeptState kept;
  TextCursor text_cursor;
  uint16_t tick_counter = 0;

  bool initialised = false;
  uint8_t previous_mode = 0;
  uint8_t previous_page = 0;
  dos::FarPtr previous_tick_vector;
  dos::FarPtr tick_entry;  // our timer-tick routine

  uint16_t work_segment = 0;  // 16 KB work buffer, also the screen-dump buffer
  // Divisor lookup table: quotient of every relative coordinate below
  // table_entries by table_divisor, one word each, in a block of its own.
  uint16_t table_segment = 0;
  uint16_t table_entries = 0;
  int16_t table_divisor = 0;

  Box clip;  // the window as it lands on the screen, cut to the screen
  // Divisor 1 and the window whole on the screen: the clip box is the
  // window moved by the origin, so a point inside the window lands inside it.
  bool clip_is_window = false;
};

DriverState& state();
// Fresh state, as after loading.
void reset_state();

// Logical colour -> hardware colour: 7 and 8 trade places; in single-colour
// mode every colour but 0 draws on all planes.
uint8_t hardware_colour_for(uint8_t logical);
void set_logical_colour(uint8_t logical);

// Setters that keep the screen clip box in step.
void set_window(int16_t x1, int16_t y1, int16_t x2, int16_t y2);
void set_origin(int16_t x, int16_t y);
void set_divisor(int16_t divisor);

// Fills the lookup table for the current divisor (when a table exists).
void build_divisor_table();
// A relative user coordinate divided by the divisor, rounding toward minus
// infinity so that points left of the window stay left of it.
int32_t scale(int32_t relative);
// User coordinates to screen pixels; at divisor 1 (the usual case) a move.
inline int32_t screen_x(int32_t user_x) {
  const DriverState& s = state();
  const int32_t relative = user_x - s.window.x1;
  return s.origin.x + (s.divisor == 1 ? relative : scale(relative));
}
inline int32_t screen_y(int32_t user_y) {
  const DriverState& s = state();
  const int32_t relative = user_y - s.window.y1;
  return s.origin.y + (s.divisor == 1 ? relative : scale(relative));
}

}  // namespace grdrva
