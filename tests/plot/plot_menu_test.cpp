// The Plot menu's settings: entering the menu, the lists sized to the
// board, the number entries, the frame and the status panel.
#include <gtest/gtest.h>

#include <string>

#include "board/board_buffers.h"
#include "config/configuration_area.h"
#include "display/screen_services.h"
#include "plot/menu_tables_plot.h"
#include "plot/plot_commands.h"
#include "plot/plot_geometry.h"
#include "plot/plot_settings.h"
#include "plot/plot_status.h"
#include "plot_fixture.h"
#include "shell/cursor_view.h"
#include "shell/editor_fixture.h"
#include "shell/menu_engine.h"

namespace {

using test_support::PlotTest;

void configure_driver(const char* name) {
  config::ConfigurationArea(config::configuration_area())
      .set_text(config::kPlotterDriverName, name);
}

std::string status_values() {
  char head[plot::kPlotStatusChars + 1], values[plot::kPlotStatusChars + 1];
  plot::format_plot_status(head, values);
  return values;
}

// Catches a photo-plotter entry that keeps a scale, pen or turn that film
// cannot take, and serial settings not renewed from the saved ones.
TEST_F(PlotTest, EnteringTheMenuResetsWhatTheDriverAsks) {
  configure_driver("GERBER.DRV");
  plot::PlotSettings& s = plot::plot_settings();
  s.scale = 4, s.pen = 3, s.rotation = true, s.stop_bits = 1;
  plot::open_plot_menu();
  EXPECT_TRUE(s.photo_mode);
  EXPECT_EQ(s.scale, 1);
  EXPECT_EQ(s.pen, plot::kAutoSelectPen);
  EXPECT_FALSE(s.rotation);
  EXPECT_EQ(s.stop_bits, 2);
  EXPECT_EQ(s.serial_channel, 1);  // Com2: as the configuration keeps it
  EXPECT_STREQ(s.driver_name, "GERBER");
  EXPECT_EQ(s.serial_init_byte, 0xE7);  // 9600, no parity, two stop bits, 8 bits
  EXPECT_EQ(status_values().substr(0, 10), "GERBER   A");
  EXPECT_EQ(shell::menu_engine().current, &plot::plot_menu);

  configure_driver("HPGL.DRV");
  s.scale = 4;
  plot::open_plot_menu();
  EXPECT_FALSE(s.photo_mode);
  EXPECT_EQ(s.scale, 4);
}

// Catches lists that offer layers the board does not have.
TEST_F(PlotTest, LayerListsFollowTheBoard) {
  plot::open_plot_menu();
  plot::open_plot_layer_list();
  EXPECT_EQ(plot::plot_layer_menu.item_count, 2);
  shell::leave_menu();
  plot::open_drill_layers_list();
  EXPECT_EQ(plot::drill_layers_menu.item_count, 1);
  shell::leave_menu();
  board::board_state().layer_count_code = 0;  // one layer: no pair to offer
  shell::MenuDescriptor* before = shell::menu_engine().current;
  plot::open_drill_layers_list();
  EXPECT_EQ(shell::menu_engine().current, before);
}

// Catches a guard kept above what the byte holds: 300 mils become 255.
TEST(PlotNumberEntry, GuardAboveTheByteIsCut) {
  std::string keys;
  for (int i = 0; i < 280; ++i) keys += "{DOWN}";
  test_support::start_plot_machine(keys + "{ENTER}");
  plot::open_plot_menu();
  plot::solder_mask_guard();
  EXPECT_EQ(plot::plot_settings().guard, 255);
  EXPECT_EQ(plot::plot_settings().item, plot::kSolderMaskItem);
}

struct StatusCase {
  const char* name;
  void (*set)(plot::PlotSettings&);
  int column;
  const char* text;
};
class StatusPanelTest : public ::testing::TestWithParam<StatusCase> {
 protected:
  void SetUp() override { test_support::start_plot_machine(); }
};

// Catches details of the panel at the wrong column or with the wrong text.
TEST_P(StatusPanelTest, ShowsTheItemsDetails) {
  GetParam().set(plot::plot_settings());
  const std::string v = status_values();
  const std::string want = GetParam().text;
  EXPECT_EQ(v.substr(size_t(GetParam().column), want.size()), want) << v;
}

INSTANTIATE_TEST_SUITE_P(
    Items, StatusPanelTest,
    ::testing::Values(
        StatusCase{"Layer15", [](plot::PlotSettings& s) { s.plot_layer = 14; }, 20, "Layer 15"},
        StatusCase{"Layer16", [](plot::PlotSettings& s) { s.plot_layer = 15; }, 26,
                   "16  Pads + Tracks"},
        StatusCase{"Sketch", [](plot::PlotSettings& s) { s.fill_mode = plot::kSketch; }, 46,
                   "Sketch"},
        StatusCase{"SilkOutlineText",
                   [](plot::PlotSettings& s) {
                     s.item = plot::kSilkScreenItem;
                     s.side = plot::kPlotSolderSide;
                     s.silk_content = plot::kSilkOutlinesTexts;
                   },
                   20, "Silk Scrn   Sold Side   Outline+Text"},
        StatusCase{"DrillPair",
                   [](plot::PlotSettings& s) {
                     s.item = plot::kDrillItem;
                     s.drill_pair = 14;
                   },
                   31, "Layer 15/16"},
        StatusCase{"ScaleAndPen",
                   [](plot::PlotSettings& s) {
                     s.scale = 16;
                     s.pen = plot::kAutoSelectPen;
                   },
                   64, "  16      Auto"},
        StatusCase{"Disk", [](plot::PlotSettings& s) { s.destination = plot::kDisk; }, 12,
                   "Disk   "}),
    [](const auto& row) { return std::string(row.param.name); });

struct FrameCase {
  const char* name;
  uint8_t scale;
  int16_t origin_y, origin_x;
  bool rotation;
  plot::BoardWindow window;
};
class PlotFrameTest : public ::testing::TestWithParam<FrameCase> {
 protected:
  void SetUp() override { test_support::start_plot_machine(); }
};

// Catches a frame off the window the plot uses: origin plus extents over
// the scale, extents exchanged when turned.
TEST_P(PlotFrameTest, WindowFollowsScaleOriginAndRotation) {
  const FrameCase& c = GetParam();
  plot::PlotSettings& s = plot::plot_settings();
  s.scale = c.scale, s.origin_y = c.origin_y, s.origin_x = c.origin_x, s.rotation = c.rotation;
  const plot::BoardWindow w = plot::board_window();
  EXPECT_EQ(w.y_min, c.window.y_min);
  EXPECT_EQ(w.y_max, c.window.y_max);
  EXPECT_EQ(w.x_min, c.window.x_min);
  EXPECT_EQ(w.x_max, c.window.x_max);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, PlotFrameTest,
    ::testing::Values(FrameCase{"Plain", 1, 0, 0, false, {0, 8000, 0, 10000}},
                      FrameCase{"Scale4", 4, 0, 0, false, {0, 2000, 0, 2500}},
                      FrameCase{"Origin", 2, 100, 300, false, {100, 4100, 300, 5300}},
                      FrameCase{"Turned", 1, 0, 0, true, {0, 10000, 0, 8000}}),
    [](const auto& row) { return std::string(row.param.name); });

// Catches a frame left with a wrapped corner after a size or turn change:
// the beep sounds and the origin goes back to (0, 0).
TEST(PlotFrameWrap, WrappedCornerResetsTheOrigin) {
  test_support::start_plot_machine();
  plot::PlotSettings& s = plot::plot_settings();
  s.origin_y = 26000, s.origin_x = 20000;
  plot::change_plot_window([] { plot::plot_settings().rotation = true; });
  EXPECT_EQ(s.origin_y, 0);
  EXPECT_EQ(s.origin_x, 0);
  EXPECT_NE(test_support::events().find("tone 1193 3"), std::string::npos);
  s.origin_y = 1000, s.origin_x = 1000;
  plot::change_plot_window([] { plot::plot_settings().scale = 2; });
  EXPECT_EQ(s.origin_y, 1000);
}

}  // namespace

