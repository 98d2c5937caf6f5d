#pragma once
// The library editor's state: the pad template and the name template (the
// values the next pad or name text receives), which status panel is shown,
// whether an outline is being drawn, and the pad of the board that Edit >
// Pad changes. The module itself lives in the library work buffer of the
// board state; its anchor and orientation in library_work_buffer.h.
#include <array>
#include <cstdint>

#include "board/board_buffers.h"
#include "board/module_record.h"
#include "board/name_text.h"
#include "board/pad_record.h"

namespace library {

// Adding is refused from these fill states on: an outline ending at byte
// 1,236 or later (199 points at most), 511 pads, 31 name texts.
constexpr uint16_t kOutlineAddLimit = 1236;
constexpr uint16_t kPadLimit = 511;
constexpr uint16_t kNameTextLimit = 31;

// The name template's sizes before any name text was read.
constexpr int16_t kDefaultNameHeight = 150;
constexpr int16_t kDefaultNameWidth = 100;
// The pad template's sizes and drill when there is no configuration.
constexpr uint8_t kFallbackPadSize = 50;
constexpr uint8_t kFallbackDrill = 40;

enum class PanelKind : uint8_t { kPad, kName };

struct EditorState {
  std::array<uint8_t, board::kPadRecordBytes> pad_template{};
  std::array<uint8_t, board::kNameTextBytes> name_template{};
  bool templates_set = false;  // the templates got their defaults
  PanelKind panel = PanelKind::kPad;
  bool drawing_outline = false;           // "Begin" until "New", "End" or Escape
  uint16_t board_pad = board::kNoRecord;  // the placed pad Edit > Pad changes
};
EditorState& editor_state();

// The templates as records.
board::PadRecord pad_template();
board::NameText name_template();
// Gives the templates their first values (once per run): pad "1", no net,
// "Circle", the configured pad size and drill, "Horizontal", "Both"; name
// text blank, 150 by 100, orientation 0, normal reading.
void set_default_templates();

// The work buffer and views of its records at byte offsets.
uint8_t* work_buffer();
board::ModuleHeader work_module_header();
board::PadRecord work_pad(uint16_t offset);
board::NameText work_name_text(uint16_t offset);
board::OutlinePoint work_outline_point(uint16_t offset);

uint16_t outline_point_count();
uint16_t pad_count();
uint16_t name_text_count();

// The module's anchor (its reference point), as the work buffer keeps it.
int16_t anchor_y();
int16_t anchor_x();
void set_anchor(int16_t y, int16_t x);

}  // namespace library
