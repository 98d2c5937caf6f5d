#pragma once
// A dense generated board for the router tests and benchmarks: rows of
// 14-pin DIL packages and two-pin parts on a 100-mil pitch, nets drawn at
// random among nearby pads (a fixed seed), and their links written into
// the link list as chains. Returns the number of links.
#include <cstdint>

namespace test_support {

struct DenseBoard {
  int ic_columns = 4, ic_rows = 3;  // DIL packages
  uint32_t seed = 1;
  int nets = 60;
  int16_t origin = 500;  // off the grid when not a multiple of the pitch
};

uint16_t make_dense_board(const DenseBoard& shape);

}  // namespace test_support
