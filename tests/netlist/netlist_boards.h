#pragma once
// Small boards for the netlist tests: modules whose pads stand where a test
// puts them, with the net names it gives, and tracks through given points.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <vector>

#include "board/board_operations.h"
#include "board/board_walk.h"
#include "board/module_record.h"

namespace netlist_test {

struct PadAt {
  const char* name;
  const char* net;
  int16_t y, x;
  uint8_t sides = board::kBothSidesPad;
  int16_t size = 60;
};

struct ModuleFields {
  const char* stamp = "00000001";
  const char* module_name = "DIP14";
  std::vector<const char*> name_texts = {"U1", "74LS00"};
};

// A module record with the pads (circles of `size` mils) and name texts;
// its box holds the pads, its anchor is the first pad's centre.
inline std::vector<uint8_t> pads_module_image(const std::vector<PadAt>& pads,
                                              const ModuleFields& fields = {}) {
  const uint32_t length = board::kModuleHeaderBytes +
                          uint32_t(fields.name_texts.size() + pads.size()) * board::kPadRecordBytes;
  std::vector<uint8_t> image(length, 0);
  const board::ModuleHeader h{{image.data(), 0}};
  board::put_padded(h.stamp(), fields.stamp, board::kModuleStampChars);
  h.set_magic(board::kModuleMagic);
  h.set_side(board::kComponentSide);
  h.set_sections(0, uint16_t(fields.name_texts.size()), uint16_t(pads.size()));
  board::put_padded(h.module_name(), fields.module_name, board::kModuleNameChars);
  int16_t y_min = 32767, y_max = -32768, x_min = 32767, x_max = -32768;
  uint32_t at = h.outline_end();
  for (const char* text : fields.name_texts) {
    const board::NameText t{{image.data(), at}};
    board::put_padded(t.text(), text, board::kNameTextChars);
    t.set_char_count(board::kNameTextChars);
    t.set_size(60, 50);
    t.set_reading_side(1);
    at += board::kNameTextBytes;
  }
  for (const PadAt& p : pads) {
    const board::PadRecord pad{{image.data(), at}};
    board::put_padded(pad.pad_name(), p.name, board::kPadNameChars);
    board::put_padded(pad.net_name(), p.net, board::kNetNameChars);
    pad.set_type(board::kCirclePad);
    pad.set_size(p.size, p.size);
    pad.set_sides_byte(p.sides);
    pad.set_position(p.y, p.x);
    y_min = std::min(y_min, p.y), y_max = std::max(y_max, p.y);
    x_min = std::min(x_min, p.x), x_max = std::max(x_max, p.x);
    at += board::kPadRecordBytes;
  }
  if (pads.size() != 0) {
    h.set_bounding_box(y_min, y_max, x_min, x_max);
    h.set_anchor(pads.begin()->y, pads.begin()->x);
  }
  return image;
}

// Appends the module; its offset.
inline uint16_t add_pads_module(const std::vector<PadAt>& pads, const ModuleFields& fields = {}) {
  const std::vector<uint8_t> image = pads_module_image(pads, fields);
  if (!board::append_module_image(image.data(), uint16_t(image.size()))) std::abort();
  return board::board_state().current_module;
}

// Pad reference of pad `index` of the module at `module`.
inline uint16_t pad_of(uint16_t module, int index) {
  uint16_t p = board::first_pad(module);
  for (int i = 0; i < index; ++i) p = board::next_pad(module, p);
  return p;
}

struct Point {
  int16_t y, x;
};

// A run of track records through the points on one layer.
inline void add_track(std::initializer_list<Point> points, uint8_t layer = 0,
                      uint16_t reference = 0, uint8_t width = 15,
                      uint8_t kind = board::kTrackPoint) {
  uint8_t join = 0;
  for (const Point& p : points) {
    if (!board::append_point(board::kTrackBuffer,
                             {board::track_flags(join, kind, layer), width, p.y, p.x, reference}))
      std::abort();
    join = 1;
  }
}

}  // namespace netlist_test
