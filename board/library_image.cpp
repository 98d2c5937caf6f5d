/*
 * Checks a module file's bytes through the same header view that the board's records use, then
 * reports its section sizes for the separate capacity test.
 */
#include "board/library_image.h"

#include "board/module_record.h"

namespace board {

bool validate_library_image(std::span<const uint8_t> image, LibraryImageLayout* layout) {
  // The size comes first, since the header words are read next; lengths are 16-bit words, hence
  // the upper limit.
  if (image.size() < kModuleHeaderBytes || image.size() > 0xFFFF) return false;
  const ModuleHeader h{{const_cast<uint8_t*>(image.data()), 0}};
  if (h.magic() != kModuleMagic && h.magic() != kModuleMagicAccepted) return false;
  const uint16_t outline_end = h.outline_end(), name_text_end = h.name_text_end();
  const uint16_t pad_end = h.pad_end();
  // This order keeps the subtractions below from wrapping.
  if (h.outline_start() != kModuleHeaderBytes || outline_end < kModuleHeaderBytes ||
      name_text_end < outline_end || pad_end < name_text_end) {
    return false;
  }
  const LibraryImageLayout l{uint16_t(outline_end - kModuleHeaderBytes),
                             uint16_t(name_text_end - outline_end),
                             uint16_t(pad_end - name_text_end), pad_end};
  if (l.outline_bytes % kOutlinePointBytes != 0 || l.name_text_bytes % kNameTextBytes != 0 ||
      l.pad_bytes % kPadRecordBytes != 0) {
    return false;
  }
  if (h.record_length() != pad_end || pad_end != image.size()) return false;
  // Written only on success; a refused image leaves the caller's layout untouched.
  if (layout != nullptr) *layout = l;
  return true;
}

bool library_image_fits_work_buffer(const LibraryImageLayout& layout) {
  // Each section has its own capacity, so a small total is not enough.
  return layout.outline_bytes <= kLibraryOutlineBytes &&
         layout.name_text_bytes <= kLibraryNameTextBytes && layout.pad_bytes <= kLibraryPadBytes;
}

}  // namespace board
