#pragma once
// The view and settings tests: a started editor with the top menu line and
// the main menu open, a key pump that runs the menus as the main loop does,
// and small board records made with the record views.

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "board/board_operations.h"
#include "board/board_walk.h"
#include "display/board_redraw.h"
#include "editor_fixture.h"
#include "platform/bios.h"
#include "shell/bells.h"
#include "shell/cursor_view.h"
#include "shell/edit_modes.h"
#include "shell/input.h"
#include "shell/menu_engine.h"
#include "shell/menu_tables_main.h"
#include "shell/message_record.h"
#include "shell/readout.h"
#include "shell/view_settings.h"

namespace view_test {

// The editor as the main loop sees it after start-up: grid 50, scale 5,
// the top menu line and the main menu open. `keys` are typed afterwards.
inline void start(const std::string& keys = "") {
  test_support::start_editor(keys);
  shell::menu_engine() = shell::MenuEngine{};
  shell::view_settings() = shell::ViewSettings{};
  shell::readout_settings() = shell::ReadoutSettings{};
  shell::bell_settings() = shell::BellSettings{};
  board::make_fresh_board_state();
  board::board_state().layer_count_code = 1;
  shell::CursorView& v = shell::cursor_view();
  v.view_y = 1000;
  v.view_x = 2000;
  shell::open_menu(shell::top_menu_line);
  shell::open_submenu(shell::main_menu);
}

// Runs menu turns while typed keys are waiting, as the main loop would.
inline void pump() {
  uint16_t key;
  for (int turns = 0; turns < 200 && bios::check_key(&key); ++turns) {
    if (shell::menu_engine().current_type == shell::kListMenu) {
      shell::list_menu_step();
      continue;
    }
    const shell::Event e = shell::get_event();
    if (e.kind == shell::kEventAccept) shell::run_default_action();
    if (e.kind == shell::kEventCancel) {
      shell::cancel_step();
      shell::leave_menu();
    }
  }
}

// Text of a record up to its "$".
inline std::string text_of(const shell::MessageRecord& r) {
  return std::string(r.text, size_t(shell::message_length(r)));
}

inline bool beeped() { return test_support::events().find("tone") != std::string::npos; }

// A module with one outline point, the given name texts and one pad; the
// anchor and each entry sit at their own recognisable coordinates.
struct ModuleShape {
  int16_t anchor_y, anchor_x;
  std::initializer_list<const char*> names;
  uint8_t orientation = 0;
};

inline uint16_t add_module(const ModuleShape& shape) {
  using namespace board;
  const uint16_t names = uint16_t(shape.names.size());
  std::vector<uint8_t> image(
      kModuleHeaderBytes + kOutlinePointBytes + (names + 1) * kPadRecordBytes, 0);
  const ModuleHeader h{{image.data(), 0}};
  h.set_magic(kModuleMagic);
  h.set_side(kComponentSide);
  h.set_orientation(shape.orientation);
  h.set_sections(1, names, 1);
  h.set_anchor(shape.anchor_y, shape.anchor_x);
  h.set_bounding_box(int16_t(shape.anchor_y - 100), int16_t(shape.anchor_y + 100),
                     int16_t(shape.anchor_x - 200), int16_t(shape.anchor_x + 200));
  put_padded(h.module_name(), "M", kModuleNameChars);
  uint32_t at = h.outline_start();
  OutlinePoint{{image.data(), at}}.set_position(int16_t(shape.anchor_y - 10),
                                                int16_t(shape.anchor_x - 20));
  at += kOutlinePointBytes;
  for (const char* name : shape.names) {
    const NameText t{{image.data(), at}};
    put_padded(t.text(), name, kNameTextChars);
    t.set_char_count(kNameTextChars);
    t.set_position(int16_t(shape.anchor_y + 30), shape.anchor_x);
    t.set_orientation(shape.orientation);
    at += kNameTextBytes;
  }
  const PadRecord pad{{image.data(), at}};
  pad.set_type(kCirclePad);
  pad.set_orientation(shape.orientation);
  pad.set_position(int16_t(shape.anchor_y + 50), int16_t(shape.anchor_x + 60));
  if (!append_module_image(image.data(), uint16_t(image.size()))) std::abort();
  return board_state().current_module;
}

inline void add_free_text(int16_t y, int16_t x, uint8_t rotation) {
  std::vector<uint8_t> record(board::kFreeTextFieldBytes + 2, 0);
  const board::FreeText t{{record.data(), 0}};
  t.set_char_count(2);
  t.set_rotation(rotation);
  t.set_position(y, x);
  std::memcpy(t.characters(), "ab", 2);
  if (!board::append_free_text(record.data())) std::abort();
}

inline void add_point(board::PointBuffer buffer, int16_t y, int16_t x) {
  if (!board::append_point(buffer, {board::track_flags(1, 0, 0), 10, y, x, 0})) std::abort();
}

}  // namespace view_test
