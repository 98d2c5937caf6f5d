#include "editing/module_placement.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "board/board_operations.h"
#include "board/board_walk.h"
#include "board/library_image.h"
#include "board/segment_hit_test.h"
#include "board/track_deletion.h"
#include "display/item_drawers.h"
#include "files/file_services.h"
#include "platform/dos.h"
#include "shell/bells.h"
#include "shell/messages.h"

namespace editing {
namespace {

using namespace board;

// Row 24 of the text screen the message was laid out for: the bottom line.
shell::MessageRecord kNotLibraryFile{-1, 38, 4, 0, "Not a Library File ... $"};

// The point map of one placement.
struct PointMap {
  int16_t old_y, old_x, new_y, new_x;
  uint8_t turns;
  bool mirror;

  void apply(int16_t* py, int16_t* px) const {
    int16_t y = wrap16_signed(*py - old_y), x = wrap16_signed(*px - old_x);
    for (uint8_t i = 0; i < turns; ++i) turn_quarter(&y, &x);
    if (mirror) y = wrap16_signed(-int32_t(y));
    *py = wrap16_signed(y + new_y);
    *px = wrap16_signed(x + new_x);
  }
};

void erase_segment(uint16_t index) { display::draw_track_pair(index, 1); }

void wait_for_key() {
  if (dos::read_char_no_echo() == 0) dos::read_char_no_echo();  // an extended key's second half
}

// The file as read, before it is known to be a library module.
std::array<uint8_t, 0xFFFF>& scratch() {
  static std::array<uint8_t, 0xFFFF> bytes;
  return bytes;
}

}  // namespace

void transform_module(uint16_t module, uint8_t rotation, uint8_t side, int16_t y, int16_t x) {
  const ModuleHeader h = module_at(module);
  const uint8_t turns = uint8_t((rotation - h.orientation()) & 3);
  const bool mirror = ((side - h.side()) & 1) != 0;
  h.set_orientation(uint8_t(rotation & 3));
  h.set_side(side);
  const PointMap map{h.anchor_y(), h.anchor_x(), y, x, turns, mirror};
  h.set_anchor(y, x);

  int16_t y1 = h.y_min(), x1 = h.x_min(), y2 = h.y_max(), x2 = h.x_max();
  map.apply(&y1, &x1);
  map.apply(&y2, &x2);
  h.set_bounding_box(std::min(y1, y2), std::max(y1, y2), std::min(x1, x2), std::max(x1, x2));

  // The bounds are read once: nothing written below may move them.
  const ModuleBounds bounds = module_bounds(module);
  for (uint16_t p = bounds.outline.first(); p != kNoRecord; p = bounds.outline.next(p)) {
    const OutlinePoint point = outline_point_at(p);
    int16_t py = point.y(), px = point.x();
    map.apply(&py, &px);
    point.set_position(py, px);
  }
  for (uint16_t t = bounds.name_texts.first(); t != kNoRecord; t = bounds.name_texts.next(t)) {
    const NameText text = name_text_at(t);
    int16_t py = text.y(), px = text.x();
    map.apply(&py, &px);
    text.set_position(py, px);
    text.set_orientation(uint8_t((text.orientation() + turns) & 3));
    text.set_reading_side(side);
  }
  for (uint16_t p = bounds.pads.first(); p != kNoRecord; p = bounds.pads.next(p)) {
    const PadRecord pad = pad_at(p);
    int16_t py = pad.y(), px = pad.x();
    map.apply(&py, &px);
    pad.set_position(py, px);
    pad.set_orientation(uint8_t((pad.orientation() + turns) & 3));
    if (mirror && (pad.sides() == kComponentPad || pad.sides() == kSolderPad)) {
      const uint8_t flipped = pad.sides() == kComponentPad ? kSolderPad : kComponentPad;
      pad.set_sides_byte(uint8_t((pad.sides_byte() & ~kPadSidesMask) | flipped));
    }
  }
}

void place_module(uint16_t module, int16_t y, int16_t x) {
  const BoardState& s = board_state();
  transform_module(module, s.placement_rotation, s.placement_side, y, x);
}

void set_module_name(uint16_t module, const char* file_name) {
  char name[kModuleNameChars + 1] = {};
  for (int i = 0; i < kModuleNameChars && file_name[i] != 0 && file_name[i] != '.'; ++i)
    name[i] = file_name[i];
  put_padded(module_at(module).module_name(), name, kModuleNameChars);
}

uint16_t append_library_image(std::span<const uint8_t> image, const char* file_name) {
  if (image.size() < kModuleHeaderBytes || image.size() > 0xFFFF) return kNoRecord;
  if (!append_module_image(image.data(), uint16_t(image.size()))) return kNoRecord;
  const uint16_t module = board_state().current_module;
  set_module_name(module, file_name);
  return module;
}

uint16_t place_library_image(std::span<const uint8_t> image, const char* file_name, int16_t y,
                             int16_t x) {
  const uint16_t module = append_library_image(image, file_name);
  if (module == kNoRecord) return kNoRecord;
  place_module(module, y, x);
  mark_modified();
  return module;
}

void not_a_library_file() {
  shell::print_message(kNotLibraryFile);
  shell::error_beep();
  wait_for_key();
}

LibraryRead read_open_library_file(std::span<const uint8_t>* image, bool work_buffer) {
  const uint32_t size = files::open_file_size();
  if (size < kModuleHeaderBytes || size > scratch().size()) {
    files::close();
    not_a_library_file();
    return LibraryRead::kNotLibraryFile;
  }
  const bool read = files::read(scratch().data(), uint16_t(size));
  files::close();
  if (!read) return LibraryRead::kFailed;
  const std::span<const uint8_t> bytes(scratch().data(), size);
  LibraryImageLayout layout;
  if (!validate_library_image(bytes, &layout) ||
      (work_buffer && !library_image_fits_work_buffer(layout))) {
    not_a_library_file();
    return LibraryRead::kNotLibraryFile;
  }
  *image = bytes;
  return LibraryRead::kRead;
}

LibraryRead read_library_file_named(const char* name, std::span<const uint8_t>* image) {
  const files::DirectoryScope modules(files::kModuleDirectory);
  if (!files::open_named(name)) return LibraryRead::kFailed;
  return read_open_library_file(image);
}

void remove_module_tracks(uint16_t module) {
  for (uint16_t p = first_pad(module); p != kNoRecord; p = next_pad(module, p)) {
    const PadRecord pad = pad_at(p);
    const uint16_t layers = pad_layer_mask(pad);
    for (;;) {
      const SegmentHit hit = segment_hit_test(pad.y(), pad.x(), layers);
      if (hit.index == kNoSegment) break;
      delete_track(hit.index, erase_segment);
    }
  }
}

bool remove_placed_module(uint16_t module) {
  if (module_containing(module) != module) return false;
  remove_module_tracks(module);
  display::draw_module(module, 1);
  mark_modified();
  return remove_module(module);
}

}  // namespace editing
