/*
 * Converts the library module between its two layouts. In the work buffer the outline, name texts
 * and pads each start at a fixed offset and grow towards their own end offset; in a file they
 * follow the header without gaps, in that order. Loading spreads the file's sections out, and
 * saving describes them as packed and hands them over piece by piece. Before saving, the outline
 * is tidied and then the header is built, because the header is not kept current while the module
 * is edited.
 */
#include "library/library_work_buffer.h"

#include <algorithm>
#include <cstring>

#include "board/board_buffers.h"
#include "board/module_record.h"

namespace library {
namespace {

using namespace board;

uint8_t* work() { return board_state().library_work_buffer.data(); }
ModuleHeader work_header() { return ModuleHeader{{work(), 0}}; }

constexpr int16_t kEmptyExtentMin = 20000;
constexpr int16_t kEmptyExtentMax = 0;

}  // namespace

LibraryEditorState& library_editor_state() {
  static LibraryEditorState state;
  return state;
}

// The image must have been checked beforehand: the lengths come from its header and are copied
// without a bounds test. Each section's length is the difference of neighbouring end offsets, so
// an outline ending 60 bytes after the header gives 60 bytes, and an empty section gives 0.
void load_work_buffer(std::span<const uint8_t> image) {
  BoardState& s = board_state();
  // The record view takes a mutable pointer, hence the cast; the image is only read through it.
  const ModuleHeader h{{const_cast<uint8_t*>(image.data()), 0}};
  const uint16_t outline = uint16_t(h.outline_end() - kModuleHeaderBytes);
  const uint16_t names = uint16_t(h.name_text_end() - h.outline_end());
  const uint16_t pads = uint16_t(h.pad_end() - h.name_text_end());
  std::memcpy(work(), image.data(), kModuleHeaderBytes);
  std::memcpy(work() + kLibraryOutlineStart, image.data() + kModuleHeaderBytes, outline);
  std::memcpy(work() + kLibraryNameTextStart, image.data() + h.outline_end(), names);
  std::memcpy(work() + kLibraryPadStart, image.data() + h.name_text_end(), pads);
  s.library_outline_end = uint16_t(kLibraryOutlineStart + outline);
  s.library_name_text_end = uint16_t(kLibraryNameTextStart + names);
  s.library_pad_end = uint16_t(kLibraryPadStart + pads);
  LibraryEditorState& e = library_editor_state();
  // Orientation and anchor are taken out of the header because the editor works on these copies;
  // build_work_buffer_header writes them back.
  e.orientation = h.orientation();
  e.anchor_y = h.library_anchor_y();
  e.anchor_x = h.library_anchor_x();
}

void empty_work_buffer() {
  BoardState& s = board_state();
  // Moving the ends back to the starts is enough: the old record bytes remain, but the walks over
  // the sections stop at the ends.
  s.library_outline_end = kLibraryOutlineStart;
  s.library_pad_end = kLibraryPadStart;
  s.library_name_text_end = kLibraryNameTextStart;
  library_editor_state().anchor_y = 0;
  library_editor_state().anchor_x = 0;
}

// Removes points that draw nothing: those that neither join the point before nor are joined by the
// next. With join flags 0, 0, 1, 0 the first and last points go, leaving 0, 1, and the result is
// 2.
uint16_t tidy_work_buffer_outline() {
  BoardState& s = board_state();
  uint16_t removed = 0;
  uint16_t at = kLibraryOutlineStart;
  while (at < s.library_outline_end) {
    const OutlinePoint point{{work(), at}};
    const uint16_t next = uint16_t(at + kOutlinePointBytes);
    // The end test comes first, so the last point does not take its answer from stale bytes behind
    // the section.
    const bool continued =
        next < s.library_outline_end && OutlinePoint{{work(), next}}.join_flag() != 0;
    if (point.join_flag() == 0 && !continued) {
      std::memmove(work() + at, work() + next, s.library_outline_end - next);
      s.library_outline_end = uint16_t(s.library_outline_end - kOutlinePointBytes);
      ++removed;  // the point moved here is looked at next
    } else {
      at = next;
    }
  }
  return removed;
}

LibraryExtent work_buffer_extent() {
  const BoardState& s = board_state();
  // With no points at all these values are returned as they are, with each minimum above its
  // maximum.
  LibraryExtent e{kEmptyExtentMin, kEmptyExtentMax, kEmptyExtentMin, kEmptyExtentMax};
  bool first = true;
  const auto extend = [&](int16_t y, int16_t x) {
    // The first point replaces all four limits, so the starting values never mix with real
    // coordinates. Points (y 100, x 200) and (y 50, x 300) give y 50 to 100 and x 200 to 300.
    if (first) {
      e = {y, y, x, x};
      first = false;
      return;
    }
    e.y_min = std::min(e.y_min, y);
    e.y_max = std::max(e.y_max, y);
    e.x_min = std::min(e.x_min, x);
    e.x_max = std::max(e.x_max, x);
  };
  for (uint16_t at = kLibraryOutlineStart; at < s.library_outline_end; at += kOutlinePointBytes) {
    const OutlinePoint p{{work(), at}};
    extend(p.y(), p.x());
  }
  // Pads count only when there is no outline point, and then by their centres without their sizes.
  // Name texts are not considered.
  if (first) {
    for (uint16_t at = kLibraryPadStart; at < s.library_pad_end; at += kPadRecordBytes) {
      const PadRecord p{{work(), at}};
      extend(p.y(), p.x());
    }
  }
  return e;
}

// Must equal both the record length in the built header and the total size of the file sections,
// so a new section has to be added in all three places.
uint16_t work_buffer_record_length() {
  const BoardState& s = board_state();
  return uint16_t(kModuleHeaderBytes + (s.library_outline_end - kLibraryOutlineStart) +
                  (s.library_name_text_end - kLibraryNameTextStart) +
                  (s.library_pad_end - kLibraryPadStart));
}

void build_work_buffer_header() {
  const BoardState& s = board_state();
  const LibraryEditorState& e = library_editor_state();
  const ModuleHeader h = work_header();
  h.set_magic(kModuleMagic);
  h.set_orientation(e.orientation);
  h.set_side(kComponentSide);
  const LibraryExtent extent = work_buffer_extent();
  h.set_bounding_box(extent.y_min, extent.y_max, extent.x_min, extent.x_max);
  h.set_anchor(e.anchor_y, e.anchor_x);
  h.set_library_anchor(e.anchor_y, e.anchor_x);
  // These offsets describe the packed file, not the work buffer. With 60 bytes of outline, 40 of
  // name texts and 90 of pads, the ends lie 60, 100 and 190 bytes after the header.
  const uint16_t outline_end =
      uint16_t(kModuleHeaderBytes + s.library_outline_end - kLibraryOutlineStart);
  const uint16_t name_text_end =
      uint16_t(outline_end + s.library_name_text_end - kLibraryNameTextStart);
  const uint16_t pad_end = uint16_t(name_text_end + s.library_pad_end - kLibraryPadStart);
  h.set_word(ModuleHeader::kOutlineStart, kModuleHeaderBytes);
  h.set_word(ModuleHeader::kOutlineEnd, outline_end);
  h.set_word(ModuleHeader::kNameTextEnd, name_text_end);
  h.set_word(ModuleHeader::kPadEnd, pad_end);
  // The pads are the last section, so their end is also the section end and the record length.
  h.set_word(ModuleHeader::kSectionEnd, pad_end);
  h.set_library_pad_end(pad_end);
  h.set_word(ModuleHeader::kRecordLength, pad_end);
}

// The spans point into the live work buffer, so it must stay unchanged until they are written.
// Their order has to match the offsets set in the header.
std::array<std::span<const uint8_t>, 4> work_buffer_file_sections() {
  const BoardState& s = board_state();
  const uint8_t* w = s.library_work_buffer.data();
  return {std::span<const uint8_t>(w, kModuleHeaderBytes),
          std::span<const uint8_t>(w + kLibraryOutlineStart,
                                   s.library_outline_end - kLibraryOutlineStart),
          std::span<const uint8_t>(w + kLibraryNameTextStart,
                                   s.library_name_text_end - kLibraryNameTextStart),
          std::span<const uint8_t>(w + kLibraryPadStart, s.library_pad_end - kLibraryPadStart)};
}

}  // namespace library
