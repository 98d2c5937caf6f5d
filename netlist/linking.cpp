#include "netlist/linking.h"

#include <cstdlib>
#include <vector>

#include "board/board_operations.h"
#include "board/board_walk.h"
#include "board/segment_hit_test.h"
#include "board/track_runs.h"
#include "netlist/net_buffer.h"
#include "netlist/netlist_state.h"

namespace netlist {
namespace {

using Group = std::vector<uint16_t>;

constexpr uint32_t kNoDistance = 0xFFFFFFFF;

// The closest pair of pads between two groups: the first group's pads in
// order, for each the second's in order, the first smallest distance kept.
struct PairChoice {
  uint32_t distance = kNoDistance;
  uint16_t from = 0, to = 0;
};

PairChoice closest_pair(const Group& a, const Group& b) {
  PairChoice best;
  for (const uint16_t p : a)
    for (const uint16_t q : b) {
      const uint32_t d = pad_distance(p, q);
      if (d < best.distance) best = {d, p, q};
    }
  return best;
}

uint32_t group_distance(const Group& a, const Group& b) { return closest_pair(a, b).distance; }

bool candidate(uint32_t distance) { return distance < kCandidateDistance; }

// The groups of one net, as the path list holds them.
std::vector<Group> read_groups(uint16_t net_start) {
  std::vector<Group> groups;
  Group group;
  for (uint16_t at = net_start;; at = uint16_t(at + 2)) {
    const uint16_t word = net_word(at);
    if (word == kEndOfNet) break;
    if (word == kEndOfGroup) {
      groups.push_back(group);
      group.clear();
    } else {
      group.push_back(word);
    }
  }
  return groups;
}

// Writes the groups back over the net's region, all-ones words after them.
void write_groups(const std::vector<Group>& groups, uint16_t net_start, uint16_t region_end) {
  uint16_t at = net_start;
  for (const Group& g : groups) {
    for (const uint16_t pad : g) {
      set_net_word(at, pad);
      at = uint16_t(at + 2);
    }
    set_net_word(at, kEndOfGroup);
    at = uint16_t(at + 2);
  }
  for (; at < region_end; at = uint16_t(at + 2)) set_net_word(at, kEndOfNet);
}

// Tree linking. Groups live in slots; `order` lists the live slots in list
// order. A merged group takes the first group's slot and goes to the end
// of the order, so the order of every other pair stays as it was and their
// distances stay valid. Each slot keeps the best later partner of its row.
Linking link_tree(std::vector<Group>& groups, std::vector<size_t>& order) {
  const size_t n = groups.size();
  order.resize(n);
  for (size_t i = 0; i < n; ++i) order[i] = i;
  if (n < 2) return Linking::kDone;
  std::vector<uint32_t> distance(n * n, kNoDistance);
  const auto dist = [&](size_t s, size_t t) -> uint32_t& { return distance[s * n + t]; };
  for (size_t i = 0; i < n; ++i)
    for (size_t j = i + 1; j < n; ++j)
      dist(i, j) = dist(j, i) = group_distance(groups[i], groups[j]);

  // Each live slot keeps its best partner later in the order (the first
  // one on ties); the closest pair is then the first row with the smallest
  // distance. A merge only changes the rows that pointed at the two groups
  // and offers every row the merged group, which comes last.
  std::vector<size_t> best(n, SIZE_MAX);
  const auto find_best = [&](size_t p) {
    size_t partner = SIZE_MAX;
    for (size_t q = p + 1; q < order.size(); ++q)
      if (partner == SIZE_MAX || dist(order[p], order[q]) < dist(order[p], partner))
        partner = order[q];
    best[order[p]] = partner;
  };
  for (size_t p = 0; p < n; ++p) find_best(p);

  for (;;) {
    size_t first = SIZE_MAX, second = SIZE_MAX;
    for (size_t p = 0; p + 1 < order.size(); ++p) {
      const size_t s = order[p], partner = best[s];
      if (partner == SIZE_MAX || !candidate(dist(s, partner))) continue;
      if (first == SIZE_MAX || dist(s, partner) < dist(first, second)) {
        first = s;
        second = partner;
      }
    }
    if (first == SIZE_MAX) return Linking::kDone;
    const PairChoice pair = closest_pair(groups[first], groups[second]);
    if (groups[first].size() + groups[second].size() + 1 > kMergeScratchWords)
      return Linking::kScratchFull;
    if (!append_link(pair.from, pair.to)) return Linking::kLinkListFull;

    Group& merged = groups[first];
    merged.insert(merged.end(), groups[second].begin(), groups[second].end());
    groups[second].clear();
    size_t kept = 0;
    for (const size_t s : order)
      if (s != first && s != second) order[kept++] = s;
    order.resize(kept);
    order.push_back(first);
    best[first] = SIZE_MAX;
    for (size_t p = 0; p + 1 < order.size(); ++p) {
      const size_t s = order[p];
      dist(s, first) = dist(first, s) = group_distance(groups[s], merged);
    }
    for (size_t p = 0; p + 1 < order.size(); ++p) {
      const size_t s = order[p];
      if (best[s] == first || best[s] == second)
        find_best(p);
      else if (best[s] == SIZE_MAX || dist(s, first) < dist(s, best[s]))
        best[s] = first;
    }
  }
}

// The chain from `start`: each step to the nearest group not yet in it.
// A chain whose total passes `give_up` is left unfinished (it cannot be
// kept); its total then exceeds `give_up`.
std::vector<size_t> chain_from(size_t start, const std::vector<uint32_t>& distance, size_t n,
                               uint32_t* total, uint32_t give_up = kNoDistance) {
  std::vector<size_t> chain{start};
  std::vector<uint8_t> in_chain(n, 0);
  in_chain[start] = 1;
  *total = 0;
  for (size_t current = start;;) {
    size_t next = SIZE_MAX;
    for (size_t g = 0; g < n; ++g) {
      if (in_chain[g] || !candidate(distance[current * n + g])) continue;
      if (next == SIZE_MAX || distance[current * n + g] < distance[current * n + next]) next = g;
    }
    if (next == SIZE_MAX) return chain;
    *total += distance[current * n + next];
    if (*total > give_up) return chain;
    in_chain[next] = 1;
    chain.push_back(next);
    current = next;
  }
}

// One track joins the two pads: segments of one run lie over both centres
// on layers of the pads.
bool one_track_joins(uint16_t a, uint16_t b) {
  const board::PadRecord pa = board::pad_at(a), pb = board::pad_at(b);
  const uint16_t mask_a = board::pad_layer_mask(pa), mask_b = board::pad_layer_mask(pb);
  for (board::SegmentHit ha = board::segment_hit_test(pa.y(), pa.x(), mask_a, 0);
       ha.index != board::kNoSegment;
       ha = board::segment_hit_test(pa.y(), pa.x(), mask_a, uint16_t(ha.index + 1))) {
    const uint16_t run = board::run_start(ha.index);
    for (board::SegmentHit hb = board::segment_hit_test(pb.y(), pb.x(), mask_b, 0);
         hb.index != board::kNoSegment;
         hb = board::segment_hit_test(pb.y(), pb.x(), mask_b, uint16_t(hb.index + 1)))
      if (board::run_start(hb.index) == run) return true;
  }
  return false;
}

Linking link_chain(const std::vector<Group>& groups) {
  const size_t n = groups.size();
  if (n < 2) return Linking::kDone;
  std::vector<uint32_t> distance(n * n, kNoDistance);
  for (size_t i = 0; i < n; ++i)
    for (size_t j = i + 1; j < n; ++j)
      distance[i * n + j] = distance[j * n + i] = group_distance(groups[i], groups[j]);
  size_t kept = 0;
  uint32_t kept_total = kNoDistance;
  for (size_t start = 0; start < n; ++start) {
    uint32_t total = 0;
    chain_from(start, distance, n, &total, kept_total);
    if (total < kept_total) {
      kept_total = total;
      kept = start;
    }
  }
  uint32_t total = 0;
  const std::vector<size_t> chain = chain_from(kept, distance, n, &total);
  for (size_t i = 0; i + 1 < chain.size(); ++i) {
    const PairChoice pair = closest_pair(groups[chain[i]], groups[chain[i + 1]]);
    if (!append_link(pair.from, pair.to)) return Linking::kLinkListFull;
    if (one_track_joins(pair.from, pair.to))
      board::board_state().link_list_end =
          uint16_t(board::board_state().link_list_end - kLinkRecordBytes);
  }
  return Linking::kDone;
}

Linking link_star(const std::vector<Group>& groups) {
  int32_t sum_y = 0, sum_x = 0, pads = 0;
  for (const Group& g : groups)
    for (const uint16_t p : g) {
      sum_y += board::pad_at(p).y();
      sum_x += board::pad_at(p).x();
      ++pads;
    }
  if (pads == 0) return Linking::kDone;
  const int32_t centre_y = sum_y / pads, centre_x = sum_x / pads;
  size_t hub_group = 0, hub_index = 0;
  uint32_t hub_distance = kNoDistance;
  for (size_t g = 0; g < groups.size(); ++g)
    for (size_t i = 0; i < groups[g].size(); ++i) {
      const board::PadRecord pad = board::pad_at(groups[g][i]);
      const uint32_t d = uint32_t(std::abs(pad.y() - centre_y) + std::abs(pad.x() - centre_x));
      if (d < hub_distance) {
        hub_distance = d;
        hub_group = g;
        hub_index = i;
      }
    }
  const Group hub(groups[hub_group].begin() + long(hub_index), groups[hub_group].end());
  for (size_t g = 0; g < groups.size(); ++g) {
    if (g == hub_group) continue;
    const PairChoice pair = closest_pair(groups[g], hub);
    if (!candidate(pair.distance)) continue;
    if (!append_link(pair.from, pair.to)) return Linking::kLinkListFull;
  }
  return Linking::kDone;
}

}  // namespace

uint32_t pad_distance(uint16_t a, uint16_t b) {
  const board::PadRecord pa = board::pad_at(a), pb = board::pad_at(b);
  return uint32_t(std::abs(int32_t(pa.y()) - pb.y()) + std::abs(int32_t(pa.x()) - pb.x()));
}

Linking link_net(uint16_t net_start, uint16_t region_end, uint8_t pattern) {
  switch (pattern) {
    case 3:
    case 4:
    case 5:
    case 6:
      return Linking::kDone;
    case kChainPattern:
      return link_chain(read_groups(net_start));
    case kStarPattern:
      return link_star(read_groups(net_start));
    default:
      break;
  }
  std::vector<Group> groups = read_groups(net_start);
  std::vector<size_t> order;
  const Linking result = link_tree(groups, order);
  std::vector<Group> merged;
  for (const size_t slot : order) merged.push_back(groups[slot]);
  write_groups(merged, net_start, region_end);
  return result;
}

}  // namespace netlist
