// Fuzz target of the library module image check: any bytes go through the
// validator, and an image it accepts whose sections fit the work buffer is
// loaded into the library work buffer and written back out. The sections
// written must be the very bytes that were read, and an accepted image's
// sections must lie inside it, in order, in whole entries.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>

#include "board/library_image.h"
#include "board/module_record.h"
#include "library/library_work_buffer.h"

namespace {

void check(bool condition) {
  if (!condition) std::abort();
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
