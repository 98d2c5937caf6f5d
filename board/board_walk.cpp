/*
 * Steps through the module and text buffers of board_state() by offset, reading the fill ends and
 * record words afresh on each call and keeping no position of its own. Module steps pass through
 * module_starting_at, section steps take their limits from module_bounds, and text steps pass
 * through valid_text. The view makers ending in _at check nothing, so an offset has to be tested
 * before the words behind it are trusted.
 */
#include "board/board_walk.h"

#include <algorithm>

namespace board {
namespace {

uint8_t* modules() { return board_state().module_buffer.data(); }

// The fill ends, never past their buffers whatever the fill states say.
uint32_t module_end() { return std::min<uint32_t>(board_state().module_end, kModuleBufferBytes); }
uint32_t text_end() { return std::min<uint32_t>(board_state().text_end, kTextBufferBytes); }

// The section from `begin` to `end` (record-relative words) of the record at
// `module`, kept between the header's end and the record's end.
SectionBounds section(uint16_t module, uint32_t record_end, uint16_t begin, uint16_t end,
                      uint16_t entry_bytes) {
  const uint32_t body = uint32_t(module) + kModuleHeaderBytes;
  SectionBounds s;
  // A begin word inside the header, 0 say, is raised to the header's end. Begin may then lie past
  // end, which yields no entries.
  s.begin = std::max(uint32_t(module) + begin, body);
  s.end = std::min(uint32_t(module) + end, record_end);
  s.entry_bytes = entry_bytes;
  return s;
}

}  // namespace

ModuleHeader module_at(uint16_t offset) { return ModuleHeader{{modules(), offset}}; }
PadRecord pad_at(uint16_t pad_reference) { return PadRecord{{modules(), pad_reference}}; }
NameText name_text_at(uint16_t offset) { return NameText{{modules(), offset}}; }
OutlinePoint outline_point_at(uint16_t offset) { return OutlinePoint{{modules(), offset}}; }
FreeText free_text_at(uint16_t offset) {
  return FreeText{{board_state().text_buffer.data(), offset}};
}

uint16_t module_starting_at(uint32_t module) {
  const uint32_t end = module_end();
  // The whole header must be filled before its length word is read.
  if (module < kFirstModuleOffset || module + kModuleHeaderBytes > end) return kNoRecord;
  const uint16_t length = module_at(uint16_t(module)).record_length();
  // A length of 0 would make next_module return the same module forever.
  if (length < kModuleHeaderBytes || module + length > end) return kNoRecord;
  return uint16_t(module);
}

uint16_t first_module() { return module_starting_at(kFirstModuleOffset); }

uint16_t next_module(uint16_t module) {
  // A stale offset (the last find on an earlier board, say) is no record:
  // its length word may lie past the buffer.
  if (module_starting_at(module) == kNoRecord) return kNoRecord;
  return module_starting_at(uint32_t(module) + module_at(module).record_length());
}

ModuleBounds module_bounds(uint16_t module) {
  ModuleBounds b;
  const uint32_t end = module_end();
  // The default record_end of 0 lies before the first module, so next_module(bounds) ends the walk
  // too.
  if (uint32_t(module) + kModuleHeaderBytes > end) return b;  // no sections at all
  const ModuleHeader h = module_at(module);
  b.record_end = std::min(uint32_t(module) + h.record_length(), end);
  b.outline = section(module, b.record_end, h.outline_start(), h.outline_end(), kOutlinePointBytes);
  b.name_texts = section(module, b.record_end, h.outline_end(), h.name_text_end(), kNameTextBytes);
  // Each section begins where the one before ends. For a module at 48 with name-text end 84 and
  // pad end 108, the pads run from 132 to 156: one pad.
  b.pads = section(module, b.record_end, h.name_text_end(), h.pad_end(), kPadRecordBytes);
  return b;
}

uint16_t first_outline_point(uint16_t module) { return module_bounds(module).outline.first(); }
uint16_t next_outline_point(uint16_t module, uint16_t point) {
  return module_bounds(module).outline.next(point);
}

uint16_t first_name_text(uint16_t module) { return module_bounds(module).name_texts.first(); }
uint16_t next_name_text(uint16_t module, uint16_t text) {
  return module_bounds(module).name_texts.next(text);
}

uint16_t first_pad(uint16_t module) { return module_bounds(module).pads.first(); }
uint16_t next_pad(uint16_t module, uint16_t pad) { return module_bounds(module).pads.next(pad); }

uint16_t module_containing(uint16_t offset) {
  for (uint16_t m = first_module(); m != kNoRecord; m = next_module(m)) {
    // Records ascend, so an offset below this one is in the board header and in no module.
    if (offset < m) break;
    if (uint32_t(offset) < uint32_t(m) + module_at(m).record_length()) return m;
  }
  return kNoRecord;
}

namespace {

uint16_t valid_text(uint32_t text) {
  const uint32_t end = text_end();
  // The character count lies within these 24 bytes, so they must be filled before record_length()
  // reads it.
  if (text + kFreeTextFieldBytes > end) return kNoRecord;
  if (text + free_text_at(uint16_t(text)).record_length() > end) return kNoRecord;
  return uint16_t(text);
}

}  // namespace

uint16_t first_free_text() { return valid_text(0); }
uint16_t next_free_text(uint16_t text) {
  // `text` must come from this walk, as its count is read before any test. The step is at least 24
  // bytes, even for a count of 0.
  return valid_text(uint32_t(text) + free_text_at(text).record_length());
}

}  // namespace board
