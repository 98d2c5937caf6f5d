/*
 * Derives the next pad name and keeps a pad's fields consistent with each other when a type, sides
 * or a size is chosen. The pad functions take PadRecord by value but write through it to the
 * record it refers to, so the caller's pad changes. The two entry functions only bring a typed
 * number into range and touch no pad.
 */
#include "library/pad_template.h"

#include <algorithm>

namespace library {
namespace {

bool is_digit(uint8_t c) { return c >= '0' && c <= '9'; }

}  // namespace

bool advance_pad_name(uint8_t* name) {
  constexpr int n = board::kPadNameChars;
  int first = 0;
  while (first < n && !is_digit(name[first])) ++first;
  if (first == n) return false;
  int after = first;
  // Leading zeros are lost: "A001" is read as 1 and comes back as "A2" with two blanks.
  uint32_t number = 0;
  while (after < n && is_digit(name[after])) number = number * 10 + uint32_t(name[after++] - '0');
  ++number;
  char digits[8];
  int count = 0;
  for (uint32_t v = number; v != 0; v /= 10) digits[count++] = char('0' + v % 10);
  int suffix_end = n;
  while (suffix_end > after && name[suffix_end - 1] == ' ') --suffix_end;
  const int length = first + count + (suffix_end - after);
  if (length > n) return false;
  // Built apart from name, because a number that gains a digit shifts the suffix right over
  // characters still to be read.
  uint8_t rebuilt[board::kPadNameChars];
  int at = 0;
  for (int i = 0; i < first; ++i) rebuilt[at++] = name[i];
  for (int i = count - 1; i >= 0; --i) rebuilt[at++] = uint8_t(digits[i]);
  for (int i = after; i < suffix_end; ++i) rebuilt[at++] = name[i];
  while (at < n) rebuilt[at++] = ' ';
  std::copy(rebuilt, rebuilt + n, name);
  return true;
}

void choose_pad_type(board::PadRecord pad, uint8_t type) {
  pad.set_type(type);
  switch (type) {
    case board::kCirclePad:
    case board::kRectanglePad:
      pad.set_size(pad.vertical_size(), pad.vertical_size());
      break;
    case board::kSmdPad:
    case board::kConnectorPad:
      // Only the masked sides bits change; the other bits of the byte are carried over.
      if (pad.sides() == board::kBothSidesPad)
        pad.set_sides_byte(
            uint8_t((pad.sides_byte() & ~board::kPadSidesMask) | board::kComponentPad));
      break;
    default:
      break;
  }
}

bool choose_pad_sides(board::PadRecord pad, uint8_t sides) {
  const uint8_t type = pad.type();
  if (sides == board::kBothSidesPad &&
      (type == board::kSmdPad || type == board::kConnectorPad || type == board::kTextPad))
    return false;
  pad.set_sides_byte(sides);
  return true;
}

int16_t pad_size_from_entry(uint16_t value) {
  return int16_t(std::max<uint16_t>(value, uint16_t(kSmallestPadSize)));
}

uint8_t drill_from_entry(uint16_t value) {
  // Clamped while still 16 bits wide: 300 gives 255, where narrowing first would give 44.
  return uint8_t(std::clamp<uint16_t>(value, kSmallestDrill, kLargestDrill));
}

void finish_pad_size_entry(board::PadRecord pad) {
  if (pad.type() == board::kCirclePad) pad.set_size(pad.vertical_size(), pad.vertical_size());
}

}  // namespace library
