#include "board/board_walk.h"

#include <algorithm>

namespace board {
namespace {

uint8_t* modules() { return board_state().module_buffer.data(); }

// The entry after `current` (or the first when current is kNoRecord) of the
// section from `begin` to `end` (record-relative) of `module`.
uint16_t section_entry(uint16_t module, uint16_t begin, uint16_t end, uint16_t entry_bytes,
                       uint16_t current) {
  const ModuleHeader header = module_at(module);
  const uint32_t record_end = uint32_t(module) + header.record_length();
  const uint32_t section_end = std::min<uint32_t>(uint32_t(module) + end, record_end);
  const uint32_t next =
      current == kNoRecord ? uint32_t(module) + begin : uint32_t(current) + entry_bytes;
  if (next + entry_bytes > section_end) return kNoRecord;
  return uint16_t(next);
}

}  // namespace

ModuleHeader module_at(uint16_t offset) { return ModuleHeader{{modules(), offset}}; }
PadRecord pad_at(uint16_t pad_reference) { return PadRecord{{modules(), pad_reference}}; }
NameText name_text_at(uint16_t offset) { return NameText{{modules(), offset}}; }
OutlinePoint outline_point_at(uint16_t offset) { return OutlinePoint{{modules(), offset}}; }
FreeText free_text_at(uint16_t offset) {
  return FreeText{{board_state().text_buffer.data(), offset}};
}

namespace {

// A record that starts at `module` and fits before module end, or kNoRecord.
uint16_t valid_module(uint32_t module) {
  const uint32_t end = board_state().module_end;
  if (module + kModuleHeaderBytes > end) return kNoRecord;
  const uint16_t length = module_at(uint16_t(module)).record_length();
  if (length < kModuleHeaderBytes || module + length > end) return kNoRecord;
  return uint16_t(module);
}

}  // namespace

uint16_t first_module() { return valid_module(kFirstModuleOffset); }

uint16_t next_module(uint16_t module) {
  return valid_module(uint32_t(module) + module_at(module).record_length());
}

uint16_t first_outline_point(uint16_t module) { return next_outline_point(module, kNoRecord); }
uint16_t next_outline_point(uint16_t module, uint16_t point) {
  const ModuleHeader h = module_at(module);
  return section_entry(module, h.outline_start(), h.outline_end(), kOutlinePointBytes, point);
}

uint16_t first_name_text(uint16_t module) { return next_name_text(module, kNoRecord); }
uint16_t next_name_text(uint16_t module, uint16_t text) {
  const ModuleHeader h = module_at(module);
  return section_entry(module, h.outline_end(), h.name_text_end(), kNameTextBytes, text);
}

uint16_t first_pad(uint16_t module) { return next_pad(module, kNoRecord); }
uint16_t next_pad(uint16_t module, uint16_t pad) {
  const ModuleHeader h = module_at(module);
  return section_entry(module, h.name_text_end(), h.pad_end(), kPadRecordBytes, pad);
}

uint16_t module_containing(uint16_t offset) {
  for (uint16_t m = first_module(); m != kNoRecord; m = next_module(m)) {
    if (offset < m) break;
    if (uint32_t(offset) < uint32_t(m) + module_at(m).record_length()) return m;
  }
  return kNoRecord;
}

namespace {

uint16_t valid_text(uint32_t text) {
  const uint32_t end = board_state().text_end;
  if (text + kFreeTextFieldBytes > end) return kNoRecord;
  if (text + free_text_at(uint16_t(text)).record_length() > end) return kNoRecord;
  return uint16_t(text);
}

}  // namespace

uint16_t first_free_text() { return valid_text(0); }
uint16_t next_free_text(uint16_t text) {
  return valid_text(uint32_t(text) + free_text_at(text).record_length());
}

}  // namespace board
