#pragma once
// Module placement: the placement transform that re-positions one module
// record in place, adding a library module image to the board, reading a
// library module file, and removing a module with the tracks over its pads.
// Place > Module, the net-file reader and the block commands end here.
#include <cstdint>
#include <span>

namespace editing {

// The placement transform of the module record at `module` (a module-buffer
// offset): turns it by (rotation - its orientation) AND 3 quarter turns,
// mirrors it when `side` differs from its side, and moves its anchor to
// (y, x). A point p maps to T(p): (p - old anchor) turned clockwise
// ((y, x) becomes (x, -y)) once per quarter turn, then Y negated when the
// side changes, plus the new anchor; all in 16 bits. The bounding box is
// the two mapped corners ordered by signed comparison; outline points,
// name-text centres and pad centres are mapped; name texts and pads turn by
// the same quarter turns; name texts take `side` as their reading side;
// on a side change "Component" pads become "Solder" pads and the reverse
// ("Both" stays). The library anchor stays as it was.
void transform_module(uint16_t module, uint8_t rotation, uint8_t side, int16_t y, int16_t x);
// The transform with the board's placement rotation and placement side.
void place_module(uint16_t module, int16_t y, int16_t x);

// Appends a library module image (checked with board::validate_library_image
// by the caller) at module end and names it from `file_name` as typed: its
// characters before the first "." (at most 8), space padded. The capacity
// check comes first: when module end + the image's length would reach
// 63,536, "Buffer Capacity Exceeded !!!" and nothing changes. The module's
// offset, or board::kNoRecord when refused. The new module is the current
// module and is not yet placed.
uint16_t append_library_image(std::span<const uint8_t> image, const char* file_name);
// Appends the image as above and places it at (y, x) with the placement
// rotation and side; marks the board modified. Not drawn.
uint16_t place_library_image(std::span<const uint8_t> image, const char* file_name, int16_t y,
                             int16_t x);

// Sets a placed module's name: the characters of `file_name` before the
// first "." or its end, at most 8, padded with spaces.
void set_module_name(uint16_t module, const char* file_name);

enum class LibraryRead : uint8_t {
  kRead,            // the image is checked and in the scratch area
  kCancelled,       // an empty name was typed
  kFailed,          // the file could not be opened or read (the file services said why)
  kNotLibraryFile,  // "Not a Library File ... " has been shown
};
// Reads the library module file the file services have open into a scratch
// area that lives until the next read, closes it and checks it. A file that
// is no library module shows "Not a Library File ... " (bottom message
// line, column 38, red) with the error beep and a key wait. With
// `work_buffer` the sections must also fit the library work buffer.
LibraryRead read_open_library_file(std::span<const uint8_t>* image, bool work_buffer = false);
// Opens `name` in the MODULE directory and reads it as above; the start
// directory is current again afterwards (the net-file reader fetches
// modules by name with this).
LibraryRead read_library_file_named(const char* name, std::span<const uint8_t>* image);
// Shows "Not a Library File ... " with the error beep and waits for a key.
void not_a_library_file();

// Deletes the whole track of every segment that passes over a pad centre
// of the module on one of the pad's layers, pad by pad in pad order; each
// deleted segment is erased from the screen. Tracks that only end near a
// pad stay. The records stay in the track buffer until the next packing.
void remove_module_tracks(uint16_t module);

// Removes a module from the board: its tracks, its picture, the record
// (the reference words of the tracks adjusted); marks the board modified.
bool remove_placed_module(uint16_t module);

}  // namespace editing
