/*
 * Lays out every pad, deals nets to pads still free, then creates the pads in one add_pads call
 * and links the pads of each net. The vectors places, net_of, names, specs and refs share one
 * index per pad, so their order must stay the same. The router fixture must be started first,
 * since pads and links go into its live board.
 */
#include "dense_board.h"

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "router_fixture.h"

namespace test_support {

uint16_t make_dense_board(const DenseBoard& shape) {
  std::vector<PadSpec> specs;
  std::vector<std::string> names;  // kept alive for the specs' net pointers
  names.reserve(4096);
  // Every pad first without a net; nets are given below.
  struct Placed {
    int16_t y, x;
    uint8_t orientation = 0;
  };
  std::vector<Placed> places;
  const int16_t origin = shape.origin;
  for (int r = 0; r < shape.ic_rows; ++r)
    for (int c = 0; c < shape.ic_columns; ++c) {
      const int16_t y0 = int16_t(origin + r * 1000), x0 = int16_t(origin + c * 1100);
      for (int i = 0; i < 7; ++i) {
        // Package pads are entered across their row.
        places.push_back({y0, int16_t(x0 + i * 100), 1});
        places.push_back({int16_t(y0 + 300), int16_t(x0 + i * 100), 1});
      }
      // A two-pin part below each package.
      places.push_back({int16_t(y0 + 600), int16_t(x0 + 100)});
      places.push_back({int16_t(y0 + 600), int16_t(x0 + 400)});
    }
  // The standard fixes this generator's sequence, and plain remainders are used instead of library
  // distributions, so a seed gives the same board with every standard library.
  std::mt19937 random(shape.seed);
  std::vector<int> net_of(places.size(), -1);
  for (int n = 0; n < shape.nets; ++n) {
    // A first free pad, and one or two free pads within 1,200 mils of it.
    std::vector<int> free;
    for (size_t i = 0; i < places.size(); ++i)
      if (net_of[i] < 0) free.push_back(int(i));
    if (free.size() < 2) break;
    const int first = free[random() % free.size()];
    std::vector<int> near;
    for (int i : free)
      if (i != first && std::abs(places[i].y - places[first].y) + std::abs(places[i].x - places[first].x) < 1200)
        near.push_back(i);
    // A pad with no free neighbour stays free and the number n goes unused.
    if (near.empty()) continue;
    net_of[first] = n;
    const int members = 1 + int(random() % 2);
    for (int m = 0; m < members && !near.empty(); ++m) {
      const size_t pick = random() % near.size();
      net_of[near[pick]] = n;
      near.erase(near.begin() + long(pick));
    }
  }
  for (size_t i = 0; i < places.size(); ++i) {
    char name[12] = "";
    if (net_of[i] >= 0) std::snprintf(name, sizeof name, "N%d", net_of[i]);
    names.emplace_back(name);
    PadSpec p{places[i].y, places[i].x, nullptr};
    p.vertical = 60;
    p.horizontal = 60;
    p.orientation = places[i].orientation;
    specs.push_back(p);
  }
  // Pointers are taken only once names is complete: a growing vector moves its strings, and short
  // ones may keep their characters inside the object.
  for (size_t i = 0; i < specs.size(); ++i) specs[i].net = names[i].c_str();
  const std::vector<uint16_t> refs = add_pads(specs);
  uint16_t links = 0;
  // Three pads of one net, say 3, 8 and 20, give two links: 3-8 and 8-20.
  for (int n = 0; n < shape.nets; ++n) {
    int previous = -1;
    for (size_t i = 0; i < places.size(); ++i)
      if (net_of[i] == n) {
        if (previous >= 0) {
          add_link(refs[size_t(previous)], refs[i]);
          ++links;
        }
        previous = int(i);
      }
  }
  return links;
}

}  // namespace test_support
