#include "plot/plotter_interface.h"

#include <cstring>
#include <initializer_list>

#include "display/screen_services.h"
#include "files/file_services.h"
#include "platform/dos.h"
#include "plot/plot_settings.h"
#include "plot/plotter_driver.h"
#include "plot/plotter_backend.h"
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

uint16_t far_segment() { return shell::data_segment(); }

uint8_t low_byte(uint32_t result) { return uint8_t(result); }

// The loaded plotter driver as a backend: its entries called by far call,
// points and circles passed in the blocks of the editor's data segment.
class LoadedDriverBackend final : public PlotterBackend {
 public:
  uint8_t port() override {
    return low_byte(call(entry::kPort, {far_segment(), shell::kPlotPortBlockOffset}));
  }
  uint8_t begin_plot() override { return low_byte(call(entry::kBeginPlot, {})); }
  uint8_t end_plot() override { return low_byte(call(entry::kEndPlot, {})); }
  uint8_t pen_speed(uint8_t speed, uint8_t units) override {
    return low_byte(call(entry::kPenSpeed, {speed, units}));
  }
  uint8_t third_value(uint16_t value) override {
    return low_byte(call(entry::kThirdValue, {value}));
  }
  uint8_t select_pen(uint8_t number) override {
    return low_byte(call(entry::kSelectPen, {number}));
  }
  uint8_t draw(uint16_t first1, uint16_t second1, uint16_t first2, uint16_t second2) override {
    uint8_t* block = point_block();
    dos::poke16(block, first1);
    dos::poke16(block + 2, second1);
    dos::poke16(block + 4, first2);
    dos::poke16(block + 6, second2);
    return low_byte(call(entry::kDraw, {far_segment(), shell::kPlotPointBlockOffset}));
  }
  uint8_t circle(uint16_t first, uint16_t second, uint16_t radius) override {
    uint8_t* block = circle_block();
    dos::poke16(block, first);
    dos::poke16(block + 2, second);
    dos::poke16(block + 4, radius);
    return low_byte(call(entry::kCircle, {far_segment(), shell::kPlotCircleBlockOffset}));
  }
  uint8_t flash(uint16_t first, uint16_t second) override {
    uint8_t* block = point_block();
    dos::poke16(block, first);
    dos::poke16(block + 2, second);
    dos::poke16(block + 4, 0);
    dos::poke16(block + 6, 0);
    return low_byte(call(entry::kFlash, {far_segment(), shell::kPlotPointBlockOffset}));
  }
  bool paper_size(char code, uint16_t* along_y, uint16_t* along_x) override {
    // One entry selects the size and hands back a far pointer to its extents.
    const uint32_t result = call(entry::kPaperSize, {uint16_t(uint8_t(code))});
    const dos::FarPtr extents{uint16_t(result), uint16_t(result >> 16)};
    uint8_t* words = extents.is_null() ? nullptr : dos::linear(extents, 4);
    if (!words) return false;
    *along_y = dos::peek16(words);
    *along_x = dos::peek16(words + 2);
    return true;
  }

 private:
  static uint32_t call(uint16_t offset, std::initializer_list<uint16_t> words) {
    return dos::far_call({offset, plotter_driver().base.segment}, words);
  }
};

PlotterBackend* g_installed_backend = nullptr;

// The start point of the next draw: the last move, or the last flash, which
// shares the point block with it.
uint16_t g_start_first = 0, g_start_second = 0;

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

PlotterBackend* plotter_backend() {
  static LoadedDriverBackend loaded;
  if (g_installed_backend) return g_installed_backend;
  return plotter_driver().present ? &loaded : nullptr;
}

void install_plotter_backend(PlotterBackend* backend) { g_installed_backend = backend; }

uint8_t plotter_call(uint8_t function, uint16_t a, uint16_t b, uint16_t c) {
  PlotterBackend* device = plotter_backend();
  if (!device) return 0;
  uint8_t code = 0;
  uint16_t first = 0, second = 0;
  switch (function) {
    case kBeginPlotFunction:
      code = device->begin_plot();
      break;
    case kEndPlotFunction:
      code = device->end_plot();
      break;
    case kSelectPenFunction:
      code = device->select_pen(uint8_t(a));
      break;
    case kPenSpeedFunction:
      code = device->pen_speed(uint8_t(a), uint8_t(b));
      break;
    case kThirdValueFunction:
      code = device->third_value(a);
      break;
    case kMoveFunction:
      block_order(a, b, &g_start_first, &g_start_second);
      return 0;
    case kDrawFunction:
      block_order(a, b, &first, &second);
      code = device->draw(g_start_first, g_start_second, first, second);
      break;
    case kFlashFunction:
      block_order(a, b, &g_start_first, &g_start_second);
      code = device->flash(g_start_first, g_start_second);
      break;
    case kCircleFunction:
    case kCircleFunction2:
      pen_order(a, b, &first, &second);
      code = device->circle(first, second, c);
      break;
    case kPortFunction:
      code = device->port();
      break;
    case kPaperExtentsFunction:
    case kSelectSizeFunction: {
      // One call selects the size and hands back its extents; no extents
      // means the device does not know the size.
      uint16_t along_y = 0, along_x = 0;
      const bool known = device->paper_size(char(a & 0xFF), &along_y, &along_x);
      if (function == kPaperExtentsFunction) {
        PlotSettings& s = plot_settings();
        s.extent_y = known ? along_y : 0;
        s.extent_x = known ? along_x : 0;
      }
      code = known ? 0 : uint8_t(dos::kInvalidFunction);
      break;
    }
    default:
      return 0;  // functions the plot code does not use: no operation
  }
  ++plotter_calls().calls;
  if (code == kDriverDiskFull) plotter_calls().disk_full = true;
  if (code > kLastDriverErrorCode) code = 0;
  plotter_calls().last_error = code;
  if (device->attended()) show_driver_error(code);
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
