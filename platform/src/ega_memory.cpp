// The EGA as the CPU and the front ends see it: the four planes at A000 hex
// with their latches, the register ports, the visible page and the palette.
#include <bit>
#include <cstring>

#include "ega_state.h"
#include "platform/ega.h"

namespace ega {

namespace detail {
Card g_card;
}  // namespace detail

using detail::card;

uint8_t read(uint16_t offset) {
  detail::Card& c = card();
  for (int p = 0; p < 4; ++p) c.latches[p] = c.planes[p][offset];
  return detail::graphics_read_path(c.graphics, c.latches);
}

void write(uint16_t offset, uint8_t value) {
  detail::Card& c = card();
  uint8_t out[4];
  detail::graphics_write_path(c.graphics, value, c.latches, out);
  const uint8_t mask = c.sequencer.map_mask.planes;
  for (int p = 0; p < 4; ++p) {
    if ((mask >> p) & 1) c.planes[p][offset] = out[p];
  }
  if (mask != 0) c.mark_written();
}

namespace {
// A graphics controller port write; a register write means the write plan
// is made again at the next use (index writes change nothing it uses).
void graphics_port_out(detail::Card& c, uint16_t port, uint8_t value) {
  detail::graphics_out(c.graphics, port, value);
  if (port != 0x3CE) c.plan_valid = false;
}
}  // namespace

void port_out(uint16_t port, uint8_t value) {
  detail::Card& c = card();
  ++c.register_writes;
  if (port == 0x3C4 || port == 0x3C5) {
    detail::sequencer_out(c.sequencer, port, value);
  } else if (port == 0x3CE || port == 0x3CF) {
    graphics_port_out(c, port, value);
  }
  // The attribute controller, miscellaneous output and feature ports keep
  // their mode-set values: the palette is the default one.
}

bool port_out_pair(uint16_t port, uint8_t index, uint8_t value) {
  detail::Card& c = card();
  if (port == 0x3C4) {
    ++c.register_writes;
    if (index == 2) {  // the map mask, the driver's every drawing operation
      c.sequencer.index = 2;
      c.sequencer.map_mask = detail::MapMask::from_byte(value);
      return true;
    }
    detail::sequencer_out(c.sequencer, 0x3C4, index);
    detail::sequencer_out(c.sequencer, 0x3C5, value);
  } else if (port == 0x3CE) {
    ++c.register_writes;
    detail::graphics_out(c.graphics, 0x3CE, index);
    graphics_port_out(c, 0x3CF, value);
  } else {
    return false;
  }
  return true;
}

uint8_t port_in(uint16_t port) {
  const detail::Card& c = card();
  if (port == 0x3C4 || port == 0x3C5) return detail::sequencer_in(c.sequencer, port);
  if (port == 0x3CE || port == 0x3CF) return detail::graphics_in(c.graphics, port);
  return 0xFF;
}

uint32_t register_writes() {
  detail::Card& c = card();
  // Without copies every look finds the count changed.
  if (!c.copies_allowed) ++c.register_writes;
  return c.register_writes;
}

void allow_register_copies(bool allowed) { card().copies_allowed = allowed; }

RegisterFile register_file() {
  const detail::Card& c = card();
  const detail::Sequencer& s = c.sequencer;
  const detail::GraphicsController& g = c.graphics;
  return RegisterFile{s.index,
                      {s.reset, s.clocking_mode, s.map_mask.to_byte(), s.character_map,
                       s.memory_mode},
                      g.index,
                      {g.set_reset, g.enable_set_reset, g.colour_compare, g.data_rotate.to_byte(),
                       g.read_map_select, g.mode.to_byte(), g.miscellaneous, g.colour_dont_care,
                       g.bit_mask}};
}

void reset() {
  detail::Card& c = card();
  ++c.register_writes;
  detail::sequencer_reset(c.sequencer);
  detail::graphics_reset(c.graphics);
  std::memset(c.planes, 0, sizeof c.planes);
  std::memset(c.latches, 0, sizeof c.latches);
  c.plan_valid = false;
  c.mark_written();
}

const uint8_t* plane(int index) { return card().planes[index & 3]; }

uint8_t pixel(int x, int y) {
  if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) return 0;
  const detail::Card& c = card();
  const uint32_t offset = uint32_t(y) * kBytesPerRow + uint32_t(x >> 3);
  const uint8_t bit = uint8_t(0x80 >> (x & 7));
  uint8_t colour = 0;
  for (int p = 0; p < 4; ++p) {
    if (c.planes[p][offset] & bit) colour |= uint8_t(1 << p);
  }
  return colour;
}

namespace {
// For each plane byte, its eight pixels as eight bytes of 0 or 1 (bit 7,
// the leftmost pixel, in the first byte): a plane's share of eight colours.
struct PixelSpread {
  uint64_t bytes[256];
  constexpr PixelSpread() : bytes() {
    for (int v = 0; v < 256; ++v) {
      uint64_t spread = 0;
      for (int i = 0; i < 8; ++i) spread |= uint64_t((v >> (7 - i)) & 1) << (8 * i);
      bytes[v] = spread;
    }
  }
};
constexpr PixelSpread kPixelSpread;

static_assert(std::endian::native == std::endian::little, "the spread puts pixel 0 in the low byte");

uint8_t g_page[kWidth * kHeight];
}  // namespace

const uint8_t* page_colours() {
  detail::Card& c = card();
  if (!c.page_stale) return g_page;
  const uint8_t* p0 = c.planes[0];
  const uint8_t* p1 = c.planes[1];
  const uint8_t* p2 = c.planes[2];
  const uint8_t* p3 = c.planes[3];
  for (uint32_t i = 0; i < uint32_t(kHeight) * kBytesPerRow; ++i) {
    const uint64_t eight = kPixelSpread.bytes[p0[i]] | kPixelSpread.bytes[p1[i]] << 1 |
                           kPixelSpread.bytes[p2[i]] << 2 | kPixelSpread.bytes[p3[i]] << 3;
    std::memcpy(g_page + 8 * i, &eight, sizeof eight);  // little-endian: first pixel first
  }
  c.page_stale = false;
  return g_page;
}

void read_latches(uint8_t out[4]) { std::memcpy(out, card().latches, 4); }

uint32_t palette_rgb(uint8_t colour) {
  static constexpr uint32_t kPalette[16] = {
      0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
      0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
  };
  return kPalette[colour & 0x0F];
}

bool take_dirty() {
  detail::Card& c = card();
  const bool was = c.dirty;
  c.dirty = false;
  return was;
}

}  // namespace ega
