/*
 * Starts the editor afresh inside the test process. start_editor() starts a headless machine,
 * loads the configuration and the display driver, then overwrites the shell's global state with
 * default-constructed values. Menu tables are edited in place, so they are put back from copies
 * taken once per process. The machine's event log goes to a file that events() reads back.
 */
#include "editor_fixture.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "config/configuration_area.h"
#include "display/board_redraw.h"
#include "display/display_driver.h"
#include "display/item_drawers.h"
#include "display/screen_services.h"
#include "platform/dos.h"
#include "platform/machine.h"
#include "shell/bells.h"
#include "shell/cursor_view.h"
#include "shell/input.h"
#include "shell/macros.h"
#include "shell/menu_engine.h"
#include "shell/menu_families.h"
#include "shell/messages.h"
#include "shell/readout.h"
#include "shell/view_settings.h"
#include "board/board_buffers.h"
#include "shell/program_data.h"
#include "shell/shell_state.h"
#include "shell/startup.h"

namespace test_support {
namespace {

// The process id in the name keeps test processes running at the same time from sharing a log.
std::string events_path() {
  return "/tmp/pcbedit-shell-events-" + std::to_string(getpid()) + ".txt";
}

void remove_events_file() { std::remove(events_path().c_str()); }

// `menu` points at the live descriptor and `descriptor` is its saved value. The item pointers
// inside that value still lead to the live records, so the records' contents are saved separately.
struct LoadedMenu {
  shell::MenuDescriptor* menu;
  shell::MenuDescriptor descriptor;
  std::vector<shell::MessageRecord> records;  // title and items 0..item_count
};

std::vector<LoadedMenu> copy_menus() {
  std::vector<LoadedMenu> copies;
  for (const MenuFamily& family : kMenuFamilies) {
    for (const shell::MenuTableEntry& e : family.tables()) {
      LoadedMenu copy{e.menu, *e.menu, {}};
      // The bound is inclusive because item_count leaves out the title at index 0: a menu of 3
      // items has 4 records.
      for (uint16_t k = 0; k <= copy.descriptor.item_count; ++k)
        copy.records.push_back(*copy.descriptor.items[k]);
      copies.push_back(std::move(copy));
    }
  }
  return copies;
}

const std::vector<LoadedMenu>& loaded_menus() {
  static const std::vector<LoadedMenu> copies = copy_menus();
  return copies;
}

// Taken while the process starts, before any test has run an editor.
[[maybe_unused]] const bool g_menus_copied = !loaded_menus().empty();

}  // namespace

void restore_menu_tables() {
  for (const LoadedMenu& copy : loaded_menus()) {
    *copy.menu = copy.descriptor;
    // Count and pointers come from the saved descriptor, so a changed live item_count cannot
    // shorten the loop.
    for (uint16_t k = 0; k <= copy.descriptor.item_count; ++k)
      *copy.descriptor.items[k] = copy.records[k];
  }
}

void start_editor(const std::string& keys) {
  static const bool cleanup_registered = std::atexit(remove_events_file) == 0;
  (void)cleanup_registered;
  // A test may start the editor twice, and tones logged by the first run must not count for the
  // second.
  remove_events_file();
  machine::Options options;
  options.headless = true;
  // The leading "A" answers the adapter question, so "{F1}" is typed as "A{F1}" and the test's own
  // keys stay unread until then.
  options.keys = "A" + keys;
  options.events = events_path();
  if (chdir(PCB_WORKSPACE) != 0) std::abort();
  machine::start(options);
  uint16_t largest = 0;
  dos::resize(dos::psp_segment(), shell::kProgramImageParagraphs, &largest);
  config::set_configuration_area(shell::data_at(0, config::kConfigurationBytes));
  if (!shell::run_configuration_overlay(0) || !display::load_display_driver()) std::abort();
  screen::init_graphics();
  shell::detect_mouse();
  display::load_colour_table(config::configuration_area());
  // As at start-up: the board area is selected when its rectangle is read.
  screen::select_board_area();
  screen::ClipRectangle area;
  screen::clip_control(0, &area);
  shell::ShellState& state = shell::shell_state();
  // The reset comes before the board area and menu floor are filled in, since it would wipe them.
  state = shell::ShellState{};
  state.board_area[0] = area.x_min;
  state.board_area[1] = area.x_max;
  state.board_area[2] = area.y_min;
  state.board_area[3] = area.y_max;
  state.menu_floor = int16_t(area.y_max + 20);
  shell::macro_state() = shell::MacroState{};
  shell::menu_engine() = shell::MenuEngine{};
  restore_menu_tables();
  shell::view_settings() = shell::ViewSettings{};
  shell::readout_settings() = shell::ReadoutSettings{};
  shell::place_readout_records();
  shell::bell_settings() = shell::BellSettings{};
  shell::message_state() = shell::MessageState{};
  display::drawing_state() = display::DrawingState{};
  board::make_fresh_board_state();
  shell::CursorView& v = shell::cursor_view();
  v = shell::CursorView{};
  v.mouse_present = 0;
  shell::compute_screen_centre();
  v.cursor_y = v.centre_y;
  v.cursor_x = v.centre_x;
}

// If the log cannot be opened the result is an empty string, so a search for "tone" finds nothing.
std::string events() {
  std::ifstream in(events_path());
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace test_support
