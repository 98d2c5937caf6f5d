// The Tree and Chain links of nets of up to 60 pads on a 100-mil grid
// (where equal distances abound) against plain reference versions written
// straight from the rules, so the faster bookkeeping of the compile keeps
// every tie and every merge order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "board/board_walk.h"
#include "netlist/compile.h"
#include "netlist/linking.h"
#include "netlist/netlist_state.h"
#include "netlist_boards.h"
#include "netlist_fixture.h"

namespace {

using Group = std::vector<uint16_t>;
using Links = std::vector<std::pair<uint16_t, uint16_t>>;

struct Pair {
  uint32_t distance = UINT32_MAX;
  uint16_t from = 0, to = 0;
};
Pair closest(const Group& a, const Group& b) {
  Pair best;
  for (const uint16_t p : a)
    for (const uint16_t q : b) {
      const uint32_t d = netlist::pad_distance(p, q);
      if (d < best.distance) best = {d, p, q};
    }
  return best;
}

// Tree: the closest pair of groups (first found on ties), merged to the end.
Links reference_tree(std::vector<Group> groups) {
  Links links;
  for (;;) {
    size_t bi = 0, bj = 0;
    Pair best;
    for (size_t i = 0; i < groups.size(); ++i)
      for (size_t j = i + 1; j < groups.size(); ++j) {
        const Pair p = closest(groups[i], groups[j]);
        if (p.distance < netlist::kCandidateDistance && p.distance < best.distance) {
          best = p;
          bi = i;
          bj = j;
        }
      }
    if (best.distance == UINT32_MAX) return links;
    links.emplace_back(best.from, best.to);
    Group merged = groups[bi];
    merged.insert(merged.end(), groups[bj].begin(), groups[bj].end());
    groups.erase(groups.begin() + long(bj));
    groups.erase(groups.begin() + long(bi));
    groups.push_back(merged);
  }
}

// Chain: every start walked to the nearest group left; the smallest total.
Links reference_chain(const std::vector<Group>& groups) {
  const auto walk = [&](size_t start, uint64_t* total) {
    std::vector<size_t> chain{start};
    std::set<size_t> used{start};
    *total = 0;
    for (size_t current = start;;) {
      size_t next = SIZE_MAX;
      uint32_t d = UINT32_MAX;
      for (size_t g = 0; g < groups.size(); ++g) {
        if (used.count(g)) continue;
        const uint32_t dg = closest(groups[current], groups[g]).distance;
        if (dg < netlist::kCandidateDistance && dg < d) {
          d = dg;
          next = g;
        }
      }
      if (next == SIZE_MAX) return chain;
      *total += d;
      used.insert(next);
      chain.push_back(next);
      current = next;
    }
  };
  size_t kept = 0;
  uint64_t kept_total = UINT64_MAX;
  for (size_t s = 0; s < groups.size(); ++s) {
    uint64_t total = 0;
    walk(s, &total);
    if (total < kept_total) {
      kept_total = total;
      kept = s;
    }
  }
  uint64_t total = 0;
  const std::vector<size_t> chain = walk(kept, &total);
  Links links;
  for (size_t i = 0; i + 1 < chain.size(); ++i) {
    const Pair p = closest(groups[chain[i]], groups[chain[i + 1]]);
    links.emplace_back(p.from, p.to);
  }
  return links;
}

class LinkingReference : public netlist_test::NetlistTest,
                         public testing::WithParamInterface<int> {};

// Catches a Tree or Chain that departs from the rules on ties or merges.
TEST_P(LinkingReference, SameLinksAsTheRules) {
  std::mt19937 random{unsigned(GetParam())};
  const size_t pads = 2 + random() % 59;
  std::set<std::pair<int16_t, int16_t>> places;
  while (places.size() < pads)
    places.insert({int16_t(1000 + 100 * (random() % 12)), int16_t(1000 + 100 * (random() % 12))});
  // One module holding every pad of net N, in a random order of places.
  std::vector<std::pair<int16_t, int16_t>> order(places.begin(), places.end());
  std::shuffle(order.begin(), order.end(), random);
  for (const auto& [y, x] : order)
    netlist_test::add_pads_module({{"1", "N", y, x}}, {"00000001", "R", {"R"}});
  std::vector<Group> groups;
  for (uint16_t m = board::first_module(); m != board::kNoRecord; m = board::next_module(m))
    groups.push_back({board::first_pad(m)});
  const bool chain = GetParam() % 2 == 1;
  netlist::netlist_state().net_pattern = chain ? netlist::kChainPattern : netlist::kTreePattern;
  ASSERT_EQ(netlist::build_netlist(), netlist::CompileResult::kCompiled);
  EXPECT_EQ(links(), chain ? reference_chain(groups) : reference_tree(groups));
}

INSTANTIATE_TEST_SUITE_P(Seeds, LinkingReference, testing::Range(1, 41),
                         [](const testing::TestParamInfo<int>& p) {
                           return std::string(p.param % 2 ? "Chain" : "Tree") +
                                  std::to_string(p.param);
                         });

}  // namespace
