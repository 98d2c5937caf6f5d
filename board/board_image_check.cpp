// The record check of a board file: every module record and every free text
// is looked at before anything is taken into the buffers, so that the walks
// over a loaded board only ever meet records that keep the rules.
#include "board/board_file.h"
#include "board/free_text.h"
#include "board/module_record.h"

namespace board {

uint16_t checked_module_record_length(std::span<const uint8_t> record) {
  if (record.size() < kModuleHeaderBytes) return 0;
  const auto word = [record](uint32_t field) { return le16(&record[field]); };
  const uint16_t outline_start = word(ModuleHeader::kOutlineStart);
  const uint16_t outline_end = word(ModuleHeader::kOutlineEnd);
  const uint16_t name_text_end = word(ModuleHeader::kNameTextEnd);
  const uint16_t pad_end = word(ModuleHeader::kPadEnd);
  const uint16_t length = word(ModuleHeader::kRecordLength);
  if (outline_start < kModuleHeaderBytes) return 0;
  if (outline_end < outline_start || name_text_end < outline_end || pad_end < name_text_end ||
      length < pad_end) {
    return 0;
  }
  if ((outline_end - outline_start) % kOutlinePointBytes != 0 ||
      (name_text_end - outline_end) % kNameTextBytes != 0 ||
      (pad_end - name_text_end) % kPadRecordBytes != 0) {
    return 0;
  }
  if (length > record.size()) return 0;
  return length;
}

bool check_board_records(std::span<const uint8_t> file, const BoardFileLayout& layout) {
  // Module records: file offsets are module-buffer offsets.
  const uint32_t module_end = uint32_t(kFirstModuleOffset) + layout.module_bytes;
  if (module_end > file.size()) return false;
  for (uint32_t m = kFirstModuleOffset; m != module_end;) {
    const uint16_t length = checked_module_record_length(file.subspan(m, module_end - m));
    if (length == 0) return false;
    m += length;  // within module end, by the check
  }
  // Free texts, from file offset module end.
  const uint32_t text_end = layout.text_bytes;
  if (module_end + text_end > file.size()) return false;
  const std::span<const uint8_t> texts = file.subspan(module_end, text_end);
  for (uint32_t t = 0; t != text_end;) {
    if (t + kFreeTextFieldBytes > text_end) return false;
    t += kFreeTextFieldBytes + texts[t + FreeText::kCharCount];
    if (t > text_end) return false;
  }
  return true;
}

bool check_board_file(std::span<const uint8_t> file, BoardFileLayout* layout) {
  BoardFileLayout l;
  if (!check_board_header(file, &l) || !check_board_records(file, l)) return false;
  if (layout != nullptr) *layout = l;
  return true;
}

}  // namespace board
