/*
 * Builds board files in memory for tests by filling the shared state behind board::board_state()
 * and then writing it out as bytes. A BoardBuilder has no data of its own: constructing one resets
 * that state, its drawing methods append records to it, and file() tidies it and joins its
 * sections. Two builders in use at once would therefore write into the same board.
 * dense_board_file() runs this whole sequence over a grid of packages. Failed appends are caught
 * with ASSERT, which leaves only the builder method it stands in, so the calling test carries on.
 */
#include "fab_fixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "board/board_buffers.h"
#include "board/board_file.h"
#include "board/board_operations.h"
#include "board/module_record.h"
#include "board/pad_record.h"
#include "board/point_record.h"

namespace test_support {

// A path that cannot be opened gives an empty vector, not an error, so the failure shows only
// where the bytes are used.
std::vector<uint8_t> read_bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string read_text(const std::string& path) {
  const std::vector<uint8_t> b = read_bytes(path);
  return {b.begin(), b.end()};
}

std::vector<uint8_t> demo_board_file() {
  return read_bytes(std::string(PCB_WORKSPACE) + "/DESIGN/DEMO.PCB");
}

BoardBuilder::BoardBuilder(uint8_t layer_count_code) {
  board::make_fresh_board_state();
  // Set after the reset, which starts the state afresh. Code 1 gives two copper layers and code 3
  // gives four.
  board::board_state().layer_count_code = layer_count_code;
}

void BoardBuilder::module(const std::vector<FabPad>& pads) {
  const uint32_t length =
      board::kModuleHeaderBytes + uint32_t(pads.size()) * board::kPadRecordBytes;
  std::vector<uint8_t> image(length, 0);
  const board::ModuleHeader h{{image.data(), 0}};
  h.set_magic(board::kModuleMagic);
  h.set_side(board::kComponentSide);
  // The limits start inverted so that the first pad replaces all four. The box spans pad centres,
  // not copper: pads at (1000, 1000) and (1000, 2000), as y and x, give y 1000..1000 and x
  // 1000..2000.
  int16_t y0 = 32767, y1 = -32768, x0 = 32767, x1 = -32768;
  for (const FabPad& p : pads) {
    y0 = std::min(y0, p.y), y1 = std::max(y1, p.y), x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
  }
  h.set_bounding_box(y0, y1, x0, x1);
  h.set_anchor(y0, x0);
  h.set_sections(0, 0, uint16_t(pads.size()));
  board::put_padded(h.module_name(), "FAB", board::kModuleNameChars);
  // The pads are the last records before pad_end(), so the first is found by stepping back over
  // all of them.
  uint32_t at = h.pad_end() - uint32_t(pads.size()) * board::kPadRecordBytes;
  for (const FabPad& s : pads) {
    const board::PadRecord p{{image.data(), at}};
    board::put_padded(p.pad_name(), "1", board::kPadNameChars);
    board::put_padded(p.net_name(), "", board::kNetNameChars);
    p.set_type(s.type);
    p.set_size(s.vertical, s.horizontal);
    p.set_orientation(s.orientation);
    p.set_sides_byte(s.sides);
    p.set_drill(s.drill);
    p.set_position(s.y, s.x);
    at += board::kPadRecordBytes;
  }
  ASSERT_TRUE(board::append_module_image(image.data(), uint16_t(image.size())));
}

void BoardBuilder::track(uint8_t layer, uint8_t width,
                         std::initializer_list<std::pair<int16_t, int16_t>> points) {
  // Join 0 starts a new line and 1 continues from the record before, so n points make n - 1
  // segments.
  uint8_t join = 0;
  for (const auto& [y, x] : points) {
    ASSERT_TRUE(
        board::append_point(board::kTrackBuffer,
                            {board::track_flags(join, board::kTrackPoint, layer), width, y, x, 0}));
    join = 1;
  }
}

void BoardBuilder::via(int16_t y, int16_t x, uint8_t size, uint8_t track_width) {
  const auto add = [](uint8_t join, uint8_t kind, uint8_t layer, uint8_t width, int16_t py,
                      int16_t px) {
    ASSERT_TRUE(board::append_point(board::kTrackBuffer,
                                    {board::track_flags(join, kind, layer), width, py, px, 0}));
  };
  // The via record on layer 1 is followed by a joined point at the same place on layer 0. That
  // change of layer without movement marks the hole; the outer two records are the 100-mil stubs.
  add(0, board::kTrackPoint, 1, track_width, int16_t(y - 100), x);
  add(1, board::kThroughVia, 1, size, y, x);
  add(1, board::kTrackPoint, 0, track_width, y, x);
  add(1, board::kTrackPoint, 0, track_width, int16_t(y + 100), x);
}

void BoardBuilder::edge(int16_t y_min, int16_t x_min, int16_t y_max, int16_t x_max) {
  // The first corner is repeated at the end to close the outline, so five records make four sides.
  const int16_t corners[][2] = {
      {y_min, x_min}, {y_min, x_max}, {y_max, x_max}, {y_max, x_min}, {y_min, x_min}};
  for (size_t i = 0; i < std::size(corners); ++i)
    ASSERT_TRUE(board::append_point(board::kEdgeBuffer,
                                    {uint8_t(i == 0 ? 0 : 1), 0, corners[i][0], corners[i][1], 0}));
}

std::vector<uint8_t> BoardBuilder::file() {
  // Must run before the sections are gathered, because the spans show the state as it then is.
  board::prepare_board_for_saving();
  std::vector<uint8_t> bytes;
  for (std::span<const uint8_t> part : board::board_file_sections(board::board_state()))
    bytes.insert(bytes.end(), part.begin(), part.end());
  return bytes;
}

std::vector<uint8_t> dense_board_file(int columns, int rows) {
  BoardBuilder b;
  // Coordinates are 16-bit, so the far edge must stay within 32767: at most 22 columns (1000 + 22
  // * 1400 = 31800) and 26 rows (1000 + 26 * 1200 = 32200).
  constexpr int16_t kOrigin = 1000, kPitchY = 1200, kPitchX = 1400;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) {
      const int16_t y0 = int16_t(kOrigin + r * kPitchY), x0 = int16_t(kOrigin + c * kPitchX);
      std::vector<FabPad> pads;
      for (int i = 0; i < 7; ++i) {
        const uint8_t type = i == 0 ? board::kRectanglePad : board::kCirclePad;
        pads.push_back({type, 60, 60, board::kBothSidesPad, uint8_t(i == 0 ? 35 : 32),
                        int16_t(y0 + i * 100), x0});
        pads.push_back({board::kCirclePad, 60, 60, board::kBothSidesPad, 32, int16_t(y0 + i * 100),
                        int16_t(x0 + 300)});
      }
      pads.push_back({board::kSmdPad, 50, 40, board::kComponentPad, 0, y0, int16_t(x0 + 700)});
      pads.push_back({board::kSmdPad, 50, 40, board::kComponentPad, 0, y0, int16_t(x0 + 790)});
      pads.push_back({board::kOvalPad, 90, 60, board::kBothSidesPad, 40, int16_t(y0 + 800),
                      int16_t(x0 + 700), 1});
      b.module(pads);
      // Pin 1 to the SMD part on the top, pin 8 along the bottom to the next row.
      b.track(1, 15,
              {{y0, x0},
               {int16_t(y0 - 150), int16_t(x0 + 150)},
               {int16_t(y0 - 150), int16_t(x0 + 550)},
               {y0, int16_t(x0 + 700)}});
      b.track(0, 25,
              {{int16_t(y0 + 600), int16_t(x0 + 300)},
               {int16_t(y0 + 800), int16_t(x0 + 500)},
               {int16_t(y0 + 800), int16_t(x0 + 700)}});
      b.via(int16_t(y0 + 350), int16_t(x0 + 1000), 45, 12);
      b.via(int16_t(y0 + 650), int16_t(x0 + 1100), 50, 20);
    }
  b.edge(int16_t(kOrigin - 500), int16_t(kOrigin - 500), int16_t(kOrigin + rows * kPitchY),
         int16_t(kOrigin + columns * kPitchX));
  return b.file();
}

}  // namespace test_support
