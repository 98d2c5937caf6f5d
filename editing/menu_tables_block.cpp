// The Block menus.
#include "editing/menu_tables_block.h"

#include <iterator>

#include "editing/block_commands.h"
#include "shell/menu_engine.h"
#include "shell/menu_tables_view.h"

namespace editing {

using shell::every_item;
using shell::Handler;
using shell::item_keys;
using shell::ItemLayout;
using shell::kBarMenu;
using shell::kListMenu;
using shell::leave_menu;
using shell::make_menu;
using shell::MenuItems;
using shell::open_submenu;

namespace {

// Reached by Enter on the Place Window bar, which offers the list first; the letter P on that bar
// places at once.
void block_open_select() { open_submenu(block_select_menu); }

// The first word is the title and takes slot 0 of the handlers; the items follow from slot 1.
// Words, key letters and handlers must therefore be kept in the same order.
constinit MenuItems block_items{ItemLayout::kList, "Block", "Move", "Copy", "Save", "Get"};
// One letter for each item and none for the title, so there is one key fewer than handlers: M is
// slot 1, G is slot 4.
constexpr auto block_keys = item_keys("MCSG");
constexpr Handler block_handlers[] = {nullptr, block_move, block_copy, block_save, block_get};

constinit MenuItems window_items{ItemLayout::kBar, "Window", "Begin", "Find",
                                 "Jump",           "Units",  "Zoom"};
constexpr auto window_keys = item_keys("BFJUZ");
// On a bar, slot 0 is what Enter does on the title, so the first command stands twice: once for
// Enter and once for its own letter.
constexpr Handler window_handlers[] = {block_window_begin,     block_window_begin,
                                       shell::open_find_bar,   shell::open_jump_menu,
                                       shell::open_units_menu, shell::open_zoom_menu};

constinit MenuItems begin_items{ItemLayout::kBar, "Begin", "End", "Find", "Jump", "Units", "Zoom"};
constexpr auto begin_keys = item_keys("EFJUZ");
// Same layout as the Window bar, with the end of the rectangle in place of its beginning, so Enter
// pressed on each bar in turn draws the whole window.
constexpr Handler begin_handlers[] = {block_window_end,       block_window_end,
                                      shell::open_find_bar,   shell::open_jump_menu,
                                      shell::open_units_menu, shell::open_zoom_menu};

// All is the first item here but the fifth in the other class menus, so its position does not
// equal BlockClass::kAll, which is 5.
constinit MenuItems move_items{ItemLayout::kList, "Move", "All"};
constexpr auto move_keys = item_keys("A");
constexpr Handler move_handlers[] = {nullptr, block_move_class};

// Shared by Copy, Get and Delete, whose items must stay in this order. Texts answer to E, the
// capital in "tExt", because T belongs to Tracks.
constexpr auto class_keys = item_keys("MTEZA");

constinit MenuItems copy_items{
    ItemLayout::kList, "Copy", "Modules", "Tracks", "tExt", "Zone", "All"};
// One handler serves all the classes, so only the chosen position tells them apart. Slots 1 to 5
// have the same order and numbers as BlockClass, from kModules = 1 to kAll = 5. The 6 counts the
// title as well.
constexpr auto copy_handlers = every_item<6>(block_copy_class);

constinit MenuItems get_items{ItemLayout::kList, "Get", "Modules", "Tracks", "tExt", "Zone", "All"};
constexpr auto get_handlers = every_item<6>(block_get_class);

constinit MenuItems delete_items{
    ItemLayout::kList, "Delete", "Modules", "Tracks", "tExt", "Zone", "All"};
constexpr auto delete_handlers = every_item<6>(block_delete_class);

constinit MenuItems place_window_items{ItemLayout::kBar, "Place", "Place", "Find",
                                       "Jump",           "Units", "Zoom"};
constexpr auto place_window_keys = item_keys("PFJUZ");
// Unlike the Window and Begin bars, Enter and the first letter differ here: slot 0 opens the
// Select list and slot 1 places.
constexpr Handler place_window_handlers[] = {block_open_select,      block_place,
                                             shell::open_find_bar,   shell::open_jump_menu,
                                             shell::open_units_menu, shell::open_zoom_menu};

constinit MenuItems select_items{ItemLayout::kList, "Select", "Place"};
constexpr auto select_keys = item_keys("P");
constexpr Handler select_handlers[] = {nullptr, block_place};

}  // namespace

// The descriptors are built at compile time, so they are ready before any start-up code runs. They
// are not const, because the current item of a menu is written while it is in use.
constinit shell::MenuDescriptor block_menu =
    make_menu(kListMenu, block_items, block_keys, block_handlers);
constinit shell::MenuDescriptor block_window_bar_menu =
    make_menu(kBarMenu, window_items, window_keys, window_handlers);
constinit shell::MenuDescriptor block_begin_bar_menu =
    make_menu(kBarMenu, begin_items, begin_keys, begin_handlers);
constinit shell::MenuDescriptor block_move_menu =
    make_menu(kListMenu, move_items, move_keys, move_handlers);
constinit shell::MenuDescriptor block_copy_menu =
    make_menu(kListMenu, copy_items, class_keys, copy_handlers);
constinit shell::MenuDescriptor block_get_menu =
    make_menu(kListMenu, get_items, class_keys, get_handlers);
constinit shell::MenuDescriptor block_delete_menu =
    make_menu(kListMenu, delete_items, class_keys, delete_handlers);
constinit shell::MenuDescriptor block_place_window_bar_menu =
    make_menu(kBarMenu, place_window_items, place_window_keys, place_window_handlers);
constinit shell::MenuDescriptor block_select_menu =
    make_menu(kListMenu, select_items, select_keys, select_handlers);

// The table is static, so the returned span stays valid after the call. Each count is taken from
// the handlers and includes slot 0: 5 for Block, 2 for Move class.
std::span<const shell::MenuTableEntry> block_menu_tables() {
  static constexpr shell::MenuTableEntry tables[] = {
      {"Block", &block_menu, std::size(block_handlers)},
      {"Window bar", &block_window_bar_menu, std::size(window_handlers)},
      {"Begin bar", &block_begin_bar_menu, std::size(begin_handlers)},
      {"Move class", &block_move_menu, std::size(move_handlers)},
      {"Copy class", &block_copy_menu, std::size(copy_handlers)},
      {"Get class", &block_get_menu, std::size(get_handlers)},
      {"Delete class", &block_delete_menu, std::size(delete_handlers)},
      {"Place Window bar", &block_place_window_bar_menu, std::size(place_window_handlers)},
      {"Select", &block_select_menu, std::size(select_handlers)},
  };
  return tables;
}

}  // namespace editing
