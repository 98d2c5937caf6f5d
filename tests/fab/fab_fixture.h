#pragma once
// Boards for the fabrication tests, as board file bytes: the demo board of
// the workspace, small boards made of pads, tracks and vias, and a
// generated dense board.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace test_support {

std::vector<uint8_t> read_bytes(const std::string& path);
std::string read_text(const std::string& path);
std::vector<uint8_t> demo_board_file();

// A board being built: modules of pads, track records, the edge.
struct FabPad {
  uint8_t type;
  int16_t vertical, horizontal;
  uint8_t sides, drill;
  int16_t y, x;
  uint8_t orientation = 0;
};
class BoardBuilder {
 public:
  explicit BoardBuilder(uint8_t layer_count_code = 1);
  void module(std::initializer_list<FabPad> pads) { module(std::vector<FabPad>(pads)); }
  void module(const std::vector<FabPad>& pads);
  // A track on one layer through the points, `width` mils.
  void track(uint8_t layer, uint8_t width,
             std::initializer_list<std::pair<int16_t, int16_t>> points);
  // A through via of `size` mils from `layer_a` to `layer_b` with a stub on each.
  void via(int16_t y, int16_t x, uint8_t size, uint8_t track_width);
  void edge(int16_t y_min, int16_t x_min, int16_t y_max, int16_t x_max);
  // The board file, tidied and headed as a save writes it.
  std::vector<uint8_t> file();
};

// A dense board: a grid of 14-pin DIL packages with drilled round pads,
// two-pin SMD parts beside each, tracks between neighbouring pads on both
// sides with a through via on each, and an edge around it.
std::vector<uint8_t> dense_board_file(int columns, int rows);

}  // namespace test_support
