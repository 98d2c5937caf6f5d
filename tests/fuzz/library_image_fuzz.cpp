// Fuzz target of the library module image check: any bytes go through the
// validator. An accepted image's sections must lie inside it, in order, in
// whole entries. It is placed on a board as Place > Module places it (the
// placement transform at a point, turn and side taken from the input), and
// four quarter turns at its anchor, or two changes of side, must give back
// its bytes (the bounding box apart, which each placement orders anew). An
// accepted image whose sections fit the work buffer is loaded into the
// library work buffer and written back out as the very bytes read.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <span>

#include "board/board_buffers.h"
#include "board/board_walk.h"
#include "board/library_image.h"
#include "board/module_record.h"
#include "editing/module_placement.h"
#include "library/library_work_buffer.h"

namespace {

void check(bool condition) {
  if (!condition) std::abort();
}

// The record at 48 on the board, the bounding box left out.
bool same_but_box(const uint8_t* a, const uint8_t* b, size_t length) {
  return std::memcmp(a, b, 12) == 0 && std::memcmp(a + 20, b + 20, length - 20) == 0;
}

void check_placement(std::span<const uint8_t> image) {
  board::BoardState& s = board::board_state();
  std::memcpy(s.module_buffer.data() + board::kFirstModuleOffset, image.data(), image.size());
  s.module_end = uint16_t(board::kFirstModuleOffset + image.size());
  const uint16_t m = board::kFirstModuleOffset;
  check(board::first_module() == m && board::next_module(m) == board::kNoRecord);

  const int16_t y = int16_t(image[0] | (image[1] << 8)), x = int16_t(image[2] | (image[3] << 8));
  const uint8_t rotation = image[4] & 3, side = image[5] & 1;
  editing::transform_module(m, rotation, side, y, x);
  const board::ModuleHeader h = board::module_at(m);
  check(h.y_min() <= h.y_max() && h.x_min() <= h.x_max());
  check(h.anchor_y() == y && h.anchor_x() == x && h.orientation() == rotation);
  const uint8_t* record = s.module_buffer.data() + m;
  const std::unique_ptr<uint8_t[]> placed(new uint8_t[image.size()]);
  std::memcpy(placed.get(), record, image.size());

  for (int turn = 1; turn <= 4; ++turn)
    editing::transform_module(m, uint8_t((rotation + turn) & 3), side, y, x);
  check(same_but_box(record, placed.get(), image.size()));
  editing::transform_module(m, rotation, uint8_t(side ^ 1), y, x);
  editing::transform_module(m, rotation, side, y, x);
  check(same_but_box(record, placed.get(), image.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> image(data, size);
  board::LibraryImageLayout layout{};
  if (!board::validate_library_image(image, &layout)) return 0;
  check(layout.length == size && size >= board::kModuleHeaderBytes);
  check(board::kModuleHeaderBytes + layout.outline_bytes + layout.name_text_bytes +
            layout.pad_bytes ==
        size);
  check(layout.outline_bytes % board::kOutlinePointBytes == 0);
  check(layout.name_text_bytes % board::kNameTextBytes == 0);
  check(layout.pad_bytes % board::kPadRecordBytes == 0);
  check(data[8] == board::kModuleMagic || data[8] == board::kModuleMagicAccepted);
  check_placement(image);
  if (!board::library_image_fits_work_buffer(layout)) return 0;

  library::load_work_buffer(image);
  check(library::work_buffer_record_length() == size);
  size_t at = board::kModuleHeaderBytes;
  const auto parts = library::work_buffer_file_sections();
  check(std::memcmp(parts[0].data(), data, board::kModuleHeaderBytes) == 0);
  for (size_t i = 1; i < parts.size(); ++i) {
    check(at + parts[i].size() <= size);
    check(std::memcmp(parts[i].data(), data + at, parts[i].size()) == 0);
    at += parts[i].size();
  }
  check(at == size);
  return 0;
}
