#pragma once
// The coordinate readout: the cursor's board position and the current layer
// in a framed box at the readout row and column.
#include <cstdint>

namespace shell {

struct ReadoutSettings {
  bool shown = true;   // the readout is switched on
  bool millimetres = false;
  uint8_t row = 2;
  uint8_t column = 68;
};
ReadoutSettings& readout_settings();

// Places the three readout records at the readout row and column.
void place_readout_records();
// Clears the box, draws the frame and prints the three lines in the colour
// of the current layer.
void show_readout_frame();
// Prints the Y and X lines for the cursor board position.
void update_readout();
// Prints the layer line (after a layer change).
void show_layer_readout();

}  // namespace shell
