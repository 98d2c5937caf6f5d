/*
 * Shows the cursor's board position and the current layer in a framed box. Each line has one
 * record per unit set, and the unit setting picks the record at the moment of use. Drawing the
 * frame sets the colours and then prints all three lines; later cursor moves and layer changes
 * reprint just their own lines. Nothing is drawn while the readout is switched off.
 */
#include "shell/readout.h"

#include <cstdlib>

#include "config/configuration_area.h"
#include "display/screen_services.h"
#include "shell/cursor_view.h"
#include "shell/messages.h"
#include "shell/number_fields.h"

namespace shell {
namespace {

// The records of both unit sets; the unit setting picks one.
MessageRecord kInchX{2, 68, 7, 0, "X: 00.000 \"$"};
MessageRecord kInchY{3, 68, 7, 0, "Y: 00.000 \"$"};
MessageRecord kInchLayer{4, 68, 7, 0, "L:  2      $"};
MessageRecord kMmX{2, 68, 7, 0, "X: 0000.0mm$"};
MessageRecord kMmY{3, 68, 7, 0, "Y: 0000.0mm$"};
MessageRecord kMmLayer{4, 68, 7, 0, "L:    2    $"};

constexpr int kSignAt = 2;
constexpr int kFieldAt = 3;

MessageRecord& x_record() { return readout_settings().millimetres ? kMmX : kInchX; }
MessageRecord& y_record() { return readout_settings().millimetres ? kMmY : kInchY; }
MessageRecord& layer_record() {
  return readout_settings().millimetres ? kMmLayer : kInchLayer;
}

// The sign has its own cell in front of the field. A value of -1250 mils gives "- 1.250" in inches
// and "-  31.7" in millimetres.
void format_coordinate(MessageRecord& record, int16_t value) {
  record.text[kSignAt] = value < 0 ? '-' : ' ';
  // Widened first, because the magnitude of -32768 does not fit in 16 signed bits.
  const uint16_t magnitude = uint16_t(std::abs(int32_t(value)));
  if (readout_settings().millimetres)
    format_mm_field(record.text, kFieldAt, magnitude);
  else
    format_inch_field(record.text, kFieldAt, magnitude);
}

uint8_t layer_colour() {
  uint8_t* area = config::configuration_area();
  // Without a configuration area the lines fall back to colour 7, which is drawn as 15.
  if (area == nullptr) return 7;
  return config::ConfigurationArea(area).layer_colour(cursor_view().current_layer & 15);
}

}  // namespace

ReadoutSettings& readout_settings() {
  static ReadoutSettings settings;
  return settings;
}

void place_readout_records() {
  const ReadoutSettings& s = readout_settings();
  // Both unit sets are moved, so a later change of units finds its records already in place.
  for (MessageRecord* r : {&kInchX, &kMmX}) r->row = int8_t(s.row), r->column = s.column;
  for (MessageRecord* r : {&kInchY, &kMmY}) r->row = int8_t(s.row + 1), r->column = s.column;
  for (MessageRecord* r : {&kInchLayer, &kMmLayer})
    r->row = int8_t(s.row + 2), r->column = s.column;
}

void show_readout_frame() {
  const ReadoutSettings& s = readout_settings();
  if (!s.shown) return;
  // Character cells are 8 by 10 pixels, and the frame lies a few pixels outside the text. At row 2
  // and column 68 its lines run from x 540 to 634 and from y 17 to 50.
  const int16_t left = int16_t(8 * s.column - 4);
  const int16_t top = int16_t(10 * s.row - 4);
  screen::clear_rectangle(top, left, int16_t(top + 33), int16_t(left + 93));
  const int16_t x1 = left, y1 = int16_t(10 * s.row - 3);
  const int16_t x2 = int16_t(8 * s.column + 90), y2 = int16_t(10 * s.row + 30);
  const int16_t sides[4][4] = {{y1, x1, y1, x2}, {y1, x2, y2, x2}, {y2, x2, y2, x1},
                               {y2, x1, y1, x1}};
  for (const auto& side : sides) screen::draw_wide_line(side, 7, 0, 3);
  const uint8_t colour = layer_colour();
  // Has to come before the printing below: update_readout uses the colour stored in the X and Y
  // records and does not look it up.
  x_record().colour = y_record().colour = layer_record().colour = colour;
  update_readout();
  show_layer_readout();
}

void update_readout() {
  if (!readout_settings().shown) return;
  const CursorView& v = cursor_view();
  format_coordinate(y_record(), v.cursor_board_y);
  print_message(y_record());
  format_coordinate(x_record(), v.cursor_board_x);
  print_message(x_record());
}

void show_layer_readout() {
  if (!readout_settings().shown) return;
  MessageRecord& record = layer_record();
  record.colour = layer_colour();
  // The three-character field starts where each template has its number: the digit falls on
  // character 6 in the millimetre record and on 4 in the inch record. Layers count from 0 inside
  // and from 1 on the screen.
  format_small_number(record.text, readout_settings().millimetres ? 4 : 2,
                      uint16_t(cursor_view().current_layer + 1));
  print_message(record);
}

}  // namespace shell
