// The work block, the router work area and the visited list.
#include "autorouter/work_memory.h"

#include <array>

#include "autorouter/router_state.h"
#include "autorouter/routing_grid.h"
#include "board/board_buffers.h"
#include "board/byte_helpers.h"
#include "platform/dos.h"
#include "shell/shell_state.h"

namespace autorouter {

// Provides the memory the router's parts share: a DOS block for the grid planes, a static work
// area, and visited-cell records laid over the start of the net buffer. The grid and the state
// learn of the block only after both plane addresses are known, so a failed attempt leaves them
// unchanged and a later call can try again.
bool take_work_memory() {
  RouterState& r = router_state();
  RoutingGrid& grid = routing_grid();
  if (r.memory_taken && grid.planes[0]) return true;
  if (shell::shell_state().free_system_memory < kWorkBlockParagraphs) return false;
  uint16_t segment = 0, largest = 0;
  if (dos::allocate(kWorkBlockParagraphs, &segment, &largest) != dos::kOk) return false;
  uint8_t* plane0 = dos::linear(segment, 0, kPlaneCells);
  // A real-mode segment reaches 64 KB, so the second plane gets its own, 4,096 paragraphs of 16
  // bytes further on.
  uint8_t* plane1 = dos::linear(uint16_t(segment + kPlaneParagraphs), 0, kPlaneCells);
  if (!plane0 || !plane1) {
    dos::free_block(segment);
    return false;
  }
  grid.planes[0] = plane0;
  grid.planes[1] = plane1;
  r.memory_taken = true;
  r.memory_segment = segment;
  return true;
}

uint8_t* router_work_area() {
  static std::array<uint8_t, kRouterWorkAreaBytes> area;
  return area.data();
}

VisitedList& visited_list() {
  static VisitedList list;
  return list;
}

void record_visited(int32_t y, int32_t x, uint8_t layer, uint8_t previous) {
  VisitedList& list = visited_list();
  // The limit keeps the records within 3,000 * 8 = 24,000 bytes; a call beyond it records nothing.
  if (list.count >= kVisitedCapacity) return;
  uint8_t* p = board::board_state().net_buffer.data() + list.count * kVisitedRecordBytes;
  board::put_le16(p, uint16_t(y));
  board::put_le16(p + 2, uint16_t(x));
  p[4] = layer;
  p[5] = previous;
  ++list.count;
}

// The index is not tested, so n must be below the list's count. The earlier cell byte is not
// handed back.
void visited_at(uint16_t n, int32_t* y, int32_t* x, uint8_t* layer) {
  const uint8_t* p = board::board_state().net_buffer.data() + n * kVisitedRecordBytes;
  *y = board::le16(p);
  *x = board::le16(p + 2);
  *layer = p[4];
}

}  // namespace autorouter
