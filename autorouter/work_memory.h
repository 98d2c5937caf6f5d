#pragma once
// The router's three work areas: the 128 KB block of conventional memory
// for the two grid planes (taken from DOS once, on first need, and kept
// for the rest of the run; the zone filler shares it), the fixed router
// work area of 32,016 bytes (the strategy file while it is parsed, then the
// search heap), and the visited list borrowed from the first 24,000 bytes
// of the net buffer (the link list beyond them is never touched).
#include <cstdint>

namespace autorouter {

constexpr uint16_t kWorkBlockParagraphs = 8192;  // 128 KB
constexpr uint16_t kPlaneParagraphs = 4096;      // 64 KB, slices 0-3 and 4-7
constexpr uint16_t kRouterWorkAreaBytes = 32016;
constexpr uint16_t kVisitedCapacity = 3000;
constexpr uint16_t kVisitedRecordBytes = 8;

// Takes the block when the router does not hold it yet and points the grid
// planes into it. False when the free memory measured at start-up is below
// 8,192 paragraphs or DOS refuses the block; nothing is shown.
bool take_work_memory();

uint8_t* router_work_area();

// The visited list: the cells a search has written, with their bytes from
// before, so that the reset after the search touches only them.
struct VisitedList {
  uint16_t count = 0;
};
VisitedList& visited_list();
void record_visited(int32_t y, int32_t x, uint8_t layer, uint8_t previous);
// Record n: cell y, cell x, layer.
void visited_at(uint16_t n, int32_t* y, int32_t* x, uint8_t* layer);

}  // namespace autorouter
