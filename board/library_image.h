#pragma once
// A library module image: the bytes of one library module file, a module
// record in its library form (header, outline points, name texts, pads).
// Every reader of such a file (the library editor's Load, Place > Module >
// Load, the net-file reader) checks the image here before anything is
// copied, so a damaged or foreign file never reaches the buffers.
#include <cstdint>
#include <span>

namespace board {

// The work buffer's section capacities in bytes (200 outline points, 32
// name texts, 512 pads).
constexpr uint16_t kLibraryOutlineBytes = 1200;
constexpr uint16_t kLibraryNameTextBytes = 768;
constexpr uint16_t kLibraryPadBytes = 12288;

// Section sizes of a checked image.
struct LibraryImageLayout {
  uint16_t outline_bytes;
  uint16_t name_text_bytes;
  uint16_t pad_bytes;
  uint16_t length;  // the record length, which is the file length
};

// True when `image` (the whole file as read) is a library module: at least
// a header long, magic byte 0xAA or 0xAF, outline start 48, section ends in
// order (48 <= outline end <= name-text end <= pad end) with whole entries
// (6, 24 and 24 bytes), and pad end = record length = the image's length.
// A record length of 0 or one that disagrees with the file would make the
// walks of the module buffer loop or run off the records, so such a file
// is refused. `layout` (when given) receives the section sizes.
bool validate_library_image(std::span<const uint8_t> image, LibraryImageLayout* layout = nullptr);

// True when the sections of a checked image fit the library work buffer.
bool library_image_fits_work_buffer(const LibraryImageLayout& layout);

}  // namespace board
