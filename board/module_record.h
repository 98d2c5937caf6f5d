#pragma once
// A module record: the 48-byte module header, then the outline points, the
// name texts and the pad records, each section a packed array. Section
// offsets in the header count from the start of the record. A library module
// file holds exactly one such record.
#include <cstdint>

#include "board/name_text.h"
#include "board/pad_record.h"
#include "board/record_view.h"

namespace board {

constexpr uint16_t kModuleHeaderBytes = 48;
constexpr uint8_t kModuleMagic = 0xAA;          // as the library editor writes it
constexpr uint8_t kModuleMagicAccepted = 0xAF;  // also taken from a library file
constexpr uint8_t kImportedModuleMagic = 0xA9;  // made by the Gerber and HP-GL import
constexpr int kModuleStampChars = 8;
constexpr int kModuleNameChars = 8;

// Quarter turns; one turn maps (Y, X) about the centre to (X, -Y).
enum Orientation : uint8_t { kWest = 0, kNorth = 1, kEast = 2, kSouth = 3 };
enum BoardSide : uint8_t { kSolderSide = 0, kComponentSide = 1 };

struct ModuleHeader : RecordView {
  static constexpr uint32_t kStamp = 0, kMagic = 8, kOrientation = 9, kSide = 10, kYMin = 12,
                            kYMax = 14, kXMin = 16, kXMax = 18, kAnchorY = 20, kAnchorX = 22,
                            kLibraryAnchorY = 24, kLibraryAnchorX = 26, kOutlineStart = 28,
                            kOutlineEnd = 30, kNameTextEnd = 32, kPadEnd = 34, kSectionEnd = 36,
                            kModuleName = 38, kLibraryPadEnd = 38, kRecordLength = 46;

  uint8_t* stamp() const { return at(kStamp); }  // 8 characters
  uint8_t magic() const { return byte(kMagic); }
  void set_magic(uint8_t v) const { set_byte(kMagic, v); }
  uint8_t orientation() const { return byte(kOrientation); }
  void set_orientation(uint8_t v) const { set_byte(kOrientation, v); }
  uint8_t side() const { return byte(kSide); }
  void set_side(uint8_t v) const { set_byte(kSide, v); }

  int16_t y_min() const { return coordinate(kYMin); }
  int16_t y_max() const { return coordinate(kYMax); }
  int16_t x_min() const { return coordinate(kXMin); }
  int16_t x_max() const { return coordinate(kXMax); }
  void set_bounding_box(int16_t y_min, int16_t y_max, int16_t x_min, int16_t x_max) const {
    set_coordinate(kYMin, y_min);
    set_coordinate(kYMax, y_max);
    set_coordinate(kXMin, x_min);
    set_coordinate(kXMax, x_max);
  }
  int16_t anchor_y() const { return coordinate(kAnchorY); }
  int16_t anchor_x() const { return coordinate(kAnchorX); }
  void set_anchor(int16_t y, int16_t x) const {
    set_coordinate(kAnchorY, y);
    set_coordinate(kAnchorX, x);
  }
  int16_t library_anchor_y() const { return coordinate(kLibraryAnchorY); }
  int16_t library_anchor_x() const { return coordinate(kLibraryAnchorX); }
  void set_library_anchor(int16_t y, int16_t x) const {
    set_coordinate(kLibraryAnchorY, y);
    set_coordinate(kLibraryAnchorX, x);
  }

  // Section bounds, relative to the record: outline from outline_start() to
  // outline_end(), name texts from there to name_text_end(), pads from there
  // to pad_end().
  uint16_t outline_start() const { return word(kOutlineStart); }
  uint16_t outline_end() const { return word(kOutlineEnd); }
  uint16_t name_text_end() const { return word(kNameTextEnd); }
  uint16_t pad_end() const { return word(kPadEnd); }
  uint16_t section_end() const { return word(kSectionEnd); }
  uint16_t record_length() const { return word(kRecordLength); }
  // Writes all the section words of a record with `outline_points`,
  // `name_texts` and `pads` entries.
  void set_sections(uint16_t outline_points, uint16_t name_texts, uint16_t pads) const;

  // A placed module's name: 8 characters, space padded.
  uint8_t* module_name() const { return at(kModuleName); }
  // In a library module file the same bytes begin with the pad section end.
  uint16_t library_pad_end() const { return word(kLibraryPadEnd); }
  void set_library_pad_end(uint16_t v) const { set_word(kLibraryPadEnd, v); }
};

// Outline point: a polyline vertex of the module's outline.
constexpr uint16_t kOutlinePointBytes = 6;
struct OutlinePoint : RecordView {
  static constexpr uint32_t kJoinFlag = 0, kY = 2, kX = 4;
  // 0 starts a new polyline, 1 draws a line from the previous point.
  uint16_t join_flag() const { return word(kJoinFlag); }
  void set_join_flag(uint16_t v) const { set_word(kJoinFlag, v); }
  int16_t y() const { return coordinate(kY); }
  int16_t x() const { return coordinate(kX); }
  void set_position(int16_t y, int16_t x) const {
    set_coordinate(kY, y);
    set_coordinate(kX, x);
  }
};

inline void ModuleHeader::set_sections(uint16_t outline_points, uint16_t name_texts,
                                       uint16_t pads) const {
  const uint16_t outline_end = uint16_t(kModuleHeaderBytes + outline_points * kOutlinePointBytes);
  const uint16_t name_text_end = uint16_t(outline_end + name_texts * kNameTextBytes);
  const uint16_t pad_end = uint16_t(name_text_end + pads * kPadRecordBytes);
  set_word(kOutlineStart, kModuleHeaderBytes);
  set_word(kOutlineEnd, outline_end);
  set_word(kNameTextEnd, name_text_end);
  set_word(kPadEnd, pad_end);
  set_word(kSectionEnd, pad_end);
  set_word(kRecordLength, pad_end);
}

}  // namespace board