namespace {

uint8_t pixel(int16_t x, int16_t y) {
  screen::select_full_screen();
  return screen::read_pixel(x, y);
}

// Catches a frame that is not where the window is, stays behind after a
// change, or is not taken off when plot mode ends.
TEST(PlotFrameOnScreen, DrawnMovedAndRemovedByExclusiveOr) {
  test_support::start_plot_machine();
  plot::PlotSettings& s = plot::plot_settings();
  s.scale = 16;  // 500 by 625 mils: 100 by 125 pixels at 5 mils a pixel
  int16_t y0 = 0, x0 = 0;
  shell::board_to_screen(0, 0, &y0, &x0);
  const int16_t probe_y = int16_t(y0 + 50);
  const uint8_t before_16 = pixel(int16_t(x0 + 125), probe_y);
  const uint8_t before_8 = pixel(int16_t(x0 + 250), probe_y);
  plot::open_plot_menu();
  EXPECT_EQ(s.scale, 16);
  EXPECT_NE(pixel(int16_t(x0 + 125), probe_y), before_16);
  plot::change_plot_window([] { plot::plot_settings().scale = 8; });
  EXPECT_EQ(pixel(int16_t(x0 + 125), probe_y), before_16);
  EXPECT_NE(pixel(int16_t(x0 + 250), probe_y), before_8);
  plot::leave_plot_mode();
  EXPECT_EQ(pixel(int16_t(x0 + 250), probe_y), before_8);
}

}  // namespace

namespace {

struct SerialCase {
  const char* name;
  uint8_t baud_index, parity, stop_bits, word_length;
  uint8_t byte;
};
class SerialByteTest : public ::testing::TestWithParam<SerialCase> {};

// Catches a BIOS serial byte with its fields in the wrong bits.
TEST_P(SerialByteTest, FieldsInTheirBits) {
  const SerialCase& c = GetParam();
  EXPECT_EQ(plot::serial_init_byte(c.baud_index, c.parity, c.stop_bits, c.word_length), c.byte);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, SerialByteTest,
    ::testing::Values(SerialCase{"Baud110None1Stop7Bits", 0, plot::kNoParity, 1, 7, 0x02},
                      SerialCase{"Baud9600None2Stop8Bits", 7, plot::kNoParity, 2, 8, 0xE7},
                      SerialCase{"Baud1200Odd1Stop8Bits", 4, plot::kOddParity, 1, 8, 0x8B},
                      SerialCase{"Baud300Even2Stop7Bits", 2, plot::kEvenParity, 2, 7, 0x5E}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace

namespace {

// Catches a film turned against its flashes: Rotate is refused with the
// beep in photo-plotter mode.
TEST(PlotRotate, RefusedOnAPhotoPlotter) {
  test_support::start_plot_machine("x");
  plot::plot_settings().photo_mode = true;
  plot::plot_window_rotate();
  EXPECT_FALSE(plot::plot_settings().rotation);
  EXPECT_NE(test_support::events().find("tone 1193 3"), std::string::npos);
}

}  // namespace
