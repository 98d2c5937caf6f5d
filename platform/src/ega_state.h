#pragma once
// The EGA's registers and memory as the three blocks of the card share them:
// the sequencer (map mask), the graphics controller (the data path between
// the CPU and the latches) and the display memory with its latches.
#include <cstdint>

#include "platform/ega.h"

namespace ega::detail {

// ---- sequencer (index 3C4, data 3C5) ---------------------------------------------
struct MapMask {
  uint8_t planes = 0x0F;  // bits 0-3: planes a CPU write reaches
  static MapMask from_byte(uint8_t v) { return {uint8_t(v & 0x0F)}; }
  uint8_t to_byte() const { return planes; }
};

struct Sequencer {
  uint8_t index = 0;
  uint8_t reset = 0x03;          // register 0
  uint8_t clocking_mode = 0x01;  // register 1: 8-dot characters
  MapMask map_mask;              // register 2
  uint8_t character_map = 0x00;  // register 3
  uint8_t memory_mode = 0x06;    // register 4: extended memory, sequential addressing
};

// ---- graphics controller (index 3CE, data 3CF) -----------------------------------
enum class Function : uint8_t { kReplace = 0, kAnd = 1, kOr = 2, kXor = 3 };

struct DataRotate {
  uint8_t rotate_count = 0;                // bits 0-2: rotate CPU data right
  Function function = Function::kReplace;  // bits 3-4: combination with the latches
  static DataRotate from_byte(uint8_t v) { return {uint8_t(v & 0x07), Function((v >> 3) & 0x03)}; }
  uint8_t to_byte() const { return uint8_t(rotate_count | (uint8_t(function) << 3)); }
};

struct GraphicsMode {
  uint8_t write_mode = 0;       // bits 0-1: 0, 1 or 2
  uint8_t read_mode = 0;        // bit 3: 0 plane byte, 1 colour compare
  bool odd_even = false;        // bit 4
  bool shift_register = false;  // bit 5 (CGA-style shifting, display side only)
  static GraphicsMode from_byte(uint8_t v) {
    return {uint8_t(v & 0x03), uint8_t((v >> 3) & 0x01), (v & 0x10) != 0, (v & 0x20) != 0};
  }
  uint8_t to_byte() const {
    return uint8_t(write_mode | (read_mode << 3) | (odd_even ? 0x10 : 0) |
                   (shift_register ? 0x20 : 0));
  }
};

struct GraphicsController {
  uint8_t index = 0;
  uint8_t set_reset = 0x00;         // register 0: bits 0-3, a colour
  uint8_t enable_set_reset = 0x00;  // register 1: planes that take set/reset instead of data
  uint8_t colour_compare = 0x00;    // register 2
  DataRotate data_rotate;           // register 3
  uint8_t read_map_select = 0x00;   // register 4: bits 0-1
  GraphicsMode mode;                // register 5
  uint8_t miscellaneous = 0x05;     // register 6: graphics, memory at A000 hex, 64 KB
  uint8_t colour_dont_care = 0x0F;  // register 7: planes that take part in colour compare
  uint8_t bit_mask = 0xFF;          // register 8: bits taken from the data path, rest from latches
};

// The write path of one CPU data byte as a function of the latches, the
// four planes at once, plane p in byte p: ((latches & keep) | set) ^ flip
// is what graphics_write_path gives each plane. The runs of bytes apply it
// to whole rows, a single read-modify-write to one byte of each plane.
struct WriteTransform {
  uint32_t keep, set, flip;
  uint32_t apply(uint32_t latches) const { return ((latches & keep) | set) ^ flip; }
  uint8_t keep_of(int p) const { return uint8_t(keep >> (8 * p)); }
  uint8_t set_of(int p) const { return uint8_t(set >> (8 * p)); }
  uint8_t flip_of(int p) const { return uint8_t(flip >> (8 * p)); }
};

// What the registers make of any data byte, worked out once per register
// state: the source byte of each plane is the rotated data where
// `data_planes` has FF (write mode 0 without set/reset), `constant` (the
// set/reset colour) elsewhere, or the data's colour bits spread over the
// planes in write mode 2; the function then takes the source into keep, set
// and flip by the masks below.
struct WritePlan {
  uint8_t write_mode = 0;
  uint8_t rotate_count = 0;
  uint32_t data_planes = 0, constant = 0;
  uint32_t keep_by_source = 0, keep_always = 0, set_by_source = 0, flip_by_source = 0;
  // Per plane, what a read-modify-write with data d makes of its byte b
  // when that is one of the two simple forms (write mode 0, no rotation, no
  // set/reset on the plane, the or or the exclusive-or function):
  // b | (d & mask) or b ^ (d & mask); kGeneral for anything else.
  enum PlaneForm : uint8_t { kGeneral, kOr, kXor };
  PlaneForm plane_form[4] = {kGeneral, kGeneral, kGeneral, kGeneral};
  uint8_t plane_mask[4] = {0, 0, 0, 0};
};
WritePlan make_write_plan(const GraphicsController& g);

// Colour bits 0..3 spread over the four plane bytes.
inline uint32_t spread_colour(uint8_t colour) {
  uint32_t out = 0;
  for (int p = 0; p < 4; ++p) out |= ((colour >> p) & 1u ? 0xFFu : 0u) << (8 * p);
  return out;
}

inline uint8_t rotate_right(uint8_t v, uint8_t count) {
  count &= 7;
  return count == 0 ? v : uint8_t((v >> count) | (v << (8 - count)));
}

// The source bytes of the four planes for one data byte.
inline uint32_t write_source(const WritePlan& plan, uint8_t data) {
  if (plan.write_mode == 2) return spread_colour(data);
  return (rotate_right(data, plan.rotate_count) * 0x01010101u & plan.data_planes) |
         plan.constant;
}

inline WriteTransform write_transform(const WritePlan& plan, uint8_t data) {
  const uint32_t source = write_source(plan, data);
  return {(source & plan.keep_by_source) | plan.keep_always, source & plan.set_by_source,
          source & plan.flip_by_source};
}

// ---- the card --------------------------------------------------------------------
struct Card {
  Sequencer sequencer;
  GraphicsController graphics;
  // Each plane a little longer than 64 KB, so that one offset of the four
  // planes does not fall on addresses a multiple of 4 KB apart, which the
  // processor would take for one another between a store and later loads.
  static constexpr uint32_t kPlaneStride = kPlaneBytes + 320;
  uint8_t planes[4][kPlaneStride];
  uint8_t latches[4] = {0, 0, 0, 0};
  bool dirty = false;       // written since the front end last looked (take_dirty)
  bool page_stale = true;   // written since the page's colours were last converted
  bool plan_valid = false;  // `plan` is that of the registers as they are
  uint32_t register_writes = 0;  // port writes and resets since power-on
  bool copies_allowed = true;    // see ega::allow_register_copies
  WritePlan plan;

  const WritePlan& write_plan();

  // A CPU write reached plane memory.
  void mark_written() {
    dirty = true;
    page_stale = true;
  }
};

// The one card of the machine, constant-initialised so that every access is
// a plain load.
extern Card g_card;
inline Card& card() { return g_card; }

inline const WritePlan& Card::write_plan() {
  if (!plan_valid) {
    plan = make_write_plan(graphics);
    plan_valid = true;
  }
  return plan;
}

void sequencer_reset(Sequencer& s);
void sequencer_out(Sequencer& s, uint16_t port, uint8_t value);
uint8_t sequencer_in(const Sequencer& s, uint16_t port);

void graphics_reset(GraphicsController& g);
void graphics_out(GraphicsController& g, uint16_t port, uint8_t value);
uint8_t graphics_in(const GraphicsController& g, uint16_t port);
// The data path of a CPU write: the byte each plane would receive, given
// the CPU data and the latches. The map mask decides which planes take it.
void graphics_write_path(const GraphicsController& g, uint8_t data, const uint8_t latches[4],
                         uint8_t out[4]);
// The byte a CPU read returns once the latches hold the addressed bytes.
uint8_t graphics_read_path(const GraphicsController& g, const uint8_t latches[4]);

}  // namespace ega::detail
