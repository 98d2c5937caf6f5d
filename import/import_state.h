#pragma once
// What the Gerber and HP-GL import keeps from one import to the next: the
// aperture it draws with, the HP-GL pen and its position, and where the last
// circle made a pad. Nothing else changes these.
#include <cstdint>

namespace file_import {

struct CurrentAperture {
  uint8_t vertical = 10;  // mils
  uint8_t horizontal = 10;
  uint8_t shape = 0;  // aperture-table shape code
};

struct ImportState {
  CurrentAperture aperture;
  uint8_t pen_state = 0;  // HP-GL: 0 up, 1 down
  int16_t pen_y = 0, pen_x = 0;
  int16_t last_circle_y = 0, last_circle_x = 0;
};

ImportState& import_state();
// The state as at program start (tests start from it).
void reset_import_state();

}  // namespace file_import
