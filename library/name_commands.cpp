// The commands of the Edit Name menu and its choices (library_commands.h).
#include <cstring>

#include "board/board_buffers.h"
#include "display/board_redraw.h"
#include "library/editor_input.h"
#include "library/editor_state.h"
#include "library/library_commands.h"
#include "library/library_drawing.h"
#include "library/menu_tables_library.h"
#include "library/status_panel.h"
#include "library/work_buffer_edits.h"
#include "shell/bells.h"
#include "shell/menu_engine.h"
#include "shell/prompts.h"

namespace library {
namespace {

// Limits handed to the value adjuster for both sizes of a name text.
constexpr uint16_t kSmallestEntry = 1;
constexpr uint16_t kLargestEntry = 2000;

// set_size takes both sizes together, so the width is read back and handed in unchanged. The value
// goes straight into the template, and nothing has to be stored when the adjuster ends.
void show_height(uint16_t value) {
  const board::NameText name = name_template();
  name.set_size(int16_t(value), name.horizontal_size());
  show_name_field(kNameVerticalField);
}
void show_width(uint16_t value) {
  const board::NameText name = name_template();
  name.set_size(name.vertical_size(), int16_t(value));
  show_name_field(kNameHorizontalField);
}

void adjust_name_field(NameField field, uint16_t value, ValueShown show) {
  highlight_name_label(field, true);
  adjust_number(value, kSmallestEntry, kLargestEntry, show);
  highlight_name_label(field, false);
  show_status_panel();
}

}  // namespace

void library_name() {
  editor_state().panel = PanelKind::kName;
  show_status_panel();
  shell::open_submenu(edit_name_menu);
}

void name_write() {
  const BoardPoint at = cursor_point();
  if (!added_or_refusal_shown(add_name_text(name_template(), at.y, at.x))) return;
  // The new text is the last record of its section, so it starts one record length before the
  // section end, which is read after the text was added.
  draw_work_name_text(uint16_t(board::board_state().library_name_text_end - board::kNameTextBytes),
                      0);
}

void name_delete() {
  const BoardPoint at = cursor_point();
  const uint16_t text = name_text_near(at.y, at.x);
  if (text == board::kNoRecord) return;
  // The copy has to come before the removal, after which this offset no longer stands for the
  // deleted text. The template then holds that text, so Write can place it again at another point.
  std::memcpy(name_template().at(0), work_name_text(text).at(0), board::kNameTextBytes);
  remove_name_text(text);
  display::redraw();
}

void name_enter() {
  highlight_name_label(kNameTextField, true);
  type_panel_text(kNameTextField, name_template().text(), board::kNameTextChars);
  highlight_name_label(kNameTextField, false);
  show_status_panel();
}

void name_vertical() {
  adjust_name_field(kNameVerticalField, uint16_t(name_template().vertical_size()), show_height);
}

void name_horizontal() {
  adjust_name_field(kNameHorizontalField, uint16_t(name_template().horizontal_size()), show_width);
}

void name_orientation_select() {
  const uint16_t item = shell::menu_engine().chosen_item;
  // Any other item number leaves the template as it was; the list is left in both cases.
  if (item == 1 || item == 2) {
    name_template().set_orientation(uint8_t(item - 1));
    show_status_panel();
  }
  shell::leave_menu();
}

}  // namespace library
