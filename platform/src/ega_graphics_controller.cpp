// EGA graphics controller: index register at 3CE hex, data at 3CF hex, and
// the data path it puts between the CPU and the four latches.
#include "ega_state.h"

namespace ega::detail {

namespace {
constexpr uint16_t kIndexPort = 0x3CE;
constexpr uint16_t kDataPort = 0x3CF;

// A colour bit spread over a whole byte.
uint8_t spread(uint8_t colour, int plane) { return (colour >> plane) & 1 ? 0xFF : 0x00; }

uint8_t combine(Function f, uint8_t data, uint8_t latch) {
  switch (f) {
    case Function::kReplace:
      return data;
    case Function::kAnd:
      return uint8_t(data & latch);
    case Function::kOr:
      return uint8_t(data | latch);
    case Function::kXor:
      return uint8_t(data ^ latch);
  }
  return data;
}
}  // namespace

void graphics_reset(GraphicsController& g) { g = GraphicsController{}; }

void graphics_out(GraphicsController& g, uint16_t port, uint8_t value) {
  if (port == kIndexPort) {
    g.index = uint8_t(value & 0x0F);
    return;
  }
  if (port != kDataPort) return;
  switch (g.index) {
    case 0:
      g.set_reset = uint8_t(value & 0x0F);
      break;
    case 1:
      g.enable_set_reset = uint8_t(value & 0x0F);
      break;
    case 2:
      g.colour_compare = uint8_t(value & 0x0F);
      break;
    case 3:
      g.data_rotate = DataRotate::from_byte(value);
      break;
    case 4:
      g.read_map_select = uint8_t(value & 0x03);
      break;
    case 5:
      g.mode = GraphicsMode::from_byte(value);
      break;
    case 6:
      g.miscellaneous = uint8_t(value & 0x0F);
      break;
    case 7:
      g.colour_dont_care = uint8_t(value & 0x0F);
      break;
    case 8:
      g.bit_mask = value;
      break;
  }
}

uint8_t graphics_in(const GraphicsController& g, uint16_t port) {
  if (port == kIndexPort) return g.index;
  if (port != kDataPort) return 0xFF;
  switch (g.index) {
    case 0:
      return g.set_reset;
    case 1:
      return g.enable_set_reset;
    case 2:
      return g.colour_compare;
    case 3:
      return g.data_rotate.to_byte();
    case 4:
      return g.read_map_select;
    case 5:
      return g.mode.to_byte();
    case 6:
      return g.miscellaneous;
    case 7:
      return g.colour_dont_care;
    case 8:
      return g.bit_mask;
  }
  return 0xFF;
}

void graphics_write_path(const GraphicsController& g, uint8_t data, const uint8_t latches[4],
                         uint8_t out[4]) {
  const Function f = g.data_rotate.function;
  switch (g.mode.write_mode) {
    case 0: {
      // Rotate, then per plane either the set/reset colour or the data,
      // combined with the latch, then the bit mask picks data or latch.
      const uint8_t rotated = rotate_right(data, g.data_rotate.rotate_count);
      for (int p = 0; p < 4; ++p) {
        const uint8_t source = (g.enable_set_reset >> p) & 1 ? spread(g.set_reset, p) : rotated;
        const uint8_t result = combine(f, source, latches[p]);
        out[p] = uint8_t((result & g.bit_mask) | (latches[p] & ~g.bit_mask));
      }
      return;
    }
    case 1:
      // The latches go back unchanged: a four-plane copy of the last byte read.
      for (int p = 0; p < 4; ++p) out[p] = latches[p];
      return;
    case 2:
      // The data's low four bits are a colour, one bit per plane; no rotation.
      for (int p = 0; p < 4; ++p) {
        const uint8_t result = combine(f, spread(data, p), latches[p]);
        out[p] = uint8_t((result & g.bit_mask) | (latches[p] & ~g.bit_mask));
      }
      return;
    default:
      // There is no write mode 3 on this card: planes keep their contents.
      for (int p = 0; p < 4; ++p) out[p] = latches[p];
      return;
  }
}

WritePlan make_write_plan(const GraphicsController& g) {
  WritePlan plan;
  plan.write_mode = g.mode.write_mode;
  if (plan.write_mode != 0 && plan.write_mode != 2) {
    // Write mode 1 (and the missing mode 3) puts the latches back as they are.
    plan.keep_always = 0xFFFFFFFFu;
    return plan;
  }
  plan.rotate_count = g.data_rotate.rotate_count;
  for (int p = 0; p < 4; ++p) {
    if ((g.enable_set_reset >> p) & 1)
      plan.constant |= uint32_t(spread(g.set_reset, p)) << (8 * p);
    else
      plan.data_planes |= 0xFFu << (8 * p);
  }
  // The bit-masked combination of source and latch, per function.
  const uint32_t mask = g.bit_mask * 0x01010101u;
  switch (g.data_rotate.function) {
    case Function::kReplace:
      plan.keep_always = ~mask;
      plan.set_by_source = mask;
      break;
    case Function::kAnd:
      plan.keep_by_source = 0xFFFFFFFFu;
      plan.keep_always = ~mask;
      break;
    case Function::kOr:
      plan.keep_always = 0xFFFFFFFFu;
      plan.set_by_source = mask;
      break;
    case Function::kXor:
      plan.keep_always = 0xFFFFFFFFu;
      plan.flip_by_source = mask;
      break;
  }
  if (plan.write_mode == 0 && plan.rotate_count == 0) {
    for (int p = 0; p < 4; ++p) {
      auto byte = [p](uint32_t v) { return uint8_t(v >> (8 * p)); };
      const bool plain = byte(plan.data_planes) == 0xFF && byte(plan.constant) == 0x00;
      const bool adds = byte(plan.keep_by_source) == 0x00 && byte(plan.keep_always) == 0xFF;
      if (!plain || !adds) continue;
      if (byte(plan.flip_by_source) == 0x00) {
        plan.plane_form[p] = WritePlan::kOr;
        plan.plane_mask[p] = byte(plan.set_by_source);
      } else if (byte(plan.set_by_source) == 0x00) {
        plan.plane_form[p] = WritePlan::kXor;
        plan.plane_mask[p] = byte(plan.flip_by_source);
      }
    }
  }
  return plan;
}

uint8_t graphics_read_path(const GraphicsController& g, const uint8_t latches[4]) {
  if (g.mode.read_mode == 0) return latches[g.read_map_select & 3];
  // Colour compare: a bit is set where every plane that takes part matches
  // the compare colour.
  uint8_t match = 0xFF;
  for (int p = 0; p < 4; ++p) {
    if ((g.colour_dont_care >> p) & 1)
      match &= uint8_t(~(latches[p] ^ spread(g.colour_compare, p)));
  }
  return match;
}

}  // namespace ega::detail
