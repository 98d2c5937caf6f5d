#pragma once
// The library work buffer: the one module the library editor holds, with
// its sections at fixed places (header 0-47, outline points from 48, pads
// from 1,248, name texts from 13,536), and its conversion from and to the
// library module file's image (header, outline, name texts, pads).
#include <array>
#include <cstdint>
#include <span>

namespace library {

// What the editor keeps of the module besides the buffer: the orientation
// of the module loaded last (written back into the header) and the anchor.
struct LibraryEditorState {
  uint8_t orientation = 0;
  int16_t anchor_y = 0, anchor_x = 0;
};
LibraryEditorState& library_editor_state();

// Copies a checked library image whose sections fit the work buffer
// (board::validate_library_image, library_image_fits_work_buffer) into the
// work buffer: the header to bytes 0-47, each section to its place, the
// section ends; the orientation (byte 9) and the anchor (the library anchor
// words 24 and 26) into the editor state.
void load_work_buffer(std::span<const uint8_t> image);

// New: all three sections empty and the anchor (0, 0); the header bytes
// that are carried along keep their values.
void empty_work_buffer();

// Removes the outline points that start a polyline not continued by the
// next point (or that have no next point); returns how many went.
uint16_t tidy_work_buffer_outline();

// The extent written into the header: the signed smallest and largest Y and
// X of the outline points, or of the pad centres when there is no outline
// point; minimum 20,000 and maximum 0 for a module with neither.
struct LibraryExtent {
  int16_t y_min, y_max, x_min, x_max;
};
LibraryExtent work_buffer_extent();

// Writes the header of the module as a library file carries it into bytes
// 0-47 of the work buffer: magic 0xAA, the kept orientation, component side,
// the extent, the anchor twice, the section words in file order (outline,
// name texts, pads) and the record length. Bytes 0-7, 11 and 40-45 stay.
void build_work_buffer_header();

// The four parts of the file, in file order: header, outline, name texts,
// pads. Build the header first.
std::array<std::span<const uint8_t>, 4> work_buffer_file_sections();
uint16_t work_buffer_record_length();

}  // namespace library
