#pragma once
// Small boards for the model tests, written with the record views: module
// images with recognisable entries, free texts and track points.
#include <cstdint>
#include <vector>

#include "board/board_operations.h"
#include "board/free_text.h"
#include "board/module_record.h"

namespace test_support {

struct ModuleShape {
  int16_t y_min, y_max, x_min, x_max;
  uint16_t outline_points, name_texts, pads;
  uint8_t tag;  // goes into every entry so that records tell apart
};

// A complete module record. Entry i of a section lies at
// (tag * 1000 + s + i, tag * 1000 + 500 + s + i), s being 0 for outline
// points, 100 for name texts and 200 for pads; pad i is named "P<i>" on net
// "N<tag>"; name text i reads "T<tag><i>".
inline std::vector<uint8_t> module_image(const ModuleShape& shape) {
  const uint32_t length = board::kModuleHeaderBytes +
                          shape.outline_points * board::kOutlinePointBytes +
                          (shape.name_texts + shape.pads) * board::kPadRecordBytes;
  std::vector<uint8_t> image(length, 0);
  const board::ModuleHeader h{{image.data(), 0}};
  board::put_padded(h.stamp(), "STAMP", board::kModuleStampChars);
  h.set_magic(board::kModuleMagic);
  h.set_side(board::kComponentSide);
  h.set_bounding_box(shape.y_min, shape.y_max, shape.x_min, shape.x_max);
  h.set_sections(shape.outline_points, shape.name_texts, shape.pads);
  board::put_padded(h.module_name(), "U", board::kModuleNameChars);
  const int16_t y0 = int16_t(shape.tag * 1000), x0 = int16_t(y0 + 500);
  uint32_t at = h.outline_start();
  for (uint16_t i = 0; i < shape.outline_points; ++i, at += board::kOutlinePointBytes) {
    const board::OutlinePoint p{{image.data(), at}};
    p.set_join_flag(i == 0 ? 0 : 1);
    p.set_position(int16_t(y0 + i), int16_t(x0 + i));
  }
  for (uint16_t i = 0; i < shape.name_texts; ++i, at += board::kNameTextBytes) {
    const board::NameText t{{image.data(), at}};
    const char text[] = {'T', char('0' + shape.tag), char('0' + i), 0};
    board::put_padded(t.text(), text, board::kNameTextChars);
    t.set_char_count(board::kNameTextChars);
    t.set_size(60, 50);
    t.set_reading_side(1);
    t.set_position(int16_t(y0 + 100 + i), int16_t(x0 + 100 + i));
  }
  for (uint16_t i = 0; i < shape.pads; ++i, at += board::kPadRecordBytes) {
    const board::PadRecord p{{image.data(), at}};
    const char name[] = {'P', char('0' + i), 0};
    const char net[] = {'N', char('0' + shape.tag), 0};
    board::put_padded(p.pad_name(), name, board::kPadNameChars);
    board::put_padded(p.net_name(), net, board::kNetNameChars);
    p.set_type(board::kCirclePad);
    p.set_size(60, 60);
    p.set_sides_byte(board::kBothSidesPad);
    p.set_drill(32);
    p.set_position(int16_t(y0 + 200 + i), int16_t(x0 + 200 + i));
  }
  return image;
}

// Appends the module to the board; aborts the test run when it is refused.
inline uint16_t add_module(const ModuleShape& shape) {
  const std::vector<uint8_t> image = module_image(shape);
  if (!board::append_module_image(image.data(), uint16_t(image.size()))) std::abort();
  return board::board_state().current_module;
}

// A free text record of `chars` characters 'a', 'b', ...
inline std::vector<uint8_t> free_text_image(uint8_t chars, int16_t y, int16_t x) {
  std::vector<uint8_t> record(board::kFreeTextFieldBytes + chars, 0);
  const board::FreeText t{{record.data(), 0}};
  t.set_char_count(chars);
  t.set_size(80, 60);
  t.set_mirror(1);
  t.set_layer_and_type(1, board::kCopperText);
  t.set_position(y, x);
  for (uint8_t i = 0; i < chars; ++i) t.characters()[i] = uint8_t('a' + i % 26);
  return record;
}

// A track point tied to `reference`.
inline board::PointValue track_point(uint16_t reference, uint8_t kind = board::kTrackPoint) {
  return {board::track_flags(1, kind, 0), 15, 100, 200, reference};
}

}  // namespace test_support
