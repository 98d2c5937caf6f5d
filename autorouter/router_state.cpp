// The router's state.
#include "autorouter/router_state.h"

#include "autorouter/routing_grid.h"

namespace autorouter {

// A fresh start assigns defaults over the single state and grid objects in place, so references
// already held stay valid.
RouterState& router_state() {
  static RouterState state;
  return state;
}

void make_fresh_router_state() {
  router_state() = RouterState{};
  routing_grid() = RoutingGrid{};
}

}  // namespace autorouter
