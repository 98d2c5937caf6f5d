#include "board/pad_reference.h"

#include "board/board_walk.h"

namespace board {

bool is_pad_reference(uint16_t offset) {
  const uint16_t module = module_containing(offset);
  if (module == kNoRecord) return false;
  const SectionBounds pads = module_bounds(module).pads;
  return offset >= pads.begin && uint32_t(offset) + pads.entry_bytes <= pads.end &&
         (offset - pads.begin) % pads.entry_bytes == 0;
}

}  // namespace board
