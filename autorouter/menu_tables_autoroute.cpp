// The Auto Route menus.
#include "autorouter/menu_tables_autoroute.h"

#include <iterator>

#include "autorouter/auto_route_commands.h"

#include "editing/menu_tables_block.h"
#include "routing/menu_tables_routing.h"
#include "shell/menu_engine.h"
#include "shell/menu_tables_set.h"
#include "shell/menu_tables_view.h"

namespace autorouter {

using shell::every_item;
using shell::Handler;
using shell::item_keys;
using shell::ItemLayout;
using shell::kEscKey;
using shell::kListMenu;
using shell::kModalBarMenu;
using shell::leave_menu;
using shell::make_menu;
using shell::MenuItems;
using shell::open_submenu;

namespace {

// The menu tables take handlers without arguments, so these wrappers bind open_submenu to one menu
// each. The descriptors they name are defined further down and are known here through the header.
void auto_route_pad_bar() { open_submenu(auto_route_pad_bar_menu); }
void auto_route_module_bar() { open_submenu(auto_route_module_bar_menu); }
void auto_route_net_bar() { open_submenu(auto_route_net_bar_menu); }
void auto_route_rip_up_bar() { open_submenu(rip_up_bar_menu); }
void auto_route_strategy() { open_submenu(select_strategy_menu); }

// The string after the layout is the title and takes index 0, so the selectable items count from
// 1. Items, keys and handlers are matched by position, and an entry added to one must be added at
// the same place in the other two.
constinit MenuItems auto_route_items{
    ItemLayout::kList, "Auto Route", "Pad",       "Module",      "Net",   "Block", "One",  "All",
    "Strategy",        "Rip-up",     "Try Again", "Layer Pairs", "Width", "Find",  "Jump", "Zoom"};
// The nth letter belongs to item n: S is the seventh letter, and handler slot 7 is
// auto_route_strategy.
constexpr auto auto_route_keys = item_keys("PMNBOASRTLWFJZ");
// Slot 0 stands for the title and has no action in this menu, unlike the prompt bars below.
constexpr Handler auto_route_handlers[] = {nullptr,
                                           auto_route_pad_bar,
                                           auto_route_module_bar,
                                           auto_route_net_bar,
                                           auto_route_block,
                                           auto_route_one,
                                           auto_route_all,
                                           auto_route_strategy,
                                           auto_route_rip_up_bar,
                                           auto_route_try_again,
                                           auto_route_layer_pairs,
                                           routing::open_set_width,
                                           shell::open_find_bar,
                                           shell::open_jump_menu,
                                           shell::open_zoom_menu};

// The prompts: the first item repeats the action at the cursor; the view
// commands; Esc as the hidden escape item.
constinit MenuItems pad_items{ItemLayout::kBar, "Pad",  "Pad",   "Find",
                              "Layer",          "Jump", "Units", "Zoom"};
// The six letters cover items 1 to 6. Esc is mapped to 7, one past the last visible item, where
// the handler table holds leave_menu. A new visible item would shift that slot, so this number has
// to move with it.
constexpr auto pad_keys = item_keys("PFLJUZ", {{kEscKey, 7}});
// Slots 0 and 1 hold the same action, so the title slot routes a pad just as the Pad item does.
constexpr Handler pad_handlers[] = {
    auto_route_pad,        auto_route_pad,         shell::open_find_bar,  shell::open_layer_menu,
    shell::open_jump_menu, shell::open_units_menu, shell::open_zoom_menu, leave_menu};

constinit MenuItems module_items{ItemLayout::kBar, "Module", "Module", "Find",
                                 "Layer",          "Jump",   "Units",  "Zoom"};
// Only the first letter differs from the Pad bar, and Esc again points at slot 7.
constexpr auto module_keys = item_keys("MFLJUZ", {{kEscKey, 7}});
// The view commands sit in the same slots as in the other prompts; just slots 0 and 1 change.
constexpr Handler module_handlers[] = {
    auto_route_module,     auto_route_module,      shell::open_find_bar,  shell::open_layer_menu,
    shell::open_jump_menu, shell::open_units_menu, shell::open_zoom_menu, leave_menu};

constinit MenuItems net_items{ItemLayout::kBar, "Net",  "Net",   "Find",
                              "Layer",          "Jump", "Units", "Zoom"};
// N occupies position 1, so it reaches auto_route_net; the other letters follow the item order.
constexpr auto net_keys = item_keys("NFLJUZ", {{kEscKey, 7}});
constexpr Handler net_handlers[] = {
    auto_route_net,        auto_route_net,         shell::open_find_bar,  shell::open_layer_menu,
    shell::open_jump_menu, shell::open_units_menu, shell::open_zoom_menu, leave_menu};

constinit MenuItems rip_up_items{ItemLayout::kBar, "Rip-up", "Rip-up", "Find",
                                 "Layer",          "Jump",   "Units",  "Zoom"};
constexpr auto rip_up_keys = item_keys("RFLJUZ", {{kEscKey, 7}});
// Here the repeated action removes tracks instead of routing them, while the slots keep the layout
// of the three routing prompts.
constexpr Handler rip_up_handlers[] = {
    auto_route_rip_up,     auto_route_rip_up,      shell::open_find_bar,  shell::open_layer_menu,
    shell::open_jump_menu, shell::open_units_menu, shell::open_zoom_menu, leave_menu};

constinit MenuItems strategy_items{ItemLayout::kList, "Select Strategy", "Normal",    "Flexible",
                                   "Extensive",       "Power",           "90 Degree", "no Via"};
// No Via answers to V because N already selects Normal, and 90 Degree answers to its digit.
constexpr auto strategy_keys = item_keys("NFEP9V");
// Seven slots are the title plus six strategies, all sharing strategy_select. A further strategy
// needs this count raised along with the item and key lists.
constexpr auto strategy_handlers = every_item<7>(strategy_select);

}  // namespace

// This menu is a list, as is Select Strategy; the four prompts are modal bars.
constinit shell::MenuDescriptor auto_route_menu =
    make_menu(kListMenu, auto_route_items, auto_route_keys, auto_route_handlers);
constinit shell::MenuDescriptor auto_route_pad_bar_menu =
    make_menu(kModalBarMenu, pad_items, pad_keys, pad_handlers);
constinit shell::MenuDescriptor auto_route_module_bar_menu =
    make_menu(kModalBarMenu, module_items, module_keys, module_handlers);
constinit shell::MenuDescriptor auto_route_net_bar_menu =
    make_menu(kModalBarMenu, net_items, net_keys, net_handlers);
constinit shell::MenuDescriptor rip_up_bar_menu =
    make_menu(kModalBarMenu, rip_up_items, rip_up_keys, rip_up_handlers);
constinit shell::MenuDescriptor select_strategy_menu =
    make_menu(kListMenu, strategy_items, strategy_keys, strategy_handlers);

std::span<const shell::MenuTableEntry> autoroute_menu_tables() {
  // The table is static so that the returned span stays valid after the call. The sizes count
  // handler slots, not visible items: 15 for Auto Route with its title slot, 8 for a prompt with
  // its title and Esc slots, and 7 for the strategies.
  static constexpr shell::MenuTableEntry tables[] = {
      {"Auto Route", &auto_route_menu, std::size(auto_route_handlers)},
      {"Auto Route Pad bar", &auto_route_pad_bar_menu, std::size(pad_handlers)},
      {"Auto Route Module bar", &auto_route_module_bar_menu, std::size(module_handlers)},
      {"Auto Route Net bar", &auto_route_net_bar_menu, std::size(net_handlers)},
      {"Rip-up bar", &rip_up_bar_menu, std::size(rip_up_handlers)},
      {"Select Strategy", &select_strategy_menu, std::size(strategy_handlers)},
  };
  return tables;
}

}  // namespace autorouter
