#include "plot/plotter_interface.h"

#include <cstring>
#include <initializer_list>

#include "display/screen_services.h"
#include "files/file_services.h"
#include "platform/dos.h"
#include "plot/plot_settings.h"
#include "plot/plotter_driver.h"
#include "plot/plotter_entries.h"
#include "shell/bells.h"
#include "shell/program_data.h"

namespace plot {
namespace {

constexpr int8_t kMessageRow = -1;
constexpr int16_t kMessageColumn = 1;
constexpr uint8_t kMessageColour = 14;

uint8_t* point_block() { return shell::data_at(shell::kPlotPointBlockOffset, kPointBlockBytes); }
uint8_t* circle_block() { return shell::data_at(shell::kPlotCircleBlockOffset, kCircleBlockBytes); }
uint8_t* port_block() { return shell::data_at(shell::kPlotPortBlockOffset, kPortBlockBytes); }

// The block order of a point for a move, draw or flash: photo-plotter X
// first, unrotated; pen plotter Y first, or E - X, Y with rotation on.
void block_order(uint16_t y, uint16_t x, uint16_t* first, uint16_t* second) {
  const PlotSettings& s = plot_settings();
  if (s.photo_mode) {
    *first = x, *second = y;
  } else {
    pen_order(y, x, first, second);
  }
}

uint32_t call_entry(uint16_t offset, std::initializer_list<uint16_t> words) {
  ++plotter_calls().calls;
  return dos::far_call({offset, plotter_driver().base.segment}, words);
}

uint16_t far_segment() { return shell::data_segment(); }

}  // namespace

void pen_order(uint16_t y, uint16_t x, uint16_t* first, uint16_t* second) {
  const PlotSettings& s = plot_settings();
  // Rotation is never applied in photo-plotter mode (the Plot menu keeps it
  // off there), so flashes, strokes and circles stay in one frame.
  if (s.rotation && !s.photo_mode) {
    *first = uint16_t(s.extent_y - x), *second = y;
  } else {
    *first = y, *second = x;
  }
}

PlotterCalls& plotter_calls() {
  static PlotterCalls calls;
  return calls;
}

void show_driver_error(uint8_t code) {
  if (code == 0 || code == dos::kFileNotFound || code > kLastDriverErrorCode) return;
  screen::select_full_screen();
  screen::draw_string(files::file_message_text(code), kMessageColumn, kMessageRow, kMessageColour,
                      0, 0);
  shell::error_beep();
  dos::read_char_no_echo();
}

uint8_t plotter_call(uint8_t function, uint16_t a, uint16_t b, uint16_t c) {
  if (!plotter_driver().present) return 0;
  uint32_t result = 0;
  uint16_t first = 0, second = 0;
  switch (function) {
    case kBeginPlotFunction:
      result = call_entry(entry::kBeginPlot, {});
      break;
    case kEndPlotFunction:
      result = call_entry(entry::kEndPlot, {});
      break;
    case kSelectPenFunction:
      result = call_entry(entry::kSelectPen, {uint16_t(a & 0xFF)});
      break;
    case kPenSpeedFunction:
      result = call_entry(entry::kPenSpeed, {uint16_t(a & 0xFF), uint16_t(b & 0xFF)});
      break;
    case kThirdValueFunction:
      result = call_entry(entry::kThirdValue, {a});
      break;
    case kMoveFunction:
      block_order(a, b, &first, &second);
      dos::poke16(point_block(), first);
      dos::poke16(point_block() + 2, second);
      return 0;
    case kDrawFunction:
      block_order(a, b, &first, &second);
      dos::poke16(point_block() + 4, first);
      dos::poke16(point_block() + 6, second);
      result = call_entry(entry::kDraw, {far_segment(), shell::kPlotPointBlockOffset});
      break;
    case kFlashFunction:
      block_order(a, b, &first, &second);
      dos::poke16(point_block(), first);
      dos::poke16(point_block() + 2, second);
      dos::poke16(point_block() + 4, 0);
      dos::poke16(point_block() + 6, 0);
      result = call_entry(entry::kFlash, {far_segment(), shell::kPlotPointBlockOffset});
      break;
    case kCircleFunction:
    case kCircleFunction2:
      pen_order(a, b, &first, &second);
      dos::poke16(circle_block(), first);
      dos::poke16(circle_block() + 2, second);
      dos::poke16(circle_block() + 4, c);
      result = call_entry(entry::kCircle, {far_segment(), shell::kPlotCircleBlockOffset});
      break;
    case kPortFunction:
      result = call_entry(entry::kPort, {far_segment(), shell::kPlotPortBlockOffset});
      break;
    case kPaperExtentsFunction:
    case kSelectSizeFunction: {
      // One entry selects the size and hands back its extents; no extents
      // means the driver does not know the size.
      result = call_entry(entry::kPaperSize, {uint16_t(a & 0xFF)});
      const dos::FarPtr extents{uint16_t(result), uint16_t(result >> 16)};
      uint8_t* words = extents.is_null() ? nullptr : dos::linear(extents, 4);
      if (function == kPaperExtentsFunction) {
        PlotSettings& s = plot_settings();
        s.extent_y = words ? dos::peek16(words) : 0;
        s.extent_x = words ? dos::peek16(words + 2) : 0;
      }
      result = words ? 0 : dos::kInvalidFunction;
      break;
    }
    default:
      return 0;  // functions the plot code does not use: no operation
  }
  uint8_t code = uint8_t(result);
  if (code == kDriverDiskFull) plotter_calls().disk_full = true;
  if (code > kLastDriverErrorCode) code = 0;
  plotter_calls().last_error = code;
  show_driver_error(code);
  return code;
}

void fill_port_block(uint16_t handle) {
  const PlotSettings& s = plot_settings();
  uint8_t* block = port_block();
  const bool serial = s.destination == kSerial;
  dos::poke16(block + port::kChannel, serial ? s.serial_channel : s.parallel_channel);
  dos::poke16(block + port::kBaud, kBaudRateValues[s.baud_index & 7]);
  block[port::kParity] = s.parity;
  block[port::kWordLength] = s.word_length;
  block[port::kStopBits] = s.stop_bits;
  dos::poke16(block + port::kHandle, handle);
}

void ask_paper_extents() {
  plotter_call(kPaperExtentsFunction, uint8_t(kPaperSizeCodes[plot_settings().paper_size]));
}

}  // namespace plot
