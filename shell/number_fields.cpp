#include "shell/number_fields.h"

namespace shell {
namespace {

// One place of a field: its place value, or 0 for a fixed character such
// as the decimal point, and whether a leading zero there is blanked.
struct Place {
  uint16_t value;
  bool blanked;
};

constexpr Place kPoint{0, false};

// Writes `value` through the places. A blanked place shows a blank for a 0
// digit when it is the first place or the character before it is already a
// blank, so only leading zeros disappear.
template <int N>
void write_places(char* text, int at, uint32_t value, const Place (&places)[N]) {
  char* out = text + at;
  for (int i = 0; i < N; ++i) {
    const Place& place = places[i];
    if (place.value == 0) {
      out[i] = '.';
      continue;
    }
    const uint32_t digit = value / place.value;
    value %= place.value;
    const bool leading = i == 0 || out[i - 1] == ' ';
    out[i] = (digit == 0 && place.blanked && leading) ? ' ' : char('0' + digit);
  }
}

}  // namespace

void format_inch_field(char* text, int at, uint16_t mils) {
  static constexpr Place places[] = {{10000, true}, {1000, false}, kPoint,
                                     {100, false},  {10, false},   {1, false}};
  write_places(text, at, mils, places);
}

void format_mm_field(char* text, int at, uint16_t mils) {
  static constexpr Place places[] = {{10000, true}, {1000, true}, {100, true},
                                     {10, false},   kPoint,       {1, false}};
  write_places(text, at, uint32_t(mils) * 2540u / 10000u, places);
}

void format_grid_mm_field(char* text, int at, uint16_t mils) {
  static constexpr Place places[] = {{10000, true}, {1000, true}, {100, true},
                                     kPoint,        {10, false},  {1, false}};
  write_places(text, at, uint32_t(mils) * 25400u / 10000u, places);
}

void format_count_field(char* text, int at, uint16_t value) {
  static constexpr Place places[] = {
      {10000, true}, {1000, true}, {100, true}, {10, true}, {1, false}};
  write_places(text, at, value, places);
}

void format_small_number(char* text, int at, uint16_t value) {
  static constexpr Place places[] = {{100, true}, {10, true}, {1, false}};
  write_places(text, at, value, places);
}

void format_two_digits(char* text, int at, uint16_t value) {
  static constexpr Place places[] = {{10, true}, {1, false}};
  write_places(text, at, value % 100u, places);
}

}  // namespace shell
