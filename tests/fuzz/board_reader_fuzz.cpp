// Fuzz target of the board file reader: any bytes go through the header
// and record checks and the copy into the buffers. A refused file leaves the board as
// it was; an accepted one gives fill states within the capacities and
// writes back as the very bytes it was read from.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <span>

#include "board/board_file.h"

namespace {

void check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::unique_ptr<board::BoardState> board = std::make_unique<board::BoardState>();
  board::BoardState& b = *board;
  // An emptied board with a mark in its header, to see a refusal touch it.
  b.module_end = board::kFirstModuleOffset;
  b.text_end = 0;
  b.edge_count = b.track_count = b.zone_count = 0;
  b.module_buffer[0] = 0x5A;

  const std::span<const uint8_t> file(data, size);
  board::BoardFileLayout layout{};
  const bool checked = board::check_board_file(file, &layout);
  const bool loaded = board::load_board_image(file, b);
  check(checked == loaded);
  if (!loaded) {
    check(b.module_end == board::kFirstModuleOffset && b.text_end == 0);
    check(b.edge_count == 0 && b.track_count == 0 && b.zone_count == 0);
    check(b.module_buffer[0] == 0x5A);
    return 0;
  }
  check(b.module_end >= board::kFirstModuleOffset && b.module_end <= board::kModuleBufferBytes);
  check(b.text_end <= board::kTextBufferBytes);
  check(b.edge_count <= board::kEdgeCapacity && b.track_count <= board::kTrackCapacity &&
        b.zone_count <= board::kZoneCapacity);
  check(b.layer_count_code <= 15);
  check(layout.length <= size && board::board_file_length(b) == layout.length);
  size_t at = 0;
  for (const auto& part : board::board_file_sections(b)) {
    check(std::memcmp(part.data(), data + at, part.size()) == 0);
    at += part.size();
  }
  return 0;
}
