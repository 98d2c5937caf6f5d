/*
 * Turns menu choices into plot settings. Opening the Plot menu loads the port settings and driver
 * name, sets the paper size and draws the plot frame; the handlers then check the chosen item,
 * store it, refresh the status panel and open the next list or leave the present one. The layer,
 * silk screen, solder mask and drill chains meet in the pen list, whose handler returns to the
 * Plot list. Changes that move or resize the plot window go through change_plot_window, and the
 * destination handlers start the plot itself.
 */
#include "plot/plot_commands.h"

#include <algorithm>

#include "board/board_buffers.h"
#include "config/configuration_area.h"
#include "display/item_drawers.h"
#include "plot/menu_tables_plot.h"
#include "plot/pen_file.h"
#include "plot/pen_tables.h"
#include "plot/plot_job.h"
#include "plot/plot_settings.h"
#include "plot/plot_status.h"
#include "plot/plotter_driver.h"
#include "plot/plotter_entries.h"
#include "plot/plotter_interface.h"
#include "plot/tool_list.h"
#include "shell/bells.h"
#include "shell/cursor_view.h"
#include "shell/menu_engine.h"
#include "shell/messages.h"
#include "shell/prompts.h"

namespace plot {
namespace {

constexpr uint8_t kScales[] = {1, 2, 4, 8, 16};
// Items of the silk content lists: Pad, Outline, Text, Outline+Text, All.
constexpr uint8_t kSilkContentOfItem[] = {kSilkPads, kSilkOutlines, kSilkTexts, kSilkOutlinesTexts,
                                          kSilkAll};
constexpr uint8_t kMaxSizeMils = 255;

shell::MessageRecord kNoPenFile{-1, 1, 14, 0, "No Pen File Loaded !  $"};

// Items count from 1, so handlers test the range before they use the item less 1 as an index or
// code.
uint16_t chosen() { return shell::menu_engine().chosen_item; }
uint8_t layer_count() { return uint8_t(board::board_state().layer_count_code + 1); }

// Back to the Plot list at the end of a chain of questions.
void back_to_plot_menu() {
  // The chains differ in length, so menus are left one by one until the Plot list is current. The
  // depth test ends the loop if that list is not among the open menus.
  shell::MenuEngine& e = shell::menu_engine();
  while (e.current != &plot_menu && e.depth > 1) shell::leave_menu();
}

// The initialization byte is derived from four settings, so a handler that changes one of them
// must call this, or the byte no longer matches the panel.
void update_serial_byte() {
  PlotSettings& s = plot_settings();
  s.serial_init_byte = serial_init_byte(s.baud_index, s.parity, s.stop_bits, s.word_length);
  show_plot_status();
}

void take_saved_port_settings() {
  PlotSettings& s = plot_settings();
  const uint8_t* area = config::configuration_area();
  if (area != nullptr) {
    // The cast is there for the constructor, which takes a non-const pointer; the area is only
    // read here.
    const config::ConfigurationArea c(const_cast<uint8_t*>(area));
    // The mask keeps the channel in 0..3 whatever the saved word holds; a saved 5 becomes 1.
    s.serial_channel = uint8_t(c.word(config::kPlotterChannel) & 3);
    s.baud_index = baud_index_of(c.word(config::kPlotterBaud));
    const uint8_t parity = c.byte(config::kPlotterParity);
    // A saved parity code above the last known one falls back to no parity, and below, a word
    // length other than 7 becomes 8.
    s.parity = parity <= kEvenParity ? parity : uint8_t(kNoParity);
    s.word_length = c.byte(config::kPlotterWordLength) == 7 ? 7 : 8;
  }
  // Stop bits are not taken from the saved area: they return to 2 at each opening of the Plot
  // menu, even after another choice in an earlier visit. With no saved area the other settings
  // stay as they are, and the byte is still worked out.
  s.stop_bits = 2;
  s.serial_init_byte = serial_init_byte(s.baud_index, s.parity, s.stop_bits, s.word_length);
}

// The configured driver file name up to its first "." (8 characters at most).
void take_driver_name() {
  PlotSettings& s = plot_settings();
  char name[config::kPlotterDriverName.width + 1] = {};
  // Without a configuration area the name stays all zeros, which gives an empty driver name and
  // pen plotter mode.
  if (uint8_t* area = config::configuration_area())
    config::ConfigurationArea(area).copy_text(config::kPlotterDriverName, name);
  int n = 0;
  while (n < kDriverNameChars && name[n] != 0 && name[n] != '.') {
    s.driver_name[n] = name[n];
    ++n;
  }
  s.driver_name[n] = 0;
  s.photo_mode = name[0] == 'G' || name[0] == 'g';
}

// The extents depend on the paper, so the size goes to the driver before they are asked for.
void send_paper_size() {
  plotter_call(kSelectSizeFunction, uint8_t(kPaperSizeCodes[plot_settings().paper_size]));
  ask_paper_extents();
}

// A size setting by the numeric entry: Up and Down (or the mouse) change
// it, the panel shows it, values above 255 mils are cut to 255.
void enter_size(uint8_t* value) {
  shell::hide_menu();
  // The entry starts no lower than the adjuster's minimum, so a stored value below it is raised as
  // soon as the loop runs.
  uint16_t v = std::max<uint16_t>(*value, shell::kAdjustMin);
  for (;;) {
    show_plot_status();
    const shell::Adjusted a = shell::adjust_value(v);
    v = std::min<uint16_t>(a.value, kMaxSizeMils);
    *value = uint8_t(v);
    // The value is stored on each pass, before this test, so the panel follows the entry and there
    // is no earlier value to go back to.
    if (a.finished) break;
  }
  show_plot_status();
  shell::show_menu();
}

// The four change functions are passed to change_plot_window as callbacks. They do no range
// checks: the select handlers make sure of the item first. Item 3, for example, gives kScales[2],
// a scale of 4.
void change_scale() { plot_settings().scale = kScales[chosen() - 1]; }
void change_origin() {
  const shell::CursorView& v = shell::cursor_view();
  plot_settings().origin_y = v.cursor_board_y;
  plot_settings().origin_x = v.cursor_board_x;
}
void change_rotation() { plot_settings().rotation = !plot_settings().rotation; }
void change_size() {
  plot_settings().paper_size = uint8_t(chosen() - 1);
  send_paper_size();
}

}  // namespace

void open_plot_menu() {
  PlotSettings& s = plot_settings();
  // A frame still shown from the last visit goes while the settings change.
  if (s.plot_mode) draw_plot_frame();
  take_saved_port_settings();
  if (plotter_driver().present)
    plotter_call(kSelectSizeFunction, uint8_t(kPaperSizeCodes[s.paper_size]));
  take_driver_name();
  // The mode comes from the driver name just read, so this must follow take_driver_name. A
  // photo-plot starts at scale 1 with automatic choice, whatever the last visit left.
  if (s.photo_mode) {
    s.scale = 1;
    s.pen = kAutoSelectPen;
    s.rotation = false;  // film is never turned: rotation would split flashes from circles
  }
  if (plotter_driver().present) ask_paper_extents();
  // If the window at the old origin would wrap, the origin goes back to 0, 0. The test needs the
  // new extents and scale, so it comes after both.
  if (plot_window_wraps()) s.origin_y = 0, s.origin_x = 0;
  shell::clear_message_lines();
  show_plot_status();
  s.plot_mode = true;
  // The drawing code gets the frame function as its plot window hook, besides the direct call that
  // shows the frame now.
  display::drawing_state().plot_window = draw_plot_frame;
  draw_plot_frame();
  shell::open_submenu(plot_menu);
}

void open_plot_layer_list() {
  // The count is set at each opening because the menu table is shared and the board may have
  // changed its layers.
  plot_layer_menu.item_count = layer_count();
  shell::open_submenu(plot_layer_menu);
}

void open_drill_layers_list() {
  // A board of one layer has no layer pair: nothing to choose.
  if (layer_count() < 2) {
    shell::error_beep();
    return;
  }
  // Pairs are of neighbouring layers, so a board of 4 layers has 3 items.
  drill_layers_menu.item_count = uint16_t(layer_count() - 1);
  shell::open_submenu(drill_layers_menu);
}

void plot_scale_select() {
  if (chosen() < 1 || chosen() > std::size(kScales)) return;
  change_plot_window(change_scale);
  shell::leave_menu();
}

// Takes the cursor position as the new origin. The menu stays open, unlike after a scale, rotation
// or paper size choice.
void plot_window_place() { change_plot_window(change_origin); }

void plot_window_rotate() {
  // Film must stay unturned, as open_plot_menu sets it, so the command is refused with a beep and
  // the menu stays.
  if (plot_settings().photo_mode) {
    shell::error_beep();
    return;
  }
  change_plot_window(change_rotation);
  shell::leave_menu();
}

void paper_size_select() {
  if (chosen() < 1 || chosen() > kPaperSizes) return;
  change_plot_window(change_size);
  shell::leave_menu();
}

// First step of the layer chain: layer, board content, fill mode, then pen. Each step stores its
// answer before it opens the next list, so leaving half way keeps the answers given so far.
void plot_layer_select() {
  if (chosen() < 1 || chosen() > layer_count()) return;
  PlotSettings& s = plot_settings();
  s.item = kLayerItem;
  s.plot_layer = uint8_t(chosen() - 1);
  show_plot_status();
  shell::open_submenu(plot_board_menu);
}

void plot_board_select() {
  if (chosen() < 1 || chosen() > 3) return;
  plot_settings().board_content = uint8_t(chosen() - 1);
  show_plot_status();
  shell::open_submenu(plot_mode_menu);
}

void plot_mode_select() {
  if (chosen() < 1 || chosen() > 2) return;
  plot_settings().fill_mode = uint8_t(chosen() - 1);
  show_plot_status();
  shell::open_submenu(pen_menu);
}

void silk_side_component() {
  plot_settings().item = kSilkScreenItem;
  plot_settings().side = kPlotComponentSide;
  show_plot_status();
  shell::open_submenu(silk_component_side_menu);
}

void silk_side_solder() {
  plot_settings().item = kSilkScreenItem;
  plot_settings().side = kPlotSolderSide;
  show_plot_status();
  shell::open_submenu(silk_solder_side_menu);
}

void silk_content_select() {
  if (chosen() < 1 || chosen() > std::size(kSilkContentOfItem)) return;
  plot_settings().silk_content = kSilkContentOfItem[chosen() - 1];
  show_plot_status();
  shell::open_submenu(pen_menu);
}

void solder_mask_guard() {
  plot_settings().item = kSolderMaskItem;
  enter_size(&plot_settings().guard);
}

void solder_mask_side() {
  // The sides are items 2 and 3 of this list, so item 1 is turned away here.
  if (chosen() < 2 || chosen() > 3) return;
  PlotSettings& s = plot_settings();
  s.item = kSolderMaskItem;
  s.side = chosen() == 2 ? kPlotComponentSide : kPlotSolderSide;
  show_plot_status();
  shell::open_submenu(pen_menu);
}

void drill_type_select() {
  if (chosen() < 1 || chosen() > 3) return;
  plot_settings().item = kDrillItem;
  // This code is the item number itself, 1..3, and not the item less 1 as in most other handlers.
  plot_settings().drill_symbol = uint8_t(chosen());
  show_plot_status();
  shell::leave_menu();
}

void drill_layers_select() {
  // The last layer has no pair after it: with 4 layers items 1..3 pass and are stored as pairs
  // 0..2.
  if (chosen() < 1 || chosen() + 1 > layer_count()) return;
  plot_settings().item = kDrillItem;
  plot_settings().drill_pair = uint8_t(chosen() - 1);
  show_plot_status();
  shell::open_submenu(pen_menu);
}

void drill_pads_diameter() {
  plot_settings().item = kDrillItem;
  enter_size(&plot_settings().pad_hole);
}

void drill_via_diameter() {
  plot_settings().item = kDrillItem;
  enter_size(&plot_settings().via_hole);
}

// Last step of the chains. Automatic choice on a pen plotter asks for a pen file; a photo-plotter
// chooses from the aperture table and needs none.
void pen_select() {
  if (chosen() < 1 || chosen() > kFixedPens + 1) return;
  PlotSettings& s = plot_settings();
  s.pen = uint8_t(chosen() - 1);
  if (s.pen == kAutoSelectPen && !s.photo_mode) {
    // Automatic selection takes the widths of a pen file.
    shell::hide_menu();
    load_pen_file();
    shell::show_menu();
  }
  show_plot_status();
  // The warning follows the panel refresh, which draws over the message place. It looks at the
  // loaded flag and not at this attempt, so a file loaded earlier is enough; without one,
  // automatic choice still stays selected.
  if (s.pen == kAutoSelectPen && !s.photo_mode && !pen_tables().pen_file_loaded)
    shell::print_message(kNoPenFile);
  back_to_plot_menu();
}

// The three destination handlers leave the menu whether the plot was finished, interrupted or
// refused.
void destination_serial() {
  plot_to_serial();
  shell::leave_menu();
}

void destination_parallel() {
  plot_to_parallel();
  shell::leave_menu();
}

void destination_disk() {
  plot_to_disk();
  shell::leave_menu();
}

void serial_channel_select() {
  if (chosen() < 1 || chosen() > kPortChannels) return;
  plot_settings().serial_channel = uint8_t(chosen() - 1);
  update_serial_byte();
  shell::leave_menu();
}

void baud_rate_select() {
  if (chosen() < 1 || chosen() > kBaudRates) return;
  plot_settings().baud_index = uint8_t(chosen() - 1);
  update_serial_byte();
  shell::leave_menu();
}

void parity_select() {
  if (chosen() < 1 || chosen() > 3) return;
  plot_settings().parity = uint8_t(chosen() - 1);
  update_serial_byte();
  shell::leave_menu();
}

void word_length_select() {
  if (chosen() < 1 || chosen() > 2) return;
  plot_settings().word_length = uint8_t(chosen() == 1 ? 7 : 8);
  update_serial_byte();
  shell::leave_menu();
}

void stop_bits_select() {
  if (chosen() < 1 || chosen() > 2) return;
  plot_settings().stop_bits = uint8_t(chosen());
  update_serial_byte();
  shell::leave_menu();
}

void parallel_channel_select() {
  if (chosen() < 1 || chosen() > kPortChannels) return;
  plot_settings().parallel_channel = uint8_t(chosen() - 1);
  show_plot_status();
  shell::leave_menu();
}

// Writing the tool file may need the message lines, so they are cleared and the menu hidden first.
// The command then leaves two menu levels, not one.
void report_gerber_tool() {
  shell::hide_menu();
  shell::clear_message_lines();
  write_tool_file();
  shell::show_menu();
  shell::leave_two_levels();
}

}  // namespace plot
