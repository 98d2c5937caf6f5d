/*
 * Holds the one set of plot settings the plot code shares, packs the serial choices into the BIOS
 * initialisation byte, and reads the component side's layer code from the board state.
 */
#include "plot/plot_settings.h"

#include "board/board_buffers.h"

namespace plot {

PlotSettings& plot_settings() {
  static PlotSettings settings;
  return settings;
}

void reset_plot_settings() {
  plot_settings() = PlotSettings{};
  PlotSettings& s = plot_settings();
  // The struct's own default for this byte is 0; the other defaults give 224 + 0 + 4 + 3 = 231.
  s.serial_init_byte = serial_init_byte(s.baud_index, s.parity, s.stop_bits, s.word_length);
}

uint8_t serial_init_byte(uint8_t baud_index, uint8_t parity, uint8_t stop_bits,
                         uint8_t word_length) {
  const uint8_t parity_bits = parity == kOddParity ? 1 : parity == kEvenParity ? 3 : 0;
  return uint8_t(((baud_index & 7) << 5) | (parity_bits << 3) | ((stop_bits == 2 ? 1 : 0) << 2) |
                 (word_length == 7 ? 2 : 3));
}

uint8_t baud_index_of(uint16_t baud) {
  for (uint8_t i = 0; i < kBaudRates; ++i)
    if (kBaudRateValues[i] == baud) return i;
  return kBaudRates - 1;
}

uint8_t component_layer() { return board::board_state().layer_count_code; }

}  // namespace plot
