// The Auto Route commands.
#include "autorouter/auto_route_commands.h"

#include <algorithm>

#include "autorouter/map_build.h"
#include "autorouter/menu_tables_autoroute.h"
#include "autorouter/route_link.h"
#include "autorouter/router_state.h"
#include "autorouter/router_status.h"
#include "autorouter/strategy.h"
#include "board/board_backups.h"
#include "board/board_buffers.h"
#include "board/board_operations.h"
#include "board/board_walk.h"
#include "board/pad_hit_test.h"
#include "board/segment_hit_test.h"
#include "board/track_deletion.h"
#include "board/track_runs.h"
#include "display/board_redraw.h"
#include "display/item_drawers.h"
#include "editing/block_commands.h"
#include "editing/block_windows.h"
#include "netlist/compile.h"
#include "netlist/net_buffer.h"
#include "netlist/net_patterns.h"
#include "netlist/netlist_state.h"
#include "netlist/priority.h"
#include "netlist/ratsnest.h"
#include "netlist/statistics_line.h"
#include "shell/bells.h"
#include "shell/cursor_view.h"
#include "shell/menu_engine.h"
#include "shell/messages.h"
#include "shell/menu_tables_set.h"
#include "shell/view_settings.h"

namespace autorouter {
namespace {

// Drives automatic routing over the netlist's link list. The handlers turn the cursor position or
// a menu choice into a walk over the links, and the routing walks run inside in_auto_mode and pass
// each unrouted link to route_link. All walks share the links' state and shown marks: the state
// says what became of a link, the mark keeps One and All from choosing it again. try_again and
// rip_up_at bring links back to unrouted and move the statistics with them. enter_auto_route loads
// the strategy and prepares the map before the menu opens.
constexpr int32_t kHighestKey = 30000;
// Class numbers run from 0 to 16; number 16 has no pattern record and takes in whatever the first
// sixteen left.
constexpr int kAllClasses = 17;  // net pattern records 0..15, then every link

uint16_t pad_under_cursor() {
  const shell::CursorView& v = shell::cursor_view();
  return board::pad_hit_test(v.cursor_board_y, v.cursor_board_x, v.current_layer);
}

bool same_net(uint16_t pad_a, uint16_t pad_b) {
  const board::PadRecord a = board::pad_at(pad_a), b = board::pad_at(pad_b);
  return std::equal(a.net_name(), a.net_name() + board::kNetNameChars, b.net_name());
}

void show_status_lines() {
  shell::clear_message_lines();
  refresh_router_statistics();
}

// A routing command's frame: the status lines, auto mode, the abort flag
// cleared, the menu and cursor put away while it works.
template <typename Work>
void in_auto_mode(Work work) {
  RouterState& r = router_state();
  show_status_lines();
  // The walks report a stop by returning, so the lines after work() also run for an interrupted
  // command and bring back the cursor and menu.
  r.auto_mode = true;
  r.aborted = false;
  shell::hide_menu();
  shell::hide_cursor();
  work();
  shell::show_cursor();
  shell::show_menu();
  r.auto_mode = false;
}

// Routes link `index` when it is unrouted; false when the user stopped it.
bool route_if_unrouted(uint16_t index) {
  // A link in another state counts as dealt with, so a walk passes over routed and failed links
  // without stopping.
  if (netlist::link_at(index).state() != netlist::kUnrouted) return true;
  // A failed route also gives true; only an interruption ends the caller's walk.
  return route_link(index) != RouteOutcome::kAborted;
}

// The pass's strategy.
void load_pass_strategy() {
  const RouterState& r = router_state();
  // Reads second_pass, so the caller must set that flag before the call.
  load_strategy(r.second_pass ? r.second_pass_strategy : r.first_pass_strategy);
}

bool in_class(uint16_t index, int cls) {
  if (cls == kAllClasses - 1) return true;
  // The first pad's net name alone decides the class of a link.
  const uint16_t pad = netlist::link_at(index).first_pad();
  return netlist::matching_net_pattern_record(board::pad_at(pad).net_name()) == cls;
}

// One pass of All over the 17 classes; false when the user stopped it.
bool route_all_once() {
  // A class is used up before the next begins: links matching pattern record 0 are tried before
  // those of record 1, whatever their keys.
  for (int cls = 0; cls < kAllClasses; ++cls) {
    for (;;) {
      uint16_t choice = kNoLink;
      int32_t choice_key = kHighestKey;
      uint8_t choice_state = 250;
      for (uint16_t i = 0; i < netlist::link_count(); ++i) {
        const netlist::LinkRecord l = netlist::link_at(i);
        if (l.state() == netlist::kRouted || l.shown() != 0 || !in_class(i, cls)) continue;
        const int32_t key = routing_key(l.key());
        // A later link replaces the choice only if neither its key nor its state is higher. Equal
        // values pass, so of two links in the same state with key 200 the later one wins, and a
        // key held to 30,000 can still be chosen.
        if (key <= choice_key && l.state() <= choice_state) {
          choice = i;
          choice_key = key;
          choice_state = l.state();
        }
      }
      if (choice == kNoLink) break;
      const netlist::LinkRecord link = netlist::link_at(choice);
      // Marked before routing, so the next search leaves this link out even if it failed. Without
      // the mark a failed link would be chosen again and the loop would not end.
      link.set_shown(1);
      if (!route_if_unrouted(choice)) {
        // An interrupted link was not finished, so it becomes available again to the next One or
        // All.
        link.set_shown(0);
        return false;
      }
    }
  }
  shell::error_beep();  // nothing left to route
  return true;
}

// True when no link is left unrouted (every one was tried).
bool every_link_tried() {
  // Failed links and links outside the block count as tried; an empty list gives true.
  for (uint16_t i = 0; i < netlist::link_count(); ++i)
    if (netlist::link_at(i).state() == netlist::kUnrouted) return false;
  return true;
}

// The routed link that the track starting at record `first` made: by its
// key, checked against its pads, or else by the pads themselves (keys go
// stale when the track buffer is packed).
uint16_t link_of_track(uint16_t first) {
  const board::PointRecord start = board::point_record(board::kTrackBuffer, first);
  const uint16_t source = start.reference_word();
  const auto made_it = [&](const netlist::LinkRecord& l) {
    // The start record's reference word must name one of the link's two pads; the track's start
    // point is then expected on the other one.
    if (l.first_pad() != source && l.second_pad() != source) return false;
    const uint16_t other = l.first_pad() == source ? l.second_pad() : l.first_pad();
    return board::pad_hit_test(start.y(), start.x(), start.layer_code()) == other ||
           same_net(other, source);
  };
  // For a routed link the key is the number of its track's first record, so a match here needs
  // only the looser pad check, where a shared net is enough.
  for (uint16_t i = 0; i < netlist::link_count(); ++i) {
    const netlist::LinkRecord l = netlist::link_at(i);
    if (l.state() == netlist::kRouted && l.key() == first && made_it(l)) return i;
  }
  // Without a matching key the start point must really lie on the other pad. A shared net would
  // not do, since several links of one net can use the same source pad.
  for (uint16_t i = 0; i < netlist::link_count(); ++i) {
    const netlist::LinkRecord l = netlist::link_at(i);
    if (l.state() == netlist::kRouted && made_it(l) &&
        board::pad_hit_test(start.y(), start.x(), start.layer_code()) ==
            (l.first_pad() == source ? l.second_pad() : l.first_pad()))
      return i;
  }
  return kNoLink;
}

void erase_segment(uint16_t index) { display::draw_track_pair(index, 1); }

void block_done() {
  // w refers to the stored window itself, so the corners must be used before clear() empties it.
  const editing::BlockWindow& w = editing::block_state().route;
  route_block(w.y1, w.x1, w.y2, w.x2);
  editing::block_state().route.clear();
}

}  // namespace

int32_t routing_key(uint16_t link_key) {
  // A key of 31,000 comes out as 30,000, which still passes the `<=` test against the starting
  // choice in route_one and route_all_once.
  return std::clamp<int32_t>(int16_t(link_key), 0, kHighestKey);
}

bool enter_auto_route() {
  // Checked first, so a refused entry leaves the netlist, the strategy and the map untouched by
  // the steps below.
  if (!enter_router_checks()) return false;
  board::automatic_backup();
  if (board::board_modified()) netlist::compile_netlist();
  netlist::show_statistics_line();
  netlist::hide_shown_links();
  netlist::apply_priority(netlist::netlist_state().priority);
  RouterState& r = router_state();
  // Must be reset before load_pass_strategy, which would otherwise load the second-pass strategy.
  r.second_pass = false;
  r.manual_routing_active = false;
  load_pass_strategy();
  prepare_router_map();
  show_status_lines();
  shell::open_submenu(auto_route_menu);
  return true;
}

void route_pad_links(uint16_t pad) {
  for (uint16_t i = 0; i < netlist::link_count(); ++i) {
    const netlist::LinkRecord l = netlist::link_at(i);
    // The pad may be either end of the link. The routing call comes last in the condition, so it
    // is made only for links that match.
    if ((l.first_pad() == pad || l.second_pad() == pad) && !route_if_unrouted(i)) return;
  }
}

void route_module_links(uint16_t module) {
  for (uint16_t i = 0; i < netlist::link_count(); ++i) {
    const netlist::LinkRecord l = netlist::link_at(i);
    // One end in the module is enough; a link with both ends in it is still routed once, because
    // the walk is over links and not over pads.
    if ((netlist::module_has_pad(module, l.first_pad()) ||
         netlist::module_has_pad(module, l.second_pad())) &&
        !route_if_unrouted(i))
      return;
  }
}

// Finds one link at the pad, steps back to the first link of its net and then routes forward until
// the net name changes. This relies on the links of a net standing together in the list: with
// links 4 to 7 on one net and the pad found at link 6, the walk starts at 4 and ends on reaching
// 8.
void route_net_links(uint16_t pad) {
  uint16_t first = kNoLink;
  for (uint16_t i = 0; i < netlist::link_count() && first == kNoLink; ++i) {
    const netlist::LinkRecord l = netlist::link_at(i);
    if (l.first_pad() == pad || l.second_pad() == pad) first = i;
  }
  // A pad without links gives no starting point, so nothing is routed.
  if (first == kNoLink) return;
  const uint16_t net_pad = netlist::link_at(first).first_pad();
  while (first > 0 && same_net(netlist::link_at(uint16_t(first - 1)).first_pad(), net_pad)) --first;
  for (uint16_t i = first; i < netlist::link_count(); ++i) {
    if (!same_net(netlist::link_at(i).first_pad(), net_pad)) break;
    if (!route_if_unrouted(i)) return;
  }
}

// Chooses by smallest key without regard to the pattern classes. Among equal keys the later link
// wins: keys 40, 12, 12 give the third. True means that a link was chosen, even if its route
// failed or was interrupted.
bool route_one() {
  uint16_t choice = kNoLink;
  int32_t choice_key = kHighestKey;
  for (uint16_t i = 0; i < netlist::link_count(); ++i) {
    const netlist::LinkRecord l = netlist::link_at(i);
    if (l.state() == netlist::kRouted || l.shown() != 0) continue;
    const int32_t key = routing_key(l.key());
    if (key <= choice_key) {
      choice = i;
      choice_key = key;
    }
  }
  if (choice == kNoLink) {
    shell::error_beep();
    return false;
  }
  const netlist::LinkRecord link = netlist::link_at(choice);
  // The mark makes the next One go on to another link when this one fails; only an interruption
  // takes it off again.
  link.set_shown(1);
  if (!route_if_unrouted(choice)) link.set_shown(0);
  return true;
}

void route_all_passes() {
  RouterState& r = router_state();
  r.second_pass = false;
  load_pass_strategy();
  // After an interruption the second pass must not start; second_pass is still false here.
  if (!route_all_once()) return;
  if (!every_link_tried()) return;
  // Failed links are still marked and in the failed state; without this reset the second pass
  // would skip them.
  try_again();
  r.second_pass = true;
  load_pass_strategy();
  route_all_once();
  r.second_pass = false;
}

void route_block(int16_t y1, int16_t x1, int16_t y2, int16_t x2) {
  RouterState& r = router_state();
  // Stays on through both passes. The corners may come in any order: y values 900 and 300 are
  // stored as 300 and 900.
  r.block_restriction = true;
  r.block_y1 = std::min(y1, y2);
  r.block_y2 = std::max(y1, y2);
  r.block_x1 = std::min(x1, x2);
  r.block_x2 = std::max(x1, x2);
  // The links outside get state 3 in the first pass and are not counted;
  // the second pass runs once every link inside was tried.
  in_auto_mode(route_all_passes);
  // Puts links outside the block and those that failed twice back to unrouted, so that later
  // commands can try them. It also runs after an interruption.
  try_again();
  r.block_restriction = false;
}

void try_again() {
  netlist::NetlistStatistics& s = netlist::netlist_state().statistics;
  for (uint16_t i = 0; i < netlist::link_count(); ++i) {
    const netlist::LinkRecord l = netlist::link_at(i);
    if (l.state() == netlist::kRouteFailed) {
      // The line is toggled, so it must happen once per failure; the state change below keeps a
      // repeated Try Again from toggling it back.
      netlist::toggle_link_line(i);
      l.set_state(netlist::kUnrouted);
      l.set_shown(0);
    } else if (l.state() == netlist::kOutsideBlock) {
      l.set_state(netlist::kUnrouted);
      l.set_shown(0);
    }
  }
  // The failed links are to be routed again: 5 routes and 3 unconnected become 8 and 0.
  s.routes = uint16_t(s.routes + s.unconnected);
  s.unconnected = 0;
  refresh_router_statistics();
}

bool rip_up_at(int16_t y, int16_t x) {
  const board::SegmentHit hit =
      board::segment_hit_test(y, x, uint16_t(1u << board::board_state().current_layer));
  if (hit.index == board::kNoSegment) return false;
  const uint16_t first = board::run_start(hit.index);
  // The link must be found before the deletion, because link_of_track reads the track's first
  // record.
  const uint16_t link = link_of_track(first);
  board::delete_track(hit.index, erase_segment);
  if (link == kNoLink) {
    netlist::compile_netlist();  // a hand-drawn track: the ratsnest anew
    return true;
  }
  const netlist::LinkRecord l = netlist::link_at(link);
  // The old key named a track record that is now deleted.
  l.set_key(1);
  l.set_state(netlist::kUnrouted);
  netlist::NetlistStatistics& s = netlist::netlist_state().statistics;
  if (s.links > 0) --s.links;
  ++s.routes;
  // Counted anew after the deletion, since the track may have held any number of vias.
  s.vias = netlist::count_vias();
  refresh_router_statistics();
  router_state().rebuild = true;
  return true;
}

// ---- handlers -------------------------------------------------------------------

// The prompts stay until Escape: each choice works at the cursor.
void auto_route_pad() {
  // Read before in_auto_mode hides the cursor; with no pad there the command does nothing.
  const uint16_t pad = pad_under_cursor();
  if (pad != board::kNoRecord) in_auto_mode([pad] { route_pad_links(pad); });
}

void auto_route_module() {
  const shell::CursorView& v = shell::cursor_view();
  const uint16_t module = board::module_at_point(v.cursor_board_y, v.cursor_board_x);
  if (module != board::kNoRecord) in_auto_mode([module] { route_module_links(module); });
}

void auto_route_net() {
  const uint16_t pad = pad_under_cursor();
  if (pad != board::kNoRecord) in_auto_mode([pad] { route_net_links(pad); });
}

void auto_route_rip_up() {
  const shell::CursorView& v = shell::cursor_view();
  rip_up_at(v.cursor_board_y, v.cursor_board_x);
}

// One, All and Try Again stay in the Auto Route list, so they can be
// chosen again.
void auto_route_one() { in_auto_mode([] { route_one(); }); }
void auto_route_all() { in_auto_mode(route_all_passes); }
void auto_route_try_again() { try_again(); }

// Only starts the window selection; the routing itself is done in block_done.
void auto_route_block() { editing::begin_route_window(block_done); }

void auto_route_layer_pairs() {
  router_state().rebuild = true;
  shell::open_working_layers();
}

void strategy_select() {
  RouterState& r = router_state();
  const uint16_t item = shell::menu_engine().chosen_item;
  // Menu items count from 1 and strategies from 0, so item 3 selects strategy 2. An item outside
  // the range keeps the present strategy, which is loaded again below.
  if (item >= 1 && item <= kStrategyCount) r.first_pass_strategy = uint8_t(item - 1);
  r.second_pass = false;
  load_strategy(r.first_pass_strategy);
  show_status_lines();
  shell::leave_menu();
}

}  // namespace autorouter
