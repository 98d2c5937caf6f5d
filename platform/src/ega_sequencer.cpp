// EGA sequencer: index register at 3C4 hex, data at 3C5 hex. Only the map
// mask (register 2) affects what the emulation does; the others keep the
// values a program writes so that it can read them back.
#include "ega_state.h"

namespace ega::detail {

namespace {
constexpr uint16_t kIndexPort = 0x3C4;
constexpr uint16_t kDataPort = 0x3C5;
constexpr uint8_t kRegisterCount = 5;
}  // namespace

void sequencer_reset(Sequencer& s) { s = Sequencer{}; }

void sequencer_out(Sequencer& s, uint16_t port, uint8_t value) {
  if (port == kIndexPort) {
    s.index = uint8_t(value & 0x07);
    return;
  }
  if (port != kDataPort || s.index >= kRegisterCount) return;
  switch (s.index) {
    case 0:
      s.reset = uint8_t(value & 0x03);
      break;
    case 1:
      s.clocking_mode = value;
      break;
    case 2:
      s.map_mask = MapMask::from_byte(value);
      break;
    case 3:
      s.character_map = uint8_t(value & 0x0F);
      break;
    case 4:
      s.memory_mode = uint8_t(value & 0x0F);
      break;
  }
}

uint8_t sequencer_in(const Sequencer& s, uint16_t port) {
  if (port == kIndexPort) return s.index;
  if (port != kDataPort) return 0xFF;
  switch (s.index) {
    case 0:
      return s.reset;
    case 1:
      return s.clocking_mode;
    case 2:
      return s.map_mask.to_byte();
    case 3:
      return s.character_map;
    case 4:
      return s.memory_mode;
  }
  return 0xFF;
}

}  // namespace ega::detail
