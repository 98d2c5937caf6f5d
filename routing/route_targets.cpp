/*
 * Lets the user pick one of a pad's unrouted links as the target of a track and follows that
 * choice until the link is routed. choose_target fills the RouteTarget, and the other functions do
 * nothing while its `chosen` is false. Lines are drawn exclusive-or, so a second drawing with the
 * same ends takes a line away.
 */
#include "routing/route_targets.h"

#include "board/board_walk.h"
#include "config/configuration_area.h"
#include "display/board_primitives.h"
#include "netlist/net_buffer.h"
#include "netlist/net_patterns.h"
#include "netlist/netlist_state.h"
#include "netlist/ratsnest.h"
#include "netlist/statistics_line.h"
#include "routing/route_parameters.h"
#include "shell/bells.h"
#include "shell/input.h"
#include "shell/messages.h"

namespace routing {
namespace {

constexpr uint8_t kGuideColour = 14;

shell::MessageRecord kSelectTarget{0, 0, 7, 0,
                                   " Press Any Key to Select Other Target, Escape to Exit. $"};

bool offered(const netlist::LinkRecord& link, uint16_t pad) {
  return link.state() != netlist::kRouted && (link.first_pad() == pad || link.second_pad() == pad);
}

void draw_pad_line(uint16_t from_pad, uint16_t to_pad) {
  const board::PadRecord a = board::pad_at(from_pad), b = board::pad_at(to_pad);
  display::board_line({a.y(), a.x()}, {b.y(), b.x()}, kGuideColour, kXorMode);
}

}  // namespace

RouteTarget choose_target(uint16_t pad) {
  RouteTarget target;
  const uint16_t count = netlist::link_count();
  bool any = false;
  // Looks for a link before the prompt appears; otherwise a pad without one would still make the
  // user press a key.
  for (uint16_t i = 0; i < count && !any; ++i) any = offered(netlist::link_at(i), pad);
  if (!any) return target;
  shell::clear_top_line();
  shell::print_message(kSelectTarget);
  // One round shows the links in turn and then waits once more with no line drawn. With two links,
  // the first two keys answer for a link each and the third decides between leaving without a
  // target and starting over.
  for (;;) {
    for (uint16_t i = 0; i < count; ++i) {
      const netlist::LinkRecord link = netlist::link_at(i);
      if (!offered(link, pad)) continue;
      const uint16_t other = link.first_pad() == pad ? link.second_pad() : link.first_pad();
      draw_pad_line(pad, other);
      if (uint8_t(shell::wait_key()) == 27) {
        // The offer's line goes; the guide line from the cursor takes over.
        target.chosen = true;
        target.first_pad = pad;
        target.second_pad = other;
        target.link = i;
        shell::clear_top_line();
        draw_pad_line(pad, other);
        return target;
      }
      draw_pad_line(pad, other);
    }
    if (uint8_t(shell::wait_key()) == 27) break;
  }
  shell::clear_top_line();
  return target;
}

void apply_target_parameters(const RouteTarget& target) {
  if (!target.chosen) return;
  const int record =
      netlist::matching_net_pattern_record(board::pad_at(target.first_pad).net_name());
  if (record == netlist::kNoNetPatternRecord || config::configuration_area() == nullptr) {
    apply_connection_parameters(nullptr);
    return;
  }
  const config::ConfigurationArea area(config::configuration_area());
  // Offset 0 asks for the start of the record, because apply_connection_parameters adds the field
  // offsets itself.
  apply_connection_parameters(area.net_pattern_field(record, config::Field{0, 0}));
}

void reached_pad(RouteTarget& target, uint16_t pad) {
  // The stored link index is tested against the present count, as the list may have become shorter
  // since the choice.
  if (!target.chosen || pad != target.second_pad || target.link >= netlist::link_count()) return;
  const netlist::LinkRecord link = netlist::link_at(target.link);
  // Keeps the statistics from moving twice for one link: Links 4 and Routes 3 become 5 and 2, and
  // a second arrival at the pad changes nothing.
  if (link.state() == netlist::kRouted) return;
  if (link.shown()) netlist::erase_link(target.link);
  link.set_state(netlist::kRouted);
  netlist::NetlistStatistics& s = netlist::netlist_state().statistics;
  ++s.links;
  if (s.routes > 0) --s.routes;
  netlist::show_statistics_line();
  shell::done_beep();
}

void draw_guide_line(const RouteTarget& target, BoardPoint from) {
  if (!target.chosen) return;
  const board::PadRecord to = board::pad_at(target.second_pad);
  // To remove the line, the caller has to call again with the same `from` before moving on.
  display::board_line({from.y, from.x}, {to.y(), to.x()}, kGuideColour, kXorMode);
}

}  // namespace routing
