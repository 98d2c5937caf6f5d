// The router's figures on the statistics line.
#include "autorouter/routing_statistics.h"

#include <cstdint>
#include <cstdio>

#include "autorouter/router_state.h"
#include "shell/messages.h"

namespace autorouter {
namespace {

// Prints each figure right-aligned in five places on the bottom row. A 16-bit value has at most
// five digits, so 7 comes out as four blanks and a 7 and covers a longer number.
void show_figure(uint8_t column, uint8_t colour, uint16_t value) {
  shell::MessageRecord record{-1, column, colour, 0, ""};
  std::snprintf(record.text, sizeof record.text, "%5u$", unsigned(value));
  shell::print_message(record);
}

}  // namespace

void show_routing_statistics() {
  const RoutingStatistics& s = router_state().statistics;
  show_figure(19, 6, s.vias);
  show_figure(48, 5, s.links);
  show_figure(57, 2, s.routes);
  show_figure(64, 4, s.unconn);
}

}  // namespace autorouter
