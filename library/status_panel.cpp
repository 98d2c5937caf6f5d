/*
 * Draws the pad or name template as lines of label and value, placed relative to the coordinate
 * readout. show_status_panel blanks the panel and then prints the lines one by one; the show
 * functions read the template again, format one field and hand it to print_value. A field's enum
 * value is both its line number and its index in the label table, so enums and tables must keep
 * the same order. The place is worked out anew for each print, and the message records are shared
 * and overwritten in place.
 */
#include "library/status_panel.h"

#include <cstdlib>
#include <cstring>

#include "board/pad_record.h"
#include "library/editor_state.h"
#include "shell/message_record.h"
#include "shell/messages.h"
#include "shell/number_fields.h"
#include "shell/readout.h"

namespace library {
namespace {

using shell::MessageRecord;

constexpr uint8_t kLabelColour = 3;
constexpr uint8_t kValueColour = 7;
// 17 columns less the 8 of the label leave 9, just enough for a sign and "0000.0mm".
constexpr int kValueChars = kPanelColumns - kPanelValueColumn;
// Rows: the readout has three lines and a frame; the panel starts on the
// fourth row after its first line, or ends two rows above it.
constexpr int kRowsBelowReadout = 4;
constexpr int kRowsAboveReadout = 2;
constexpr int kLastPanelRow = 31;  // the last text row inside the board area

// Indexed by PadField. Not const, as print_label writes row, column and highlight into the record
// before each print.
MessageRecord kPadLabels[kPanelLines] = {
    {0, 0, kLabelColour, 0, "Ref.$"},  {0, 0, kLabelColour, 0, "Netname$"},
    {0, 0, kLabelColour, 0, "Type$"},  {0, 0, kLabelColour, 0, "Vert$"},
    {0, 0, kLabelColour, 0, "Horiz$"}, {0, 0, kLabelColour, 0, "Drill$"},
    {0, 0, kLabelColour, 0, "Ori.$"},  {0, 0, kLabelColour, 0, "Side$"},
    {0, 0, kLabelColour, 0, "Y$"},     {0, 0, kLabelColour, 0, "X$"}};
MessageRecord kNameLabels[6] = {{0, 0, kLabelColour, 0, "Name$"},  {0, 0, kLabelColour, 0, "Vert$"},
                                {0, 0, kLabelColour, 0, "Horiz$"}, {0, 0, kLabelColour, 0, "Ori.$"},
                                {0, 0, kLabelColour, 0, "Y$"},     {0, 0, kLabelColour, 0, "X$"}};
// One value line, filled in place before it is printed.
MessageRecord g_value{0, 0, kValueColour, 0, "         $"};
MessageRecord kBlankLine{0, 0, kValueColour, 0, "                 $"};

// Indexed by the stored type; entry 0 also serves values past the end of the table.
const char* const kTypeTexts[] = {"    ", "Circ", "Rect", "Oval", "Smd ", "Conn", "Text"};
const char* const kSidesTexts[] = {"    ", "Comp", "Sold", "Both"};

// The value record at `line`, its text `text` padded with blanks.
void print_value(uint8_t line, const char* text, size_t length) {
  const PanelPlace place = panel_place();
  g_value.row = int8_t(place.row + line);
  g_value.column = uint8_t(place.column + kPanelValueColumn);
  // The blanks wipe what a longer earlier value left behind, and text beyond 9 characters is cut
  // so that the closing '$' keeps its place.
  std::memset(g_value.text, ' ', kValueChars);
  std::memcpy(g_value.text, text, length < size_t(kValueChars) ? length : size_t(kValueChars));
  g_value.text[kValueChars] = '$';
  shell::print_message(g_value);
}
void print_value(uint8_t line, const char* text) { print_value(line, text, std::strlen(text)); }

// A size as "00.000" or "0000.0mm".
void print_size(uint8_t line, int16_t mils) {
  char text[12];
  if (shell::readout_settings().millimetres) {
    // Nine bytes are the 8 characters and the terminating zero, which print_value needs for
    // strlen.
    std::memcpy(text, "0000.0mm", 9);
    shell::format_mm_field(text, 0, uint16_t(mils));
  } else {
    std::memcpy(text, "00.000", 7);
    shell::format_inch_field(text, 0, uint16_t(mils));
  }
  print_value(line, text);
}

// A coordinate: a sign, then the size field of its magnitude.
void print_coordinate(uint8_t line, int16_t mils) {
  char text[12];
  // Widened before abs, since -32768 has no positive int16_t counterpart; its magnitude 32768
  // still fits uint16_t.
  const uint16_t magnitude = uint16_t(std::abs(int32_t(mils)));
  text[0] = mils < 0 ? '-' : ' ';
  if (shell::readout_settings().millimetres) {
    std::memcpy(text + 1, "0000.0mm", 9);
    shell::format_mm_field(text + 1, 0, magnitude);
  } else {
    std::memcpy(text + 1, "00.000", 7);
    shell::format_inch_field(text + 1, 0, magnitude);
  }
  print_value(line, text);
}

void print_label(MessageRecord& label, uint8_t line, bool highlighted) {
  const PanelPlace place = panel_place();
  label.row = int8_t(place.row + line);
  label.column = place.column;
  // Set on every call, so a plain print also undoes an earlier highlight.
  label.highlight = highlighted ? 1 : 0;
  shell::print_menu_item(label, false);
}

void clear_panel() {
  const PanelPlace place = panel_place();
  kBlankLine.column = place.column;
  // All ten lines are blanked whichever panel follows, because the name panel fills only six and
  // old pad lines would remain under it.
  for (int line = 0; line < kPanelLines; ++line) {
    kBlankLine.row = int8_t(place.row + line);
    shell::print_message(kBlankLine);
  }
}

}  // namespace

const char* pad_type_text(uint8_t type) {
  return type < std::size(kTypeTexts) ? kTypeTexts[type] : kTypeTexts[0];
}
// Only the lowest bit counts, so 2 reads as "Horz" and 3 as "Vert".
const char* orientation_text(uint8_t orientation) { return (orientation & 1) ? "Vert" : "Horz"; }
const char* sides_text(uint8_t sides) {
  return sides < std::size(kSidesTexts) ? kSidesTexts[sides] : kSidesTexts[0];
}

PanelPlace panel_place() {
  const shell::ReadoutSettings& r = shell::readout_settings();
  int row = r.row + kRowsBelowReadout;
  // With the readout at row 18 the panel fills rows 22 to 31 and just fits. At row 19 it would
  // reach row 32, so it starts at 19 - 2 - 9 = 8 instead and ends at row 17.
  if (row + kPanelLines - 1 > kLastPanelRow) row = r.row - kRowsAboveReadout - (kPanelLines - 1);
  if (row < 1) row = 1;
  int column = r.column;
  // The start column is at most 63: a readout at column 70 gets a panel over columns 63 to 79.
  if (column + kPanelColumns > 80) column = 80 - kPanelColumns;
  return PanelPlace{int8_t(row), uint8_t(column)};
}

void show_pad_field(PadField field) {
  const board::PadRecord pad = pad_template();
  // The panel kind is not tested here, so call this only while the pad panel is shown; otherwise
  // the value lands on a line of the name panel.
  const uint8_t line = field;
  switch (field) {
    case kPadRefField:
      // Passed with its fixed length rather than measured with strlen, so the record needs no
      // terminating zero.
      print_value(line, reinterpret_cast<const char*>(pad.pad_name()), board::kPadNameChars);
      return;
    case kPadNetnameField:
      print_value(line, reinterpret_cast<const char*>(pad.net_name()), board::kNetNameChars);
      return;
    case kPadTypeField:
      print_value(line, pad_type_text(pad.type()));
      return;
    case kPadVerticalField:
      print_size(line, pad.vertical_size());
      return;
    case kPadHorizontalField:
      print_size(line, pad.horizontal_size());
      return;
    case kPadDrillField:
      print_size(line, pad.drill());
      return;
    case kPadOrientationField:
      print_value(line, orientation_text(pad.orientation()));
      return;
    case kPadSideField:
      print_value(line, sides_text(pad.sides()));
      return;
    case kPadYField:
      print_coordinate(line, pad.y());
      return;
    case kPadXField:
      print_coordinate(line, pad.x());
      return;
  }
}

void show_name_field(NameField field) {
  const board::NameText name = name_template();
  const uint8_t line = field;
  switch (field) {
    case kNameTextField:
      print_value(line, reinterpret_cast<const char*>(name.text()), board::kNameTextChars);
      return;
    case kNameVerticalField:
      print_size(line, name.vertical_size());
      return;
    case kNameHorizontalField:
      print_size(line, name.horizontal_size());
      return;
    case kNameOrientationField:
      print_value(line, orientation_text(name.orientation()));
      return;
    case kNameYField:
      print_coordinate(line, name.y());
      return;
    case kNameXField:
      print_coordinate(line, name.x());
      return;
  }
}

void show_status_panel() {
  clear_panel();
  if (editor_state().panel == PanelKind::kName) {
    for (uint8_t line = 0; line < std::size(kNameLabels); ++line) {
      print_label(kNameLabels[line], line, false);
      show_name_field(NameField(line));
    }
    return;
  }
  for (uint8_t line = 0; line < kPanelLines; ++line) {
    print_label(kPadLabels[line], line, false);
    show_pad_field(PadField(line));
  }
}

void highlight_pad_label(PadField field, bool on) { print_label(kPadLabels[field], field, on); }
void highlight_name_label(NameField field, bool on) { print_label(kNameLabels[field], field, on); }

// An empty text copies nothing, which leaves the 9 blanks; the label and the template stay as they
// are.
void clear_value(uint8_t line) { print_value(line, ""); }

}  // namespace library
