#pragma once
// The 48-byte board header at the start of the module buffer and of a board
// file. Only the fields below mean something; the other bytes are carried
// along as they stand.
#include <cstdint>

#include "board/record_view.h"

namespace board {

constexpr uint16_t kBoardHeaderBytes = 48;
constexpr uint8_t kBoardMagic = 0xAC;

struct BoardHeader : RecordView {
  static constexpr uint32_t kMagic = 8, kLayerCountCode = 11, kFirstModule = 28, kModulesEnd = 30,
                            kTextsEnd = 32, kEdgeCount = 34, kTrackCount = 36, kZoneCount = 38,
                            kZoneCountAgain = 46;

  uint8_t magic() const { return byte(kMagic); }
  void set_magic(uint8_t v) const { set_byte(kMagic, v); }
  uint8_t layer_count_code() const { return byte(kLayerCountCode); }
  void set_layer_count_code(uint8_t v) const { set_byte(kLayerCountCode, v); }
  // File offsets: first module record, end of the module records, end of the free texts.
  uint16_t first_module_offset() const { return word(kFirstModule); }
  void set_first_module_offset(uint16_t v) const { set_word(kFirstModule, v); }
  uint16_t modules_end() const { return word(kModulesEnd); }
  void set_modules_end(uint16_t v) const { set_word(kModulesEnd, v); }
  uint16_t texts_end() const { return word(kTextsEnd); }
  void set_texts_end(uint16_t v) const { set_word(kTextsEnd, v); }
  // Record counts of the point buffers.
  uint16_t edge_count() const { return word(kEdgeCount); }
  void set_edge_count(uint16_t v) const { set_word(kEdgeCount, v); }
  uint16_t track_count() const { return word(kTrackCount); }
  void set_track_count(uint16_t v) const { set_word(kTrackCount, v); }
  uint16_t zone_count() const { return word(kZoneCount); }
  void set_zone_count(uint16_t v) const { set_word(kZoneCount, v); }
  uint16_t zone_count_again() const { return word(kZoneCountAgain); }
  void set_zone_count_again(uint16_t v) const { set_word(kZoneCountAgain, v); }
};

}  // namespace board
