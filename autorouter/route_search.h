#pragma once
// The best-first search of one attempt: cells are taken from the heap in
// order of cost, each tries its ten neighbours with the costs of the loaded
// strategy, until a target (the target pad's centre, or joinable copper of
// the net) is taken, the heap runs empty or overflows, the expansion limit
// is reached, or a key or button stops it.
#include <cstdint>

#include "autorouter/search_heap.h"

namespace autorouter {

struct SearchContext {
  int32_t ys = 0, xs = 0;  // source cell
  int32_t yt = 0, xt = 0;  // target cell
  uint8_t target_mode = 2;
  uint16_t limit = 0;  // expansions
};

enum class SearchResult : uint8_t { kFound, kFail, kAborted };

// Runs the search loop from the seeds already in the heap. On kFound
// `found` is the element taken at the target.
SearchResult run_search(const SearchContext& context, SearchElement* found);

// The costs of one expansion, for the benchmark's reference search: the
// strategy costs scaled by the pitch, and the toward/away term.
uint16_t move_cost(uint8_t layer, uint8_t arrival, int direction, int32_t dt);
int32_t distance_term(int32_t neighbour_dt, int32_t dt);

// Whether the user asked to stop: a key pressed (taken, as every long
// operation's check takes it).
bool search_interrupted();

}  // namespace autorouter
