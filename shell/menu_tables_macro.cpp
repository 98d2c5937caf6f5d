// The Macro menu.
#include "shell/menu_tables_macro.h"

#include <iterator>

#include "shell/macro_commands.h"
#include "shell/menu_engine.h"

namespace shell {

// Commands of these menus. Capture and Yes leave their menu; the others
// come back to the Macro list.
void macro_capture() { capture_macro(); }
void macro_delete() { delete_macro(); }
void macro_list() { list_macros(); }
void macro_read() { read_macro_file(); }
void macro_write() { write_macro_file(); }
void macro_erase_all() { erase_all_macros(); }

namespace {

// Nothing is erased here: this opens a question, and its Yes item runs macro_erase_all.
void macro_initialize() { open_submenu(erase_all_macros_menu); }

constinit MenuItems macro_items{ItemLayout::kList, "Macro", "Capture", "Delete",
                                "Initialize",      "List",  "Read",    "Write"};
constexpr auto macro_keys = item_keys("CDILRW");
constexpr Handler macro_handlers[] = {nullptr,    macro_capture, macro_delete, macro_initialize,
                                      macro_list, macro_read,    macro_write};

constinit MenuItems erase_all_items{ItemLayout::kList, "Erase All Macros?", "Yes", "No"};
constexpr auto erase_all_keys = item_keys("YN");
constexpr Handler erase_all_handlers[] = {nullptr, macro_erase_all, leave_menu};

}  // namespace

constinit MenuDescriptor macro_menu = make_menu(kListMenu, macro_items, macro_keys, macro_handlers);
constinit MenuDescriptor erase_all_macros_menu =
    make_menu(kListMenu, erase_all_items, erase_all_keys, erase_all_handlers);

std::span<const MenuTableEntry> macro_menu_tables() {
  // Static, because the returned span only points at the array and must stay valid after the
  // return. Each count includes slot 0, so Macro gives 7.
  static constexpr MenuTableEntry tables[] = {
      {"Macro", &macro_menu, std::size(macro_handlers)},
      {"Erase All Macros?", &erase_all_macros_menu, std::size(erase_all_handlers)},
  };
  return tables;
}

}  // namespace shell
