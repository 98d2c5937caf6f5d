// The strategy file's keys: the scan over the file's bytes.
#include <cstdint>

#include "autorouter/strategy.h"

namespace autorouter {

namespace {

// The number a value character stands for: its code minus 48.
int16_t value_of(uint8_t c) { return int16_t(int(c) - 48); }

// The first byte is read without a test, so pos must lie inside the file; the second is compared
// only if it exists.
bool two_letter(const uint8_t* bytes, uint32_t size, uint32_t pos, char a, char b) {
  return bytes[pos] == uint8_t(a) && pos + 1 < size && bytes[pos + 1] == uint8_t(b);
}

}  // namespace

// Only the table is cleared. The other settings, the current layer and the from-direction keep
// their earlier values when the file has no key for them.
void parse_strategy(const uint8_t* bytes, uint32_t size, Strategy* s) {
  s->table.fill(0);
  uint32_t pos = 0;
  // The visit count is needed beside the end test: a '@' further on sets the position back to 10,
  // and the scan could otherwise go round for good.
  for (uint32_t visits = size; visits > 0 && pos < size; --visits) {
    const uint8_t c = bytes[pos];
    // The value at `offset` from the key, or nothing past the end.
    const auto has = [&](uint32_t offset) { return pos + offset < size; };
    const auto at = [&](uint32_t offset) { return bytes[pos + offset]; };
    if (c == kStrategyMark) {
      for (int i = 0; i < kStrategyNameChars; ++i)
        s->name[i] = has(uint32_t(i + 1)) ? char(at(uint32_t(i + 1))) : ' ';
      // This is a position in the file, not a step: the name takes bytes 1 to 8 behind a mark at
      // 0.
      pos = 10;
    } else if (c == 'L' || c == 'P') {
      if (has(1)) {
        const uint8_t v = uint8_t(value_of(at(1)) & 15);
        (c == 'L' ? s->layer : s->from) = v;
      }
      pos += 1;
    } else if (c == 'D') {
      // With layer 1 and from-direction 2, "D3=7" sets entry 256 + 32 + 3 = 291 to 7. Characters
      // after '9' go on counting, so ':' stands for 10.
      if (has(3)) {
        const uint8_t to = uint8_t(value_of(at(1)) & 15);
        s->table[s->layer * 256 + s->from * 16 + to] = uint8_t(value_of(at(3)));
      }
      pos += 4;
    } else if (c == '*') {
      break;
    } else {
      const int16_t v = has(3) ? value_of(at(3)) : 0;
      bool key = true;
      if (two_letter(bytes, size, pos, 'G', 'T')) {
        if (has(3)) s->toward = int16_t(-v);
      } else if (two_letter(bytes, size, pos, 'G', 'A')) {
        if (has(3)) s->away = v;
      } else if (two_letter(bytes, size, pos, 'T', 'R')) {
        // A 0 counts as 10: "TR=0" gives 100, "TR=3" gives 30.
        if (has(3)) s->damping = uint16_t((v == 0 ? 10 : v) * 10);
      } else if (two_letter(bytes, size, pos, 'M', 'X')) {
        if (has(3)) s->loose = uint16_t(v * 10);
      } else if (two_letter(bytes, size, pos, 'E', 'Q')) {
        if (has(3)) s->target_mode = uint8_t(v);
      } else if (two_letter(bytes, size, pos, 'S', 'P') || two_letter(bytes, size, pos, 'C', 'P') ||
                 two_letter(bytes, size, pos, 'W', '1') || two_letter(bytes, size, pos, 'W', '2')) {
        // read and ignored
      } else {
        key = false;
      }
      // Ignored keys are stepped over whole as well, otherwise the P of "SP" or "CP" would be
      // taken for a from-direction key.
      pos += key ? 4 : 1;
    }
  }
}

}  // namespace autorouter
