#pragma once
// Little-endian fields in byte buffers, and the 16-bit arithmetic the board
// code computes in. Records are read and written through these, never by
// casting a pointer to a structure.
#include <cstdint>
#include <cstring>

namespace board {

inline uint16_t le16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }
inline void put_le16(uint8_t* p, uint16_t v) {
  p[0] = uint8_t(v);
  p[1] = uint8_t(v >> 8);
}
inline int16_t le16_signed(const uint8_t* p) { return int16_t(le16(p)); }
inline void put_le16_signed(uint8_t* p, int16_t v) { put_le16(p, uint16_t(v)); }

// Fixed-width text fields (names, stamps): copied as they stand, no zero end.
inline void get_chars(const uint8_t* p, char* out, int width) { std::memcpy(out, p, width); }
inline void put_chars(uint8_t* p, const char* text, int width) { std::memcpy(p, text, width); }
// Copies `text` up to its zero and pads the field with spaces.
inline void put_padded(uint8_t* p, const char* text, int width) {
  int i = 0;
  for (; i < width && text[i] != 0; ++i) p[i] = uint8_t(text[i]);
  for (; i < width; ++i) p[i] = ' ';
}

// The result of a 16-bit register: wraps at 65,536.
constexpr uint16_t wrap16(int32_t v) { return uint16_t(uint32_t(v) & 0xFFFFu); }
constexpr int16_t wrap16_signed(int32_t v) { return int16_t(wrap16(v)); }

// Compares two words as unsigned (offsets, counts), whatever their C++ type.
constexpr bool below_unsigned(uint16_t a, uint16_t b) { return a < b; }
constexpr bool below_unsigned(int16_t a, int16_t b) { return uint16_t(a) < uint16_t(b); }

// Signed division that truncates toward zero, with a 16-bit quotient.
constexpr int16_t truncate_toward_zero(int32_t dividend, int32_t divisor) {
  return wrap16_signed(dividend / divisor);
}

}  // namespace board
