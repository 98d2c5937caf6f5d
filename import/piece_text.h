#pragma once
// Reading numbers out of a piece of an import file, as both readers of the
// plain formats do: a number is the run of digits "0" to "9", unsigned,
// modulo 65,536; no digit gives 0.
#include <cstdint>

namespace file_import {

inline bool is_digit(uint8_t c) { return c >= '0' && c <= '9'; }

// The digits from `*pos` on (stopping at `end`); `*pos` ends past them.
inline uint16_t read_digits(const uint8_t* text, uint32_t* pos, uint32_t end) {
  uint16_t value = 0;
  while (*pos < end && is_digit(text[*pos])) {
    value = uint16_t(value * 10 + (text[*pos] - '0'));
    ++*pos;
  }
  return value;
}

}  // namespace file_import
