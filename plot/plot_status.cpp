/*
 * Turns the plot settings into two fixed-width text lines and keeps the plot frame on the board in
 * step with those settings. format_plot_status() composes the lines in memory, and
 * show_plot_status() prints them over the message lines. The frame is exclusive-or drawing, so it
 * goes away only when drawn again from the same window. That is why change_plot_window() and
 * leave_plot_mode() erase it before they touch any setting it depends on.
 */
#include "plot/plot_status.h"

#include <cstdio>
#include <cstring>

#include "display/item_drawers.h"
#include "display/screen_services.h"
#include "plot/plot_geometry.h"
#include "plot/plot_settings.h"
#include "shell/bells.h"
#include "shell/cursor_view.h"
#include "shell/messages.h"
#include "shell/number_fields.h"
#include "shell/readout.h"

namespace plot {
namespace {

constexpr uint8_t kFrameColour = 7;
constexpr uint8_t kXorMode = 1;
constexpr int kPanelChars = kPlotStatusChars;

shell::MessageRecord kPanelHeadings{-2, 0, 7, 0, "$"};
shell::MessageRecord kPanelValues{-1, 0, 7, 0, "$"};

constexpr const char* kSizeTexts[] = {" A", " B", " C", " D", " E", "A3", "A2", "A1", "A0"};
constexpr const char* kOutputTexts[] = {"Serial ", "Parall ", "Disk   "};
constexpr const char* kItemTexts[] = {"Layer", "Silk Scrn", "Sold Mask", "Drill Tmpl"};
constexpr const char* kContentTexts[] = {"Pads", "Tracks", "Pads + Tracks"};
constexpr const char* kModeTexts[] = {"Filled", "Sketch"};
constexpr const char* kSideTexts[] = {"Comp Side", "Sold Side"};
constexpr const char* kSilkContentTexts[] = {"  Pads", "  Outline", "  Text", "  Pads+Outline+Text",
                                             "  Outline+Text"};

// A panel line under construction: blanks up to a zero at index kPanelChars. put() never copies
// the string's own zero and drops what would run past the right edge, so the line keeps its full
// length. Columns must not be negative.
struct Line {
  char text[kPanelChars + 1];
  Line() {
    std::memset(text, ' ', kPanelChars);
    text[kPanelChars] = 0;
  }
  void put(int column, const char* s) {
    for (int i = 0; s[i] != 0 && column + i < kPanelChars; ++i) text[column + i] = s[i];
  }
};

// A length in the current units: the inch or the millimetre field.
void put_length(Line* line, int column, uint16_t mils) {
  // Copying seven bytes takes the template's ending zero along, and put() needs it to find the end
  // of the field.
  char field[8];
  if (shell::readout_settings().millimetres) {
    std::memcpy(field, "0000.0", 7);
    shell::format_mm_field(field, 0, mils);
  } else {
    std::memcpy(field, "00.000", 7);
    shell::format_inch_field(field, 0, mils);
  }
  line->put(column, field);
}

// Swaps the ending zero for the '$' that ends a message, so record.text needs room for kPanelChars
// + 1 characters.
void print_line(shell::MessageRecord& record, const Line& line) {
  std::memcpy(record.text, line.text, kPanelChars);
  record.text[kPanelChars] = '$';
  shell::print_message(record);
}

void frame_line(int16_t y1, int16_t x1, int16_t y2, int16_t x2) {
  const int16_t pair[4] = {y1, x1, y2, x2};
  screen::draw_line(pair, kFrameColour, kXorMode);
}

// Limits a value to the 16-bit range: 40,000 becomes 32,767, where a plain cast would give
// -25,536.
int16_t clamp16(int32_t v) { return int16_t(v < -32768 ? -32768 : v > 32767 ? 32767 : v); }

}  // namespace

void format_plot_status(char headings[kPlotStatusChars + 1], char values[kPlotStatusChars + 1]) {
  const PlotSettings& s = plot_settings();
  Line head, value;
  head.put(0, "Driver  Sz");
  char driver[kDriverNameChars + 3];
  // The name is padded to eight characters so that the size lands in columns 8 and 9, under "Sz".
  // The remainder keeps the index inside the table: 5 gives "A3".
  std::snprintf(driver, sizeof driver, "%-8s%s", s.driver_name, kSizeTexts[s.paper_size % 9]);
  value.put(0, driver);
  head.put(12, "Output  ");
  value.put(12, kOutputTexts[s.destination % 3]);
  head.put(20, "Item    ");
  value.put(20, kItemTexts[s.item & 3]);
  char number[8];
  switch (s.item) {
    case kLayerItem:
      // Layers count from 0 in the settings and from 1 on the panel, so plot_layer 0 shows as "
      // 1".
      std::snprintf(number, sizeof number, "%2u", unsigned(s.plot_layer) + 1);
      value.put(26, number);
      value.put(30, kContentTexts[s.board_content % 3]);
      value.put(46, kModeTexts[s.fill_mode & 1]);
      break;
    case kSilkScreenItem:
      value.put(32, kSideTexts[s.side & 1]);
      value.put(42, kSilkContentTexts[s.silk_content % 5]);
      break;
    case kSolderMaskItem:
      value.put(32, kSideTexts[s.side & 1]);
      head.put(42, "  Guard   ");
      put_length(&value, 44, s.guard);
      break;
    default: {
      char pair[16];
      // A drill pair is shown as two neighbouring layers: drill_pair 0 gives "Layer 1/2".
      std::snprintf(pair, sizeof pair, "Layer %u/%u", unsigned(s.drill_pair) + 1,
                    unsigned(s.drill_pair) + 2);
      value.put(31, pair);
      head.put(42, " Pad Hole ");
      put_length(&value, 44, s.pad_hole);
      head.put(52, " Via Hole ");
      put_length(&value, 54, s.via_hole);
      break;
    }
  }
  head.put(64, " Scale  ");
  std::snprintf(number, sizeof number, "%4u", unsigned(s.scale));
  value.put(64, number);
  head.put(72, "  Pen   ");
  if (s.pen == kAutoSelectPen) {
    value.put(72, "  Auto");
  } else {
    std::snprintf(number, sizeof number, "%4u", unsigned(s.pen));
    value.put(72, number);
  }
  std::memcpy(headings, head.text, kPlotStatusChars + 1);
  std::memcpy(values, value.text, kPlotStatusChars + 1);
}

void show_plot_status() {
  Line head, value;
  format_plot_status(head.text, value.text);
  shell::clear_message_lines();
  print_line(kPanelHeadings, head);
  print_line(kPanelValues, value);
}

void draw_plot_frame() {
  // Outside plot mode this does nothing, so a caller that wants the frame erased must call it
  // before switching the mode off.
  if (!plot_settings().plot_mode) return;
  const BoardWindow w = board_window();
  int16_t y1 = 0, x1 = 0, y2 = 0, x2 = 0;
  shell::board_to_screen(clamp16(w.y_min), clamp16(w.x_min), &y1, &x1);
  shell::board_to_screen(clamp16(w.y_max), clamp16(w.x_max), &y2, &x2);
  // Read before hide_cursor(), so that a cursor that was already hidden stays hidden afterwards.
  const bool cursor_was_shown = shell::cursor_view().cursor_shown;
  shell::hide_cursor();
  screen::select_board_area();
  frame_line(y1, x1, y1, x2);
  frame_line(y1, x2, y2, x2);
  frame_line(y2, x2, y2, x1);
  frame_line(y2, x1, y1, x1);
  if (cursor_was_shown) shell::show_cursor();
}

// Tests the window in 32 bits, before any clamping: 32,767 still fits, 32,768 does not. A negative
// far corner counts as wrapped too.
bool plot_window_wraps() {
  const BoardWindow w = board_window();
  return w.y_max > 32767 || w.x_max > 32767 || w.y_max < 0 || w.x_max < 0;
}

// The first draw must come before `change`, because it has to retrace the old window to erase it.
// The origin is reset before the second draw, so the frame and the panel both show the corrected
// window. `change` must not be null and must not draw the frame itself.
void change_plot_window(void (*change)()) {
  draw_plot_frame();
  change();
  if (plot_window_wraps()) {
    shell::error_beep();
    PlotSettings& s = plot_settings();
    s.origin_y = 0, s.origin_x = 0;
  }
  draw_plot_frame();
  show_plot_status();
}

void leave_plot_mode() {
  PlotSettings& s = plot_settings();
  // A second call stops here, so it can't draw a stray frame or clear messages that other code has
  // put up since.
  if (!s.plot_mode) return;
  draw_plot_frame();
  s.plot_mode = false;
  display::drawing_state().plot_window = nullptr;
  shell::clear_message_lines();  // the status panel goes with it
}

}  // namespace plot
