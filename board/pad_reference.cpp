#include "board/pad_reference.h"

#include <array>

#include "board/board_walk.h"

namespace board {
namespace {

// One bit per module-buffer offset, set for the first byte of every pad
// record, with the fill state it was read at.
struct PadIndex {
  std::array<uint64_t, 65536 / 64> bits{};
  uint16_t module_end = 0;
  uint16_t records_reordered = 0;
  int scopes = 0;  // PadIndexScope objects alive
};
PadIndex g_index;

// The walk: the module record that holds `offset`, then its pad section.
bool walked_pad_reference(uint16_t offset) {
  const uint16_t module = module_containing(offset);
  if (module == kNoRecord) return false;
  const SectionBounds pads = module_bounds(module).pads;
  return offset >= pads.begin && uint32_t(offset) + pads.entry_bytes <= pads.end &&
         (offset - pads.begin) % pads.entry_bytes == 0;
}

// The index from the same walk: every module record the walk reaches, every
// pad of its section. The records of the chain are disjoint, so an offset
// is a bit of the module that holds it or of none, as in the walk above.
void read_index(PadIndex& index) {
  index.bits.fill(0);
  for (uint16_t m = first_module(); m != kNoRecord;) {
    const ModuleBounds bounds = module_bounds(m);
    for (uint16_t p = bounds.pads.first(); p != kNoRecord; p = bounds.pads.next(p))
      index.bits[p >> 6] |= uint64_t(1) << (p & 63);
    m = next_module(bounds);
  }
  const BoardState& s = board_state();
  index.module_end = s.module_end;
  index.records_reordered = s.records_reordered;
}

}  // namespace

bool is_pad_reference(uint16_t offset) {
  const BoardState& s = board_state();
  if (g_index.scopes > 0 && g_index.module_end == s.module_end &&
      g_index.records_reordered == s.records_reordered)
    return (g_index.bits[offset >> 6] >> (offset & 63)) & 1;
  return walked_pad_reference(offset);
}

PadIndexScope::PadIndexScope() {
  read_index(g_index);
  ++g_index.scopes;
}

PadIndexScope::~PadIndexScope() { --g_index.scopes; }

}  // namespace board
