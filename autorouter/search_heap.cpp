// The search heap over the router work area.
#include "autorouter/search_heap.h"

#include "autorouter/work_memory.h"
#include "board/byte_helpers.h"

namespace autorouter {
namespace {

// Keeps the search's open elements as a binary heap of little-endian records in the router work
// area; the static heap object holds only the count and the next sequence number. Slot n has its
// parent at n / 2 and its children at 2n and 2n + 1. Strategy loading uses the same area, so no
// strategy may be loaded while elements are held.
uint8_t* slot(uint16_t n) { return router_work_area() + uint32_t(n) * kHeapSlotBytes; }

void store(uint16_t n, const SearchElement& e) {
  uint8_t* p = slot(n);
  board::put_le16(p, e.y);
  board::put_le16(p + 2, e.x);
  p[4] = e.layer;
  p[5] = e.arrival;
  board::put_le16(p + 6, e.cost);
  board::put_le16(p + 8, e.sequence);
}

SearchElement load(uint16_t n) {
  const uint8_t* p = slot(n);
  return {board::le16(p), board::le16(p + 2), p[4], p[5], board::le16(p + 6), board::le16(p + 8)};
}

// True when a goes before b.
bool before(const SearchElement& a, const SearchElement& b) {
  return a.cost < b.cost || (a.cost == b.cost && a.sequence > b.sequence);
}

}  // namespace

SearchHeap& search_heap() {
  static SearchHeap heap;
  return heap;
}

void heap_clear() { search_heap() = SearchHeap{}; }

bool heap_push(SearchElement e) {
  SearchHeap& h = search_heap();
  if (h.count >= kHeapCapacity) return false;
  e.sequence = h.sequence++;
  uint16_t n = ++h.count;
  // Dearer parents move down one level until the place for the new element is found, so it is
  // stored only once.
  while (n > 1) {
    const SearchElement parent = load(uint16_t(n / 2));
    if (!before(e, parent)) break;
    store(n, parent);
    n /= 2;
  }
  store(n, e);
  return true;
}

bool heap_pop(SearchElement* out) {
  SearchHeap& h = search_heap();
  if (h.count == 0) return false;
  *out = load(1);
  // The last element leaves its slot and sinks from the root. With costs 3, 5, 4, 9 in slots 1 to
  // 4, 3 is returned, 4 moves up to slot 1 and 9 ends in slot 3.
  const SearchElement last = load(h.count--);
  uint16_t n = 1;
  for (;;) {
    uint16_t child = uint16_t(n * 2);
    if (child > h.count) break;
    SearchElement c = load(child);
    if (child + 1 <= h.count) {
      const SearchElement right = load(uint16_t(child + 1));
      if (before(right, c)) {
        c = right;
        ++child;
      }
    }
    if (!before(c, last)) break;
    store(n, c);
    n = child;
  }
  // After the only element is taken there is nothing to put back.
  if (h.count > 0) store(n, last);
  return true;
}

}  // namespace autorouter
