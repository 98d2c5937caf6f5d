#pragma once
// The settings a new free text receives (size, rotation, mirror, type) and
// the texts the Text and Name commands work on.
#include <cstdint>

#include "board/free_text.h"

namespace editing {

constexpr uint16_t kTextSizeMin = 1;
constexpr uint16_t kTextSizeMax = 2000;

struct TextSettings {
  uint16_t height = 100;  // vertical dimension of new texts, mils
  uint16_t width = 50;    // horizontal dimension
  uint8_t rotation = 0;   // 0-3
  uint8_t mirror = 1;     // 1 normal reading, 0 mirrored
  uint8_t type = board::kSilkText;
  // The free text picked by the Text menu's Place and the name text picked
  // by the Name menu (module-buffer offset), with the board's
  // records_reordered count when they were picked: a pick made before the
  // records moved is no pick.
  uint16_t picked_text = 0xFFFF;
  uint16_t picked_name_text = 0xFFFF;
  uint16_t picked_records = 0;
};
TextSettings& text_settings();

// The text height and width from the configuration area; the rest of the
// settings back to their start values.
void load_text_settings(const uint8_t* configuration_area);

// What drawing or erasing a free text does to the settings: its rotation,
// mirror flag and type become the settings for the next text.
void take_text_settings(board::FreeText text);

// The picks, or 0xFFFF when none was made since the records last moved.
uint16_t picked_text();
uint16_t picked_name_text();
void set_picked_text(uint16_t text);
void set_picked_name_text(uint16_t text);

}  // namespace editing
