// The commands of the Edit Pad menu and its choices (library_commands.h).
#include <cstring>

#include "board/board_buffers.h"
#include "config/configuration_area.h"
#include "display/board_redraw.h"
#include "library/board_pad_editor.h"
#include "library/editor_input.h"
#include "library/editor_state.h"
#include "library/library_commands.h"
#include "library/library_drawing.h"
#include "library/menu_tables_library.h"
#include "library/pad_template.h"
#include "library/status_panel.h"
#include "library/work_buffer_edits.h"
#include "shell/bells.h"
#include "shell/menu_engine.h"
#include "shell/messages.h"
#include "shell/prompts.h"

namespace library {
namespace {

// The item numbers of the choice lists and the values they stand for.
constexpr uint8_t kPadTypeByItem[] = {0,
                                      board::kCirclePad,
                                      board::kRectanglePad,
                                      board::kOvalPad,
                                      board::kSmdPad,
                                      board::kConnectorPad};
// Indexed by the item number of Select Side(s), with entry 0 as a filler for the title, so item 1,
// Both, gives kBothSidesPad.
constexpr uint8_t kSidesByItem[] = {0, board::kBothSidesPad, board::kComponentPad,
                                    board::kSolderPad};
constexpr uint16_t kLargestEntry = 2000;

uint16_t chosen_item() { return shell::menu_engine().chosen_item; }

// The pad under the cursor, by the library's rule for the current layer.
uint16_t pad_under_cursor() {
  // pad_read and pad_erase both search through this function, so at the same cursor and layer they
  // pick the same pad.
  const BoardPoint at = cursor_point();
  const board::BoardState& s = board::board_state();
  return pad_under_point(at.y, at.x, s.current_layer, s.layer_count_code);
}

// After the template changed: its panel, and on the board the picked pad.
void template_changed() {
  // Every command here that edits a template field ends with this call; pad_read and pad_erase,
  // which fill the template from a library pad, refresh at most the screen and write nothing to a
  // board pad.
  show_status_panel();
  write_template_to_board_pad();
}

// The entered value passes through pad_size_from_entry before it is stored, and the panel field is
// drawn from the template, so it shows the stored size rather than the raw entry.
void show_vertical(uint16_t value) {
  const board::PadRecord pad = pad_template();
  pad.set_size(pad_size_from_entry(value), pad.horizontal_size());
  show_pad_field(kPadVerticalField);
}
void show_horizontal(uint16_t value) {
  const board::PadRecord pad = pad_template();
  pad.set_size(pad.vertical_size(), pad_size_from_entry(value));
  show_pad_field(kPadHorizontalField);
}
void show_drill(uint16_t value) {
  pad_template().set_drill(drill_from_entry(value));
  show_pad_field(kPadDrillField);
}

// A size of the template changed with the value adjuster, its label
// highlighted meanwhile.
void adjust_pad_field(PadField field, uint16_t value, uint16_t low, uint16_t high,
                      ValueShown show) {
  highlight_pad_label(field, true);
  adjust_number(value, low, high, show);
  highlight_pad_label(field, false);
  // The finishing step runs after the last value and before template_changed, so the panel and the
  // picked board pad receive the finished sizes.
  finish_pad_size_entry(pad_template());
  template_changed();
}

// Pad Refer. and Netname: typed into the panel.
void type_pad_field(PadField field, uint8_t* chars, int width) {
  // The characters point into the template itself, so the typed text needs no copying back before
  // template_changed passes it on.
  highlight_pad_label(field, true);
  type_panel_text(field, chars, width);
  highlight_pad_label(field, false);
  template_changed();
}

}  // namespace

void library_pad() {
  editor_state().panel = PanelKind::kPad;
  show_status_panel();
  shell::open_submenu(edit_pad_menu);
}

void pad_read() {
  const uint16_t pad = pad_under_cursor();
  if (pad == board::kNoRecord) {
    // With no pad under the cursor the template keeps its values.
    shell::clear_message_lines();
    return;
  }
  std::memcpy(pad_template().at(0), work_pad(pad).at(0), board::kPadRecordBytes);
  show_status_panel();
}

void pad_write() {
  const BoardPoint at = cursor_point();
  if (!added_or_refusal_shown(add_pad(pad_template(), at.y, at.x))) return;
  // The added pad is the last record, so it starts one record length before the section end.
  draw_work_pad(uint16_t(board::board_state().library_pad_end - board::kPadRecordBytes), 0);
  // The name advances after the pad is stored, so the pad keeps the current name and the next
  // Write uses the following one. A refused pad returns earlier and uses up no name.
  advance_pad_name(pad_template().pad_name());
  show_status_panel();
}

void pad_erase() {
  const uint16_t pad = pad_under_cursor();
  if (pad == board::kNoRecord) return;
  // The pad is copied while its offset is still valid; after remove_pad the offset no longer
  // stands for it. The template then allows the erased pad to be written again elsewhere.
  std::memcpy(pad_template().at(0), work_pad(pad).at(0), board::kPadRecordBytes);
  remove_pad(pad);
  display::redraw();
}

void pad_reference() {
  type_pad_field(kPadRefField, pad_template().pad_name(), board::kPadNameChars);
}

void pad_netname() {
  type_pad_field(kPadNetnameField, pad_template().net_name(), board::kNetNameChars);
}

void pad_vertical() {
  adjust_pad_field(kPadVerticalField, uint16_t(pad_template().vertical_size()),
                   uint16_t(kSmallestPadSize), kLargestEntry, show_vertical);
}

void pad_horizontal() {
  adjust_pad_field(kPadHorizontalField, uint16_t(pad_template().horizontal_size()),
                   uint16_t(kSmallestPadSize), kLargestEntry, show_horizontal);
}

void pad_drill_size() {
  // The value is read back from the template below, so the default equals the drill as stored
  // there. Without a configuration area the template alone changes.
  adjust_pad_field(kPadDrillField, pad_template().drill(), kSmallestDrill, kLargestDrill,
                   show_drill);
  // The drill entered is the default drill from now on.
  if (uint8_t* area = config::configuration_area())
    area[config::kDefaultDrillSize.offset] = pad_template().drill();
}

void pad_type_select() {
  const uint16_t item = chosen_item();
  // Item 0 and numbers past the table are turned away before the table is read.
  if (item >= 1 && item < std::size(kPadTypeByItem)) {
    choose_pad_type(pad_template(), kPadTypeByItem[item]);
    template_changed();
  }
  shell::leave_menu();
}

void pad_orientation_select() {
  const uint16_t item = chosen_item();
  if (item == 1 || item == 2) {
    pad_template().set_orientation(uint8_t(item - 1));
    template_changed();
  }
  shell::leave_menu();
}

void pad_sides_select() {
  // The range check comes first, so the table is read with a valid item only. When
  // choose_pad_sides returns false, the panel and the board pad are not refreshed, but the list is
  // still left.
  const uint16_t item = chosen_item();
  if (item >= 1 && item < std::size(kSidesByItem) &&
      choose_pad_sides(pad_template(), kSidesByItem[item]))
    template_changed();
  shell::leave_menu();
}

}  // namespace library
