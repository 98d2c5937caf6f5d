#pragma once
// The search heap: a binary min-heap of search elements in slots 1 to 1,999
// of the router work area (16 bytes a slot, slot 0 unused). Lower cost
// first; among equal costs the element inserted later first.
#include <cstdint>

namespace autorouter {

constexpr uint16_t kHeapCapacity = 1999;
constexpr uint16_t kHeapSlotBytes = 16;

// Arrival byte: low four bits the direction that reached the cell (C for
// a seed), high four bits E for the target centre, D for joinable copper.
constexpr uint8_t kArrivalSeed = 0x0C;
constexpr uint8_t kArrivalTargetBits = 0xE0;
constexpr uint8_t kArrivalJoinBits = 0xD0;

struct SearchElement {
  uint16_t y = 0, x = 0;
  uint8_t layer = 0;
  uint8_t arrival = 0;
  uint16_t cost = 0;
  uint16_t sequence = 0;
};

struct SearchHeap {
  uint16_t count = 0;
  uint16_t sequence = 0;  // next sequence number
};
SearchHeap& search_heap();

void heap_clear();
// Inserts with the next sequence number; false (nothing inserted) when
// 1,999 elements are held.
bool heap_push(SearchElement element);
// The cheapest element; false when the heap is empty.
bool heap_pop(SearchElement* element);

}  // namespace autorouter
