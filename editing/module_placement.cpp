/*
 * Carries a library module file from disk onto the board and takes a placed module off it again.
 * Reading loads the open file into one scratch buffer, checks its layout and hands back a span
 * over that buffer. Appending turns such an image into a module record and names it, and placing
 * then runs the placement transform on the new record. Removal runs the other way: tracks and
 * picture go first, the record last. Because a span points into the shared buffer, an image has to
 * be appended before the next read overwrites it.
 */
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

void erase_segment(uint16_t index) { display::draw_track_pair(index, 1); }

void wait_for_key() {
  if (dos::read_char_no_echo() == 0) dos::read_char_no_echo();  // an extended key's second half
}

// The file as read, before it is known to be a library module.
std::array<uint8_t, 0xFFFF>& scratch() {
  // Static storage keeps the returned span valid after the reading function has returned.
  static std::array<uint8_t, 0xFFFF> bytes;
  return bytes;
}

}  // namespace

void set_module_name(uint16_t module, const char* file_name) {
  char name[kModuleNameChars + 1] = {};
  // "R14.MOD" gives "R14"; a longer name is cut at kModuleNameChars, and the zero-filled extra
  // element still ends it.
  for (int i = 0; i < kModuleNameChars && file_name[i] != 0 && file_name[i] != '.'; ++i)
    name[i] = file_name[i];
  put_padded(module_at(module).module_name(), name, kModuleNameChars);
}

uint16_t append_library_image(std::span<const uint8_t> image, const char* file_name) {
  // The upper bound also keeps the 16-bit length passed on below from losing bits.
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
  // Checked before reading, so the buffer cannot overrun and the size fits the 16-bit read length.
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
  // The work buffer test uses the layout that validation fills in, so it has to come second.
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
    // Several tracks may cross one pad, so the hit test is repeated until it finds none; this
    // relies on a deleted segment no longer being hit.
    for (;;) {
      const SegmentHit hit = segment_hit_test(pad.y(), pad.x(), layers);
      if (hit.index == kNoSegment) break;
      delete_track(hit.index, erase_segment);
    }
  }
}

bool remove_placed_module(uint16_t module) {
  // An offset that is not the start of a module record is refused before anything changes.
  if (module_containing(module) != module) return false;
  // The pads locate the tracks and the record supplies the picture, so both steps must precede
  // remove_module.
  remove_module_tracks(module);
  display::draw_module(module, 1);
  mark_modified();
  return remove_module(module);
}

}  // namespace editing
