// Text: characters 8 pixels apart, base line at y, a character occupying
// rows y-7..y; bit 7 of a code adds a bar two rows above the glyph.
#include "text.h"

#include <cstring>

#include "driver_state.h"
#include "font.h"
#include "pixels.h"

namespace grdrva {

namespace {
constexpr char kIdentification[] = "Enhanced Graphics Adapter 640x350 16 color";
constexpr char kVersion[] = "   V3.10    5-APR-88";
constexpr int16_t kIdentificationRow = 28;
constexpr uint8_t kBar[1] = {0xFF};
constexpr int kBarRow = 9;  // rows above the base line: two above the glyph's top row

// One glyph row widened `size` times: every bit becomes `size` bits.
int widen(uint8_t bits, int size, uint8_t* out) {
  const int bytes = size;  // 8 * size bits
  std::memset(out, 0, size_t(bytes));
  for (int b = 0; b < 8; ++b) {
    if (!((bits >> (7 - b)) & 1)) continue;
    for (int k = 0; k < size; ++k) {
      const int bit = b * size + k;
      out[bit >> 3] |= uint8_t(0x80 >> (bit & 7));
    }
  }
  return bytes;
}

void draw_character(const PlaneOp& op, uint8_t code, int32_t sx, int32_t sy, int size) {
  const Box& clip = state().clip;
  const uint8_t* shape = glyph(uint8_t(code & 0x7F));
  uint8_t wide[16];
  for (int k = 0; k < kGlyphRows && shape != nullptr; ++k) {
    if (shape[k] == 0) continue;
    if (size == 1) {
      op.bits(sx, sy - k, &shape[k], 1, clip);
      continue;
    }
    const int bytes = widen(shape[k], size, wide);
    for (int r = 0; r < size; ++r) op.bits(sx, sy - k * size - r, wide, bytes, clip);
  }
  if (code & 0x80) {
    if (size == 1) {
      op.bits(sx, sy - kBarRow, kBar, 1, clip);
      return;
    }
    const int bytes = widen(0xFF, size, wide);
    for (int r = 0; r < size; ++r) op.bits(sx, sy - kBarRow * size - r, wide, bytes, clip);
  }
}
}  // namespace

void draw_text(const uint8_t* chars, int count, int16_t x, int16_t y, int16_t size) {
  const DriverState& s = state();
  if (size < 1) size = 1;
  if (size == 1 && s.divisor != 1) return;
  if (count <= 0) return;
  const int32_t cell = 8 * size;
  const Rect& w = s.window;
  // Wholly outside, vertically or horizontally: nothing at all.
  if (int32_t(y) < w.y1 || int32_t(y) - (cell - 1) > w.y2) return;
  if (int32_t(x) > w.x2 || int32_t(x) + cell * count - 1 < w.x1) return;
  // Enlarged text keeps its size in user units: the divisor shrinks it.
  int32_t factor = size == 1 ? 1 : scale(size);
  factor = factor < 1 ? 1 : factor > 16 ? 16 : factor;
  const PlaneOp op = PlaneOp::pen();
  const int32_t sy = screen_y(y);
  for (int i = 0; i < count; ++i) {
    const int32_t cx = int32_t(x) + cell * i;
    if (cx < w.x1) continue;
    if (cx + cell - 1 > w.x2) break;
    draw_character(op, chars[i], screen_x(cx), sy, int(factor));
  }
}

void draw_text(dos::FarPtr counted, int16_t x, int16_t y, int16_t size) {
  const uint8_t* length = dos::linear(counted);
  if (length == nullptr) return;
  const uint8_t* text = dos::linear(counted, 1u + *length);
  if (text == nullptr) return;
  draw_text(text + 1, *length, x, y, size);
}

void draw_identification() {
  const int n = int(sizeof kIdentification - 1);
  draw_text(reinterpret_cast<const uint8_t*>(kIdentification), n, 0, kIdentificationRow, 1);
  draw_text(reinterpret_cast<const uint8_t*>(kVersion), int(sizeof kVersion - 1), int16_t(8 * n),
            kIdentificationRow, 1);
}

}  // namespace grdrva
