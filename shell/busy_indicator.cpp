// The busy indicator.
#include "shell/busy_indicator.h"

#include <iterator>

#include "shell/menu_engine.h"

namespace shell {

namespace {

constinit MenuItems busy_items{ItemLayout::kList, "", "Working"};
constexpr auto busy_keys = item_keys("0");
// Choosing "Working" only takes the indicator away.
constexpr Handler busy_handlers[] = {nullptr, leave_menu};

}  // namespace

// Items, keys and handlers are matched by index: the null handler at 0 stands beside the empty
// title.
constinit MenuDescriptor busy_indicator_menu =
    make_menu(kListMenu, busy_items, busy_keys, busy_handlers);

void open_busy_indicator() { open_submenu(busy_indicator_menu); }
// leave_menu is not told which menu to leave, so a menu opened above the indicator has to be left
// first.
void close_busy_indicator() { leave_menu(); }

std::span<const MenuTableEntry> busy_indicator_tables() {
  static constexpr MenuTableEntry tables[] = {
      {"busy indicator", &busy_indicator_menu, std::size(busy_handlers)},
  };
  return tables;
}

}  // namespace shell
