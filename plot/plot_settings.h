#pragma once
// The plot settings: what is plotted, how, at which scale, which part of the
// board and where to. Kept while the program runs; every Plot menu choice
// sets one of them.
#include <cstdint>

namespace plot {

enum PlotItem : uint8_t {
  kLayerItem = 0,
  kSilkScreenItem = 1,
  kSolderMaskItem = 2,
  kDrillItem = 3
};
enum BoardContent : uint8_t { kPadsContent = 0, kTracksContent = 1, kAllContent = 2 };
enum FillMode : uint8_t { kFilled = 0, kSketch = 1 };
enum PlotSide : uint8_t { kPlotComponentSide = 0, kPlotSolderSide = 1 };
enum SilkContent : uint8_t {
  kSilkPads = 0,
  kSilkOutlines = 1,
  kSilkTexts = 2,
  kSilkAll = 3,
  kSilkOutlinesTexts = 4,
};
// Bit 0 draws the circle, bit 1 the cross.
enum DrillSymbol : uint8_t { kDrillCircle = 1, kDrillTarget = 2, kDrillBoth = 3 };
enum Destination : uint8_t { kSerial = 0, kParallel = 1, kDisk = 2 };
enum Parity : uint8_t { kNoParity = 0, kOddParity = 1, kEvenParity = 2 };

constexpr uint8_t kAutoSelectPen = 0;
constexpr int kFixedPens = 8;
constexpr int kBaudRates = 8;
constexpr uint16_t kBaudRateValues[kBaudRates] = {110, 150, 300, 600, 1200, 2400, 4800, 9600};
constexpr int kPortChannels = 4;
constexpr uint8_t kMaxPlotScale = 16;
constexpr int kDriverNameChars = 8;

struct PlotSettings {
  uint8_t item = kLayerItem;
  uint8_t plot_layer = 0;  // layer code
  uint8_t board_content = kAllContent;
  uint8_t fill_mode = kFilled;
  uint8_t side = kPlotComponentSide;  // silk screen and solder mask
  uint8_t silk_content = kSilkAll;
  uint8_t guard = 20;  // mils
  uint8_t drill_symbol = kDrillCircle;
  uint8_t drill_pair = 0;  // pair index: layer codes drill_pair and drill_pair + 1
  uint8_t pad_hole = 44;   // mils
  uint8_t via_hole = 35;   // mils
  // The drill pass of a fabrication set: each pad's own drill from its
  // record and every via at the via hole, each hole a round of its size.
  // The Plot menu never sets it.
  bool drills_from_records = false;
  uint8_t pen = 1;         // kAutoSelectPen or 1..8
  uint8_t scale = 1;       // 1, 2, 4, 8 or 16
  int16_t origin_y = 0, origin_x = 0;
  bool rotation = false;
  uint8_t paper_size = 0;  // 0..8
  uint8_t destination = kSerial;
  uint8_t serial_channel = 1;  // 0..3
  uint8_t baud_index = 7;      // into kBaudRateValues
  uint8_t parity = kNoParity;
  uint8_t word_length = 8;  // 7 or 8
  uint8_t stop_bits = 2;    // 1 or 2
  uint8_t parallel_channel = 0;
  uint8_t serial_init_byte = 0;         // the BIOS serial initialisation byte of the above
  uint16_t extent_y = 0, extent_x = 0;  // paper extents from the driver, plot units
  bool photo_mode = false;
  bool plot_mode = false;  // the plot window is shown on the board
  char driver_name[kDriverNameChars + 1] = {};
};
PlotSettings& plot_settings();
// Every setting at its initial value (program start; tests).
void reset_plot_settings();

// The BIOS serial initialisation byte (interrupt 14 hex, function 0): bits
// 7-5 baud index, 4-3 parity (00 none, 01 odd, 11 even), bit 2 two stop
// bits, 1-0 word length (10 seven, 11 eight).
uint8_t serial_init_byte(uint8_t baud_index, uint8_t parity, uint8_t stop_bits,
                         uint8_t word_length);
// Index of `baud` in kBaudRateValues, or 7 (9600) for a rate not listed.
uint8_t baud_index_of(uint16_t baud);

// The layer code of the board's component side.
uint8_t component_layer();

}  // namespace plot
