// The Netlist, Ratsnest and Vector menus.
#include "netlist/menu_tables_netlist.h"

#include <iterator>

#include "board/board_operations.h"
#include "board/pad_hit_test.h"
#include "display/board_redraw.h"
#include "netlist/compile.h"
#include "netlist/force_vectors.h"
#include "netlist/netlist_state.h"
#include "netlist/priority.h"
#include "netlist/ratsnest.h"
#include "shell/cursor_view.h"
#include "shell/menu_engine.h"
#include "shell/menu_tables_view.h"

namespace netlist {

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

// Commands of these menus.
namespace {

// The board position of the cursor and what lies under it.
uint16_t pad_under_cursor() {
  // The current layer goes into the pad lookup along with the position, so the same cursor can
  // give another pad after a layer change. Both hit tests take y before x, and their callers check
  // for kNoRecord before drawing.
  const shell::CursorView& v = shell::cursor_view();
  return board::pad_hit_test(v.cursor_board_y, v.cursor_board_x, v.current_layer);
}
uint16_t module_under_cursor() {
  const shell::CursorView& v = shell::cursor_view();
  return board::module_at_point(v.cursor_board_y, v.cursor_board_x);
}

// Drawing on the board while a list is open: the list's box gives the
// screen back first, so that the lines under it are kept when it closes.
void with_list_hidden(void (*draw)()) {
  shell::hide_menu();
  draw();
  shell::show_menu();
}

void redraw_screen() { display::redraw(); }

// Shared end of the three Priority items. netlist_priority has reset the links when the submenu
// opened, so the choice works on links in that state; the menu is left only afterwards.
void choose_priority(uint8_t priority) {
  apply_priority(priority);
  leave_menu();
}

}  // namespace

void netlist_compile() {
  compile_netlist();
  leave_menu();
}
// Stores the pattern only: this handler rebuilds no links, so those already in the list stay as
// they are.
void net_pattern_tree() {
  netlist_state().net_pattern = kTreePattern;
  leave_menu();
}
void net_pattern_chain() {
  netlist_state().net_pattern = kChainPattern;
  leave_menu();
}
void priority_default() { choose_priority(kDefaultPriority); }
void priority_short() { choose_priority(kShortPriority); }
void priority_long() { choose_priority(kLongPriority); }
// The selection bars stay until Escape: each Enter draws at the cursor.
void ratsnest_pad() {
  const uint16_t pad = pad_under_cursor();
  // Enter over bare board draws nothing, and the bar stays up because leave_menu is not called
  // here.
  if (pad != board::kNoRecord) draw_pad_links(pad);
}
void ratsnest_module() {
  const uint16_t module = module_under_cursor();
  if (module != board::kNoRecord) draw_links_of_module(module);
}
void ratsnest_net() {
  // The net is picked by one of its pads: the pad itself is passed on, not a net name.
  const uint16_t pad = pad_under_cursor();
  if (pad != board::kNoRecord) draw_net_links(pad);
}
// All, One and Erase stay in the Ratsnest list, so One can be chosen again.
void ratsnest_all() { with_list_hidden(draw_all_links); }
void ratsnest_one() {
  with_list_hidden([] { draw_next_link(); });
}
void ratsnest_erase() {
  // Hidden first, redrawn second, so that a redraw that looks at the links finds them hidden
  // already.
  hide_all_links();
  with_list_hidden(redraw_screen);
}
void vector_module() {
  const uint16_t module = module_under_cursor();
  // Draws one vector and does not set vectors_on itself. The colour is read from the table at each
  // call, so a changed entry counts from the next Enter.
  if (module != board::kNoRecord)
    draw_force_vector(module, display::colour_table()[display::kForceVectorColourEntry]);
}
void vector_all() { with_list_hidden(show_all_force_vectors); }
void vector_erase() {
  // Cleared before the redraw, so that anything drawn from here on sees the vectors switched off.
  netlist_state().vectors_on = false;
  with_list_hidden(redraw_screen);
}
// Opening Priority first resets every link.
void netlist_priority() {
  // Runs before a choice is made, so leaving Priority without choosing still leaves the links
  // reset.
  reset_links_for_priority();
  open_submenu(priority_menu);
}

namespace {

// These openers break a circle: a menu needs its handlers, and a handler needs the menu it opens.
// The header's extern declarations let them name menus that are defined only near the end of the
// file.
void netlist_net_pattern() { open_submenu(net_pattern_menu); }
void netlist_ratsnest() { open_submenu(ratsnest_menu); }
void netlist_vector() { open_submenu(vector_menu); }
void ratsnest_pad_bar() { open_submenu(ratsnest_pad_bar_menu); }
void ratsnest_module_bar() { open_submenu(ratsnest_module_bar_menu); }
void ratsnest_net_bar() { open_submenu(ratsnest_net_bar_menu); }
void vector_module_bar() { open_submenu(vector_module_bar_menu); }

// The first string is the title and takes slot 0, so the first real item is slot 1. constinit has
// the table ready before any code runs, yet leaves it writable.
constinit MenuItems netlist_items{ItemLayout::kList, "Netlist",  "Net Pattern", "Priority",
                                  "Compile",         "Ratsnest", "Vector"};
// One letter per item in item order, without the title: N goes with slot 1 (Net Pattern), V with
// slot 5 (Vector). Reordering the items means reordering the letters and the handlers too.
constexpr auto netlist_keys = item_keys("NPCRV");
// The null stands in the title's slot and keeps the handlers level with the items.
constexpr Handler netlist_handlers[] = {nullptr,         netlist_net_pattern, netlist_priority,
                                        netlist_compile, netlist_ratsnest,    netlist_vector};

constinit MenuItems net_pattern_items{ItemLayout::kList, "Net Pattern", "Tree", "Chain"};
constexpr auto net_pattern_keys = item_keys("TC");
constexpr Handler net_pattern_handlers[] = {nullptr, net_pattern_tree, net_pattern_chain};

constinit MenuItems priority_items{ItemLayout::kList, "Priority", "Default", "Short", "Long"};
constexpr auto priority_keys = item_keys("DSL");
constexpr Handler priority_handlers[] = {nullptr, priority_default, priority_short, priority_long};

constinit MenuItems ratsnest_items{
    ItemLayout::kList, "Ratsnest", "Pad", "Module", "Net", "All", "One", "Erase"};
constexpr auto ratsnest_keys = item_keys("PMNAOE");
constexpr Handler ratsnest_handlers[] = {nullptr,          ratsnest_pad_bar, ratsnest_module_bar,
                                         ratsnest_net_bar, ratsnest_all,     ratsnest_one,
                                         ratsnest_erase};

// The selection bars: their own item, the view commands, and Esc as the
// hidden escape item.
constinit MenuItems pad_bar_items{ItemLayout::kBar, "Pad",   "Pad",   "Find",
                                  "Jump",           "Layer", "Units", "Zoom"};
// The letters go with slots 1 to 6; Escape is tied to slot 7, one past the last visible item,
// where the handler table has leave_menu.
constexpr auto pad_bar_keys = item_keys("PFJLUZ", {{kEscKey, 7}});
// Slot 0 repeats the draw command where the lists have a null. Eight handlers stand against seven
// strings, the extra one being the hidden escape.
constexpr Handler pad_bar_handlers[] = {
    ratsnest_pad,           ratsnest_pad,           shell::open_find_bar,  shell::open_jump_menu,
    shell::open_layer_menu, shell::open_units_menu, shell::open_zoom_menu, leave_menu};

constinit MenuItems module_bar_items{ItemLayout::kBar, "Module", "Module", "Find",
                                     "Jump",           "Layer",  "Units",  "Zoom"};
constexpr auto module_bar_keys = item_keys("MFJLUZ", {{kEscKey, 7}});
constexpr Handler module_bar_handlers[] = {
    ratsnest_module,        ratsnest_module,        shell::open_find_bar,  shell::open_jump_menu,
    shell::open_layer_menu, shell::open_units_menu, shell::open_zoom_menu, leave_menu};

constinit MenuItems net_bar_items{ItemLayout::kBar, "Net",   "Net",   "Find",
                                  "Jump",           "Layer", "Units", "Zoom"};
constexpr auto net_bar_keys = item_keys("NFJLUZ", {{kEscKey, 7}});
constexpr Handler net_bar_handlers[] = {
    ratsnest_net,           ratsnest_net,           shell::open_find_bar,  shell::open_jump_menu,
    shell::open_layer_menu, shell::open_units_menu, shell::open_zoom_menu, leave_menu};

constinit MenuItems vector_items{ItemLayout::kList, "Vector", "Module", "All", "Erase"};
constexpr auto vector_keys = item_keys("MAE");
constexpr Handler vector_handlers[] = {nullptr, vector_module_bar, vector_all, vector_erase};

constinit MenuItems vector_bar_items{ItemLayout::kBar, "Module", "Module", "Find",
                                     "Jump",           "Layer",  "Units",  "Zoom"};
// Differs from module_bar_handlers only in slots 0 and 1, which draw a force vector instead of
// links.
constexpr Handler vector_bar_handlers[] = {
    vector_module,          vector_module,          shell::open_find_bar,  shell::open_jump_menu,
    shell::open_layer_menu, shell::open_units_menu, shell::open_zoom_menu, leave_menu};

}  // namespace

constinit shell::MenuDescriptor netlist_menu =
    make_menu(kListMenu, netlist_items, netlist_keys, netlist_handlers);
constinit shell::MenuDescriptor net_pattern_menu =
    make_menu(kListMenu, net_pattern_items, net_pattern_keys, net_pattern_handlers);
constinit shell::MenuDescriptor priority_menu =
    make_menu(kListMenu, priority_items, priority_keys, priority_handlers);
constinit shell::MenuDescriptor ratsnest_menu =
    make_menu(kListMenu, ratsnest_items, ratsnest_keys, ratsnest_handlers);
constinit shell::MenuDescriptor ratsnest_pad_bar_menu =
    make_menu(kModalBarMenu, pad_bar_items, pad_bar_keys, pad_bar_handlers);
constinit shell::MenuDescriptor ratsnest_module_bar_menu =
    make_menu(kModalBarMenu, module_bar_items, module_bar_keys, module_bar_handlers);
constinit shell::MenuDescriptor ratsnest_net_bar_menu =
    make_menu(kModalBarMenu, net_bar_items, net_bar_keys, net_bar_handlers);
constinit shell::MenuDescriptor vector_menu =
    make_menu(kListMenu, vector_items, vector_keys, vector_handlers);
// Shares module_bar_keys because both Module bars have the same items in the same order; if the
// items of one change, this bar needs keys of its own.
constinit shell::MenuDescriptor vector_module_bar_menu =
    make_menu(kModalBarMenu, vector_bar_items, module_bar_keys, vector_bar_handlers);

std::span<const shell::MenuTableEntry> netlist_menu_tables() {
  // Static because the returned span only points at the array and would dangle with a local one.
  // The counts come from the handler tables: 6 for Netlist with its title slot, 8 for a bar with
  // its hidden escape.
  static constexpr shell::MenuTableEntry tables[] = {
      {"Netlist", &netlist_menu, std::size(netlist_handlers)},
      {"Net Pattern", &net_pattern_menu, std::size(net_pattern_handlers)},
      {"Priority", &priority_menu, std::size(priority_handlers)},
      {"Ratsnest", &ratsnest_menu, std::size(ratsnest_handlers)},
      {"Ratsnest Pad bar", &ratsnest_pad_bar_menu, std::size(pad_bar_handlers)},
      {"Ratsnest Module bar", &ratsnest_module_bar_menu, std::size(module_bar_handlers)},
      {"Ratsnest Net bar", &ratsnest_net_bar_menu, std::size(net_bar_handlers)},
      {"Vector", &vector_menu, std::size(vector_handlers)},
      {"Vector Module bar", &vector_module_bar_menu, std::size(vector_bar_handlers)},
  };
  return tables;
}

}  // namespace netlist
