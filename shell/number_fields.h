#pragma once
// Fixed-width number fields. Each writes ASCII digits in place into a text
// that already holds its template, from character `at` on. Leading zeros of
// the places marked as blanked become blanks.
#include <cstdint>

namespace shell {

// "00.000": mils as inches.
void format_inch_field(char* text, int at, uint16_t mils);
// "0000.0": mils as millimetres (tenths, truncated).
void format_mm_field(char* text, int at, uint16_t mils);
// "000.00": mils as millimetres (hundredths, truncated); used for the grid.
void format_grid_mm_field(char* text, int at, uint16_t mils);
// "00000": a count, leading zeros blanked except the last digit.
void format_count_field(char* text, int at, uint16_t value);
// "000": hundreds and tens blanked.
void format_small_number(char* text, int at, uint16_t value);
// "00": tens blanked; the value is below 100.
void format_two_digits(char* text, int at, uint16_t value);

}  // namespace shell
