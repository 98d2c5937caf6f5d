/*
 * Builds three lists in the net buffer: pads grouped by net name, those pads regrouped by the
 * copper that joins them, then the links between the groups. build_netlist fixes the order,
 * because the node list and the copper groups feed build_path_list, and the path list feeds
 * build_link_list. The copper groups sit in the link region, so they must be used up before the
 * first link is written. The list ends are kept in the board state and the figures in the netlist
 * state's statistics.
 */
#include "netlist/compile.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "board/board_walk.h"
#include "display/board_redraw.h"
#include "netlist/copper_groups.h"
#include "netlist/linking.h"
#include "netlist/net_buffer.h"
#include "netlist/net_patterns.h"
#include "netlist/netlist_state.h"
#include "netlist/priority.h"
#include "netlist/statistics_line.h"
#include "shell/bells.h"
#include "shell/busy_indicator.h"
#include "shell/message_record.h"
#include "shell/messages.h"
#include "shell/prompts.h"

namespace netlist {
namespace {

// Both marks have the same position and width: the blanks of the second print over the letters of
// the first, so they must be changed together.
shell::MessageRecord kCompilingMark{0, 72, 0x0C, 0, "Netlist$"};
shell::MessageRecord kCompilingMarkErased{0, 72, 0x0C, 0, "       $"};
shell::MessageRecord kRoutingLoopError{-1, 1, 14, 0, " Routing Loop Error $"};

using board::BoardState;

// Compares the whole fixed-width name field, so the bytes after a shorter name must match too.
bool same_net(const board::PadRecord& a, const board::PadRecord& b) {
  return std::memcmp(a.net_name(), b.net_name(), board::kNetNameChars) == 0;
}

// Step: the node list. False when it overflowed (it is then empty).
bool build_node_list() {
  BoardState& s = board::board_state();
  NetlistStatistics& stats = netlist_state().statistics;
  for (uint16_t m = board::first_module(); m != board::kNoRecord; m = board::next_module(m)) {
    for (uint16_t p = board::first_pad(m); p != board::kNoRecord; p = board::next_pad(m, p)) {
      const board::PadRecord pad = board::pad_at(p);
      // A visited pad was already collected with an earlier pad of its net, so a net is gathered
      // once, from its first pad in board order.
      if (!pad.on_net() || pad.visited()) continue;
      const uint16_t net_start = s.node_list_end;
      pad.set_visited(true);
      if (!append_net_word(&s.node_list_end, kNodeListLimit, p)) return false;
      // The rest of this module's pads, then every later module's.
      for (uint16_t m2 = m, q = board::next_pad(m, p); m2 != board::kNoRecord;) {
        // Reached at the end of a module and also for a module without pads; the scan ends once m2
        // itself is kNoRecord.
        if (q == board::kNoRecord) {
          m2 = board::next_module(m2);
          if (m2 != board::kNoRecord) q = board::first_pad(m2);
          continue;
        }
        const board::PadRecord other = board::pad_at(q);
        if (!other.visited() && same_net(pad, other)) {
          other.set_visited(true);
          if (!append_net_word(&s.node_list_end, kNodeListLimit, q)) return false;
        }
        q = board::next_pad(m2, q);
      }
      if (!append_net_word(&s.node_list_end, kNodeListLimit, kEndOfGroup)) return false;
      // The count includes the end word: three pads give 4 words and add 3 nodes, while a lone pad
      // gives 2 words and is rolled back to net_start.
      const uint16_t words = uint16_t((s.node_list_end - net_start) / 2);
      if (words == 2) {
        s.node_list_end = net_start;  // a net of one pad is no net
      } else {
        ++stats.nets;
        stats.nodes = uint16_t(stats.nodes + words - 1);
      }
    }
  }
  return true;
}

// The copper groups of the search, looked up by pad: (pad, group start)
// pairs sorted by pad.
std::vector<std::pair<uint16_t, uint16_t>> index_copper_groups(uint16_t copper_end) {
  // A pad where separate pieces of copper end occurs in several groups and gets one pair for each.
  // With groups 5 9 0 and 9 12 0 starting at offset S, the pairs are (5,S), (9,S), (9,S+6),
  // (12,S+6).
  std::vector<std::pair<uint16_t, uint16_t>> index;
  uint16_t group = board::kLinkListStart;
  for (uint16_t at = board::kLinkListStart; at < copper_end; at = uint16_t(at + 2)) {
    const uint16_t word = net_word(at);
    if (word == kEndOfGroup)
      group = uint16_t(at + 2);
    else
      index.emplace_back(word, group);
  }
  std::sort(index.begin(), index.end());
  return index;
}

bool in_region(uint16_t from, uint16_t to, uint16_t pad) {
  for (uint16_t at = from; at < to; at = uint16_t(at + 2))
    if (net_word(at) == pad) return true;
  return false;
}

// Step: the path list from the node list and the copper groups. Only pads
// of the net itself join its groups. False when it overflowed.
bool build_path_list(uint16_t copper_end) {
  BoardState& s = board::board_state();
  NetlistStatistics& stats = netlist_state().statistics;
  const auto index = index_copper_groups(copper_end);
  for (uint16_t net = board::kNodeListStart; net < s.node_list_end;) {
    const uint16_t net_paths = s.path_list_end;
    const board::PadRecord first_pad = board::pad_at(net_word(net));
    uint16_t at = net;
    for (; net_word(at) != kEndOfGroup; at = uint16_t(at + 2)) {
      const uint16_t pad = net_word(at);
      // Copper may already have brought this pad into an earlier group of the net; starting
      // another group from it would list it twice.
      if (in_region(net_paths, s.path_list_end, pad)) continue;
      const uint16_t group = s.path_list_end;
      if (!append_net_word(&s.path_list_end, kPathListLimit, pad)) return false;
      // The group being written is its own work queue: the bound grows as pads are appended, so
      // joins are followed through shared pads. With copper groups {A, B} and {B, C}, seed A
      // brings in B, and B then brings in C.
      for (uint16_t member = group; member < s.path_list_end; member = uint16_t(member + 2)) {
        const uint16_t joined = net_word(member);
        // Pairs compare by pad first, so searching with offset 0 lands on the pad's first pair,
        // and the loop then takes all its groups.
        auto it = std::lower_bound(index.begin(), index.end(), std::make_pair(joined, uint16_t(0)));
        for (; it != index.end() && it->first == joined; ++it) {
          for (uint16_t c = it->second; net_word(c) != kEndOfGroup; c = uint16_t(c + 2)) {
            const uint16_t other = net_word(c);
            if (in_region(group, s.path_list_end, other)) continue;
            // A pad of another net is not appended and so not expanded either: copper that
            // continues only through such a pad joins nothing here.
            if (!same_net(first_pad, board::pad_at(other))) continue;
            if (!append_net_word(&s.path_list_end, kPathListLimit, other)) return false;
          }
        }
      }
      const uint16_t size = uint16_t((s.path_list_end - group) / 2);
      ++stats.paths;
      // A group of n pads counts n - 1 links already made: 4 pads give 3, a pad without copper
      // gives 0.
      stats.links = uint16_t(stats.links + size - 1);
      if (!append_net_word(&s.path_list_end, kPathListLimit, kEndOfGroup)) return false;
    }
    if (!append_net_word(&s.path_list_end, kPathListLimit, kEndOfNet)) return false;
    net = uint16_t(at + 2);
  }
  return true;
}

// Step: the link list, net by net of the path list.
Linking build_link_list() {
  const BoardState& s = board::board_state();
  for (uint16_t net = board::kPathListStart; net < s.path_list_end;) {
    // The region handed to link_net includes the net's end words, because tree linking rewrites
    // the groups in place and fills the space freed by merging with more of them. The end is found
    // before that rewrite.
    uint16_t end = net;
    while (net_word(end) != kEndOfNet) end = uint16_t(end + 2);
    while (end < s.path_list_end && net_word(end) == kEndOfNet) end = uint16_t(end + 2);
    const uint8_t pattern = net_pattern_for(board::pad_at(net_word(net)).net_name());
    const Linking result = link_net(net, end, pattern);
    if (result != Linking::kDone) return result;
    net = end;
  }
  return Linking::kDone;
}

// Reads the link list as it stands, so link_list_end must be set before the call; an empty list
// gives no routes and length 0.
void count_routes() {
  NetlistStatistics& stats = netlist_state().statistics;
  stats.routes = link_count();
  stats.unconnected = 0;
  stats.length_mils = 0;
  for (uint16_t i = 0; i < stats.routes; ++i) {
    const LinkRecord link = link_at(i);
    stats.length_mils += pad_distance(link.first_pad(), link.second_pad());
  }
}

// After an early stop: no half-built lists, no marks, figures that say so.
void drop_paths_and_links() {
  BoardState& s = board::board_state();
  s.path_list_end = board::kPathListStart;
  s.link_list_end = board::kLinkListStart;
  NetlistStatistics& stats = netlist_state().statistics;
  // The node figures are kept: the node list is complete here, unless its own overflow has already
  // emptied it and zeroed them.
  stats.paths = stats.links = 0;
  count_routes();
}

}  // namespace

// build_node_list skips marked pads, so a mark left over from earlier would drop a pad from its
// net.
void clear_visited_marks() {
  for (uint16_t m = board::first_module(); m != board::kNoRecord; m = board::next_module(m))
    for (uint16_t p = board::first_pad(m); p != board::kNoRecord; p = board::next_pad(m, p))
      board::pad_at(p).set_visited(false);
}

uint16_t count_pads() {
  uint16_t pads = 0;
  for (uint16_t m = board::first_module(); m != board::kNoRecord; m = board::next_module(m))
    for (uint16_t p = board::first_pad(m); p != board::kNoRecord; p = board::next_pad(m, p)) ++pads;
  return pads;
}

uint16_t count_vias() {
  const uint16_t count = board::board_state().track_count;
  uint16_t vias = 0;
  // Adding to the 32-bit i, instead of subtracting from count, gives no pairs for a count of 0 or
  // 1.
  for (uint32_t i = 0; i + 1 < count; ++i) {
    const board::PointRecord p = board::point_record(board::kTrackBuffer, uint16_t(i));
    const board::PointRecord q = board::point_record(board::kTrackBuffer, uint16_t(i + 1));
    // The later record's flag tells whether the two are connected; a layer change between separate
    // runs is no via. Three joined records on layers 1, 1 and 2 count one.
    if (q.join_flag() != 0 && q.layer_code() != p.layer_code()) ++vias;
  }
  return vias;
}

CompileResult build_netlist() {
  empty_netlist();
  clear_visited_marks();
  NetlistStatistics& stats = netlist_state().statistics;
  // The later steps add to these figures, so they must start from zero on every compile.
  stats = NetlistStatistics{};
  stats.pads = count_pads();
  stats.vias = count_vias();

  CompileResult result = CompileResult::kCompiled;
  if (!build_node_list()) {
    shell::buffer_full_error();
    empty_netlist();
    stats.nets = stats.nodes = 0;
    result = CompileResult::kNodeListFull;
  }
  show_statistics_line();

  uint16_t copper_end = board::kLinkListStart;
  if (result == CompileResult::kCompiled) {
    switch (find_copper_groups(&copper_end)) {
      case CopperSearch::kDone:
        break;
      case CopperSearch::kFull:
        shell::buffer_full_error();
        result = CompileResult::kCopperFull;
        break;
      case CopperSearch::kInterrupted:
        shell::error_beep();
        shell::print_message(kRoutingLoopError);
        display::redraw();
        result = CompileResult::kInterrupted;
        break;
    }
  }
  // The result is tested first, so groups left by a copper search that stopped early are not read.
  if (result == CompileResult::kCompiled && !build_path_list(copper_end)) {
    shell::buffer_full_error();
    result = CompileResult::kPathListFull;
  }
  // The copper groups are scratch: the link list starts empty.
  board::board_state().link_list_end = board::kLinkListStart;
  if (result != CompileResult::kCompiled) {
    drop_paths_and_links();
  } else {
    show_statistics_line();
    // A failure here, kScratchFull included, is reported as kLinkListFull and discards only the
    // links; the node and path lists stay, and count_routes then finds no routes.
    if (build_link_list() != Linking::kDone) {
      shell::buffer_full_error();
      board::board_state().link_list_end = board::kLinkListStart;
      result = CompileResult::kLinkListFull;
    }
    count_routes();
  }
  // After " Routing Loop Error " the compile stops where it was: the
  // message stays in view.
  if (result != CompileResult::kInterrupted) show_statistics_line();
  clear_visited_marks();
  // The netlist now agrees with the board.
  if (result == CompileResult::kCompiled) board::board_state().modified = false;
  return result;
}

// The compile's result is not looked at: the priority is applied to whatever links it left, even
// none.
void prepare_netlist_for_auto_route() {
  if (board::board_modified()) compile_netlist();
  apply_priority(netlist_state().priority);
}

CompileResult compile_netlist() {
  shell::open_busy_indicator();
  shell::print_message(kCompilingMark);
  const CompileResult result = build_netlist();
  shell::print_message(kCompilingMarkErased);
  shell::close_busy_indicator();
  return result;
}

}  // namespace netlist
