#pragma once
// The status panel of the library editor: the pad template ("Ref.",
// "Netname", "Type", "Vert", "Horiz", "Drill", "Ori.", "Side", "Y", "X")
// or the name template ("Name", "Vert", "Horiz", "Ori.", "Y", "X"), one
// field a line, the label in colour 3 and the value after it. Sizes and
// positions follow the Units setting: "00.000" inches or "0000.0mm".
//
// The panel hangs below the coordinate readout, at the readout's column
// (moved left as far as needed to keep its 17 columns on the screen), from
// the fourth row under the readout's first line; when that would run into
// the message lines it stands above the readout instead. It thus keeps to
// the readout's corner and never covers the middle of the drawing.
#include <cstdint>

namespace library {

constexpr int kPanelColumns = 17;  // label 8, value up to 9
constexpr int kPanelValueColumn = 8;
constexpr int kPanelLines = 10;

// The panel fields in their line order.
enum PadField : uint8_t {
  kPadRefField,
  kPadNetnameField,
  kPadTypeField,
  kPadVerticalField,
  kPadHorizontalField,
  kPadDrillField,
  kPadOrientationField,
  kPadSideField,
  kPadYField,
  kPadXField,
};
enum NameField : uint8_t {
  kNameTextField,
  kNameVerticalField,
  kNameHorizontalField,
  kNameOrientationField,
  kNameYField,
  kNameXField,
};

// Where the panel's first line and its label column are.
struct PanelPlace {
  int8_t row;
  uint8_t column;
};
PanelPlace panel_place();

// The panel of the current kind (editor_state().panel), drawn afresh.
void show_status_panel();
// The value of one line again, from the template.
void show_pad_field(PadField field);
void show_name_field(NameField field);
// The label of a line highlighted (inverted) or plain, while its value is
// typed or adjusted.
void highlight_pad_label(PadField field, bool on);
void highlight_name_label(NameField field, bool on);
// Blanks a line's value, where typed input then goes.
void clear_value(uint8_t line);

// The value texts, for the tests: "Circ", "Rect", "Oval", "Smd ", "Conn",
// "Text" (blanks for another type); "Horz" for an even orientation, "Vert"
// for an odd one; "Comp", "Sold", "Both".
const char* pad_type_text(uint8_t type);
const char* orientation_text(uint8_t orientation);
const char* sides_text(uint8_t sides);

}  // namespace library
