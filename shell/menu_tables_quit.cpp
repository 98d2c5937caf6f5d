// The Quit menu and its sub-menus.
#include "shell/menu_tables_quit.h"

#include <iterator>

#include "board/board_backups.h"
#include "board/board_file.h"
#include "display/board_redraw.h"
#include "editing/menu_tables_place.h"
#include "import/import_file.h"
#include "library/library_workspace.h"
#include "netlist/net_file_reader.h"
#include "netlist/net_file_writer.h"
#include "plot/menu_tables_plot.h"
#include "plot/plot_commands.h"
#include "routing/menu_tables_routing.h"
#include "shell/leaving.h"
#include "shell/menu_engine.h"
#include "shell/messages.h"
#include "shell/startup_board.h"

namespace shell {

// Commands of these menus. Each ends by leaving its menu; the code of the
// command (here, in the board files, the net files, the import readers and
// the library editor) gives them their work.
void quit_abandon_program() { end_program(); }
// Back from the interpreter the Quit list is open again, as it was.
void quit_suspend_to_dos() { suspend_to_dos(); }

namespace {

// A save from the Quit list: the list is hidden while the name is asked
// for, and the list is left when it is done. The board is not redrawn: a
// save changes nothing that is drawn.
void save_board(bool (*save)()) {
  hide_menu();
  clear_message_lines();
  save();
  clear_top_line();
  show_menu();
  leave_menu();
}

// After a load or a restore, whatever it made of the board, the screen
// shows the board in memory: a board read (or the empty board of a file
// that was no board file) is fitted into view; a board emptied by a failed
// read is drawn where the view stands.
void show_board_after(board::BoardLoad result) {
  if (result == board::BoardLoad::kLoaded) {
    show_loaded_board();
  } else if (result == board::BoardLoad::kEmptied) {
    display::redraw();
  }
}

}  // namespace

void quit_update_file() { save_board(board::update_file); }
void quit_write_to_file() { save_board(board::write_to_file); }
void initialize_use_netlist() {
  hide_menu();
  clear_message_lines();
  netlist::read_net_file();
  clear_top_line();
  show_menu();
  leave_two_levels();
}
void initialize_load_board() {
  hide_menu();
  clear_message_lines();
  show_board_after(board::load_board());
  show_menu();
  leave_two_levels();
}
void initialize_restore_backup() {
  hide_menu();
  show_board_after(board::restore_backup());
  show_menu();
  leave_two_levels();
}
namespace {
// The readers show the board they changed; the list goes back to where
// Initialize was chosen, as after a load.
void import_from(void (*command)()) {
  hide_menu();
  clear_message_lines();
  command();
  show_menu();
  leave_two_levels();
}
}  // namespace
void initialize_gerber_file() { import_from(file_import::import_gerber_file); }
void initialize_hpgl_file() { import_from(file_import::import_hpgl_file); }
void report_netlist() { save_board(netlist::write_net_file); }
void report_gerber_tool() { plot::report_gerber_tool(); }
void quit_library() { library::open_library_editor(); }
void quit_plot() { plot::open_plot_menu(); }

namespace {

void quit_abandon() { open_submenu(abandon_program_menu); }
void quit_initialize() { open_submenu(initialize_menu); }
void quit_report() { open_submenu(write_report_menu); }
void initialize_clear_board() { open_submenu(editing::clear_board_menu); }
void initialize_erase_routes() { open_submenu(routing::erase_all_tracks_menu); }
void initialize_restore() { open_submenu(restore_backup_menu); }

constexpr auto no_yes_keys = item_keys("NY");

constinit MenuItems quit_items{
    ItemLayout::kList, "Quit",           "Abandon Program", "Initialize",   "Library", "Plot",
    "Report",          "Suspend to Dos", "Update File",     "Write to File"};
constexpr auto quit_keys = item_keys("AILPRSUW");
constexpr Handler quit_handlers[] = {
    nullptr,     quit_abandon,        quit_initialize,  quit_library,      quit_plot,
    quit_report, quit_suspend_to_dos, quit_update_file, quit_write_to_file};

constinit MenuItems abandon_items{ItemLayout::kList, "Abandon Program?", "No", "Yes"};
constexpr Handler abandon_handlers[] = {nullptr, leave_menu, quit_abandon_program};

constinit MenuItems initialize_items{ItemLayout::kList, "Initialize",  "Use Netlist",
                                     "Load Board",      "Clear Board", "Erase Routes",
                                     "Restore Backup",  "Gerber File", "HP-GL File"};
constexpr auto initialize_keys = item_keys("ULCERGH");
constexpr Handler initialize_handlers[] = {nullptr,
                                           initialize_use_netlist,
                                           initialize_load_board,
                                           initialize_clear_board,
                                           initialize_erase_routes,
                                           initialize_restore,
                                           initialize_gerber_file,
                                           initialize_hpgl_file};

constinit MenuItems restore_items{ItemLayout::kList, "Restore Backup?", "No", "Yes"};
constexpr Handler restore_handlers[] = {nullptr, leave_menu, initialize_restore_backup};

constinit MenuItems report_items{ItemLayout::kList, "Write Report", "Netlist", "Gerber Tool"};
constexpr auto report_keys = item_keys("NG");
constexpr Handler report_handlers[] = {nullptr, report_netlist, report_gerber_tool};

}  // namespace

constinit MenuDescriptor quit_menu = make_menu(kListMenu, quit_items, quit_keys, quit_handlers);
constinit MenuDescriptor abandon_program_menu =
    make_menu(kListMenu, abandon_items, no_yes_keys, abandon_handlers);
constinit MenuDescriptor initialize_menu =
    make_menu(kListMenu, initialize_items, initialize_keys, initialize_handlers);
constinit MenuDescriptor restore_backup_menu =
    make_menu(kListMenu, restore_items, no_yes_keys, restore_handlers);
constinit MenuDescriptor write_report_menu =
    make_menu(kListMenu, report_items, report_keys, report_handlers);

std::span<const MenuTableEntry> quit_menu_tables() {
  static constexpr MenuTableEntry tables[] = {
      {"Quit", &quit_menu, std::size(quit_handlers)},
      {"Abandon Program?", &abandon_program_menu, std::size(abandon_handlers)},
      {"Initialize", &initialize_menu, std::size(initialize_handlers)},
      {"Restore Backup?", &restore_backup_menu, std::size(restore_handlers)},
      {"Write Report", &write_report_menu, std::size(report_handlers)},
  };
  return tables;
}

}  // namespace shell
