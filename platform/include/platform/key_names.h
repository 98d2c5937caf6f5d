#pragma once
// Names of the PC keyboard's keys as macros and key scripts write them, and
// the key codes of printable characters.
#include <cstdint>
#include <string_view>

namespace keys {

// One entry per scan code 0..142: the scan code, the character byte of the
// key code that playback produces, and the name in braces ("{}" when the key
// has no name).
struct KeyName {
  uint8_t scan;
  uint8_t character;
  const char* name;
};
constexpr int kKeyNameCount = 143;
extern const KeyName kKeyNameTable[kKeyNameCount];

// Key code (scan code << 8 | character) of a braced name such as "{F1}";
// 0 when the table has no such name.
uint16_t code_for_name(std::string_view braced_name);
// Key code the PC keyboard gives for a character 32..126 (and 8, 9, 13, 27);
// 0 for other values.
uint16_t code_for_char(uint8_t ch);

}  // namespace keys
