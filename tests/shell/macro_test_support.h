#pragma once
// Small helpers of the macro tests: the buffer as text, and ink of one
// colour in a text cell.
#include <cstring>
#include <string>

#include "display/screen_services.h"
#include "shell/macros.h"

namespace macro_test {

inline void set_buffer(const std::string& text) {
  shell::MacroState& m = shell::macro_state();
  std::memcpy(m.buffer, text.data(), text.size());
  m.end = uint16_t(text.size());
}

inline std::string buffer_text() {
  const shell::MacroState& m = shell::macro_state();
  return std::string(reinterpret_cast<const char*>(m.buffer), m.end);
}

// Whether the text cell at `column`, `row` (negative rows from the bottom)
// has a pixel of `colour`.
inline bool cell_has_colour(int column, int row, uint8_t colour) {
  screen::select_full_screen();
  const int16_t left = screen::text_left(int16_t(column));
  const int16_t base = screen::text_base_line(int16_t(row));
  bool found = false;
  for (int16_t y = int16_t(base - 8); y <= base && !found; ++y)
    for (int16_t x = left; x < left + 8 && !found; ++x) found = screen::read_pixel(x, y) == colour;
  screen::select_board_area();
  return found;
}

}  // namespace macro_test
