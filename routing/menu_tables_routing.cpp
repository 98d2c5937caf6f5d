// The Routing menus and the route parameter menus.
#include "routing/menu_tables_routing.h"

#include <iterator>

#include "autorouter/auto_route_commands.h"
#include "autorouter/menu_tables_autoroute.h"
#include "netlist/compile.h"
#include "netlist/menu_tables_netlist.h"
#include "routing/inquiry.h"
#include "routing/manual_routing.h"
#include "routing/parameter_panel.h"
#include "routing/track_cleanup.h"
#include "shell/menu_engine.h"
#include "shell/menu_tables_set.h"
#include "shell/menu_tables_view.h"

namespace routing {

using shell::Handler;
using shell::item_keys;
using shell::ItemLayout;
using shell::kBarMenu;
using shell::kEnterKey;
using shell::kEscKey;
using shell::kListMenu;
using shell::kModalBarMenu;
using shell::leave_menu;
using shell::make_menu;
using shell::MenuItems;
using shell::open_submenu;

// The Routing bar's Width, laYer Pairs, Netlist, Auto and Clean first end a
// track in progress; the view items keep it.
void routing_width() {
  // cancel_route must come before the menu opens: it takes the rubber segment and guide line off
  // the screen and leaves edit mode 1. It returns at once when no track is drawn, so no test is
  // needed here. With first_record 40, a track just begun has 42 records and goes back to 40;
  // after one fixed segment it has 43 and goes back to 42, keeping that segment.
  cancel_route();
  open_set_width();
}
void routing_layer_pairs() {
  // routing_other takes a via's new layer from the working layer pair, so a track in progress is
  // ended before the pair is offered for change.
  cancel_route();
  shell::open_working_layers();
}
void routing_netlist() {
  // A track being drawn keeps pad numbers and a place in the link list in its RoutingState. Ending
  // it first means no active track relies on them once the netlist menu is open.
  cancel_route();
  open_submenu(netlist::netlist_menu);
}
void routing_auto() {
  // While a track is drawn, the last record of the track buffer is the moving rubber end.
  // Cancelling removes it, so automatic routing is entered without that unfinished record.
  cancel_route();
  autorouter::enter_auto_route();
}

namespace {

// The Routing bar and the drawing bar each have their own list, opened by Enter; neither step
// touches a track in progress.
void routing_open_list() { open_submenu(routing_list_menu); }
void routing_open_drawing_list() { open_submenu(routing_drawing_list_menu); }
// These three steps only open a modal bar and, unlike Width or Clean, do not cancel a track.
void routing_inquire_bar() { open_submenu(inquire_bar_menu); }
void routing_show_bar() { open_submenu(show_bar_menu); }
void routing_highlight_bar() { open_submenu(highlight_bar_menu); }
void routing_clean() {
  // The track is ended before the question is asked, so answering No to "Clean Up?" does not bring
  // it back.
  cancel_route();
  open_submenu(clean_up_menu);
}

// Fifteen letters for items 1 to 15, shared by the bar and the list. L belongs to Layer, item 12,
// so laYer Pairs answers to Y, item 7, as its capital shows. R is a second key for item 3,
// Inquire.
constexpr auto routing_keys = item_keys("BOISHWYNCAFLJUZ", {{'R', 3}});
// Sixteen slots, Enter's first. Inquire, Show and Highlight act at once from the bar, while the
// list's table opens a bar for each. routing_begin and routing_other can stand in both tables
// because they leave a list themselves when one is current.
constexpr Handler routing_bar_handlers[] = {
    routing_open_list,      routing_begin,         routing_other,          routing_inquire,
    routing_show,           routing_highlight,     routing_width,          routing_layer_pairs,
    routing_netlist,        routing_clean,         routing_auto,           shell::open_find_bar,
    shell::open_layer_menu, shell::open_jump_menu, shell::open_units_menu, shell::open_zoom_menu};

// The last five labels are blanks that hold the places of Find, Layer, Jump, Units and Zoom. Their
// keys and handlers still work as items 11 to 15, though the bar shows no words for them; the list
// spells them out.
constinit MenuItems routing_bar_items{ItemLayout::kBar,
                                      "Routing",
                                      "Begin",
                                      "Other",
                                      "Inquire",
                                      "Show",
                                      "Highlight",
                                      "Width",
                                      "laYer Pairs",
                                      "Netlist",
                                      "Clean",
                                      "Auto",
                                      " ",
                                      " ",
                                      " ",
                                      " ",
                                      " "};

// From the list, Inquire, Show and Highlight open their bars.
constinit MenuItems routing_list_items{ItemLayout::kList,
                                       "Routing",
                                       "Begin",
                                       "Other",
                                       "Inquire",
                                       "Show",
                                       "Highlight",
                                       "Width",
                                       "laYer Pairs",
                                       "Netlist",
                                       "Clean",
                                       "Auto",
                                       "Find",
                                       "Layer",
                                       "Jump",
                                       "Units",
                                       "Zoom"};
constexpr Handler routing_list_handlers[] = {nullptr,
                                             routing_begin,
                                             routing_other,
                                             routing_inquire_bar,
                                             routing_show_bar,
                                             routing_highlight_bar,
                                             routing_width,
                                             routing_layer_pairs,
                                             routing_netlist,
                                             routing_clean,
                                             routing_auto,
                                             shell::open_find_bar,
                                             shell::open_layer_menu,
                                             shell::open_jump_menu,
                                             shell::open_units_menu,
                                             shell::open_zoom_menu};

constinit MenuItems drawing_bar_items{ItemLayout::kBar, "Routing", "Begin", "Other", "End", "New",
                                      "Find",           "Layer",   "Jump",  "Units", "Zoom"};
constinit MenuItems drawing_list_items{
    ItemLayout::kList, "Routing", "Begin", "Other", "End", "New", "Find",
    "Layer",           "Jump",    "Units", "Zoom"};
// The same letter can mean something else than in the Routing bar: N is New here, item 4, but
// Netlist there, item 8. Width, Netlist, Clean and Auto have no key while a track is drawn.
constexpr auto drawing_keys = item_keys("BOENFLJUZ");
// Enter opens the drawing list and does not fix a vertex, unlike in the edge and zone drawing
// bars; a vertex is fixed with B. After a successful End the menus close to the top line, while
// New goes back to the bar from which drawing was begun.
constexpr Handler drawing_bar_handlers[] = {routing_open_drawing_list,
                                            routing_begin,
                                            routing_other,
                                            routing_end,
                                            routing_new,
                                            shell::open_find_bar,
                                            shell::open_layer_menu,
                                            shell::open_jump_menu,
                                            shell::open_units_menu,
                                            shell::open_zoom_menu};
// Begin, Other, End and New are the bar's own handlers. Each of them sees to leaving the list,
// also when End or New is refused and the track goes on.
constexpr Handler drawing_list_handlers[] = {nullptr,
                                             routing_begin,
                                             routing_other,
                                             routing_end,
                                             routing_new,
                                             shell::open_find_bar,
                                             shell::open_layer_menu,
                                             shell::open_jump_menu,
                                             shell::open_units_menu,
                                             shell::open_zoom_menu};

// The three modal bars of the list's Inquire, Show and Highlight; Esc is
// their hidden escape item.
constinit MenuItems inquire_items{ItemLayout::kBar, "Inquire", "Inquire", "Units", "Zoom"};
// Esc is given as item 4, one past the three visible items, and so reaches leave_menu in the last
// slot.
constexpr auto inquire_keys = item_keys("IUZ", {{kEscKey, 4}});
constexpr Handler inquire_handlers[] = {routing_inquire, routing_inquire, shell::open_units_menu,
                                        shell::open_zoom_menu, leave_menu};

constinit MenuItems show_items{ItemLayout::kBar, "Show", "Show", "Units", "Zoom"};
constexpr auto show_keys = item_keys("SUZ", {{kEscKey, 4}});
constexpr Handler show_handlers[] = {routing_show, routing_show, shell::open_units_menu,
                                     shell::open_zoom_menu, leave_menu};

constinit MenuItems highlight_items{ItemLayout::kBar, "Highlight", "Highlight", "Units", "Zoom"};
constexpr auto highlight_keys = item_keys("HUZ", {{kEscKey, 4}});
constexpr Handler highlight_handlers[] = {routing_highlight, routing_highlight,
                                          shell::open_units_menu, shell::open_zoom_menu,
                                          leave_menu};

constinit MenuItems set_width_items{ItemLayout::kList, "Set Width", "Track", "Via"};
constexpr auto set_width_keys = item_keys("TV");
// T and V are items 1 and 2. Nothing is set for Enter in slot 0.
constexpr Handler set_width_handlers[] = {nullptr, set_width_track, set_width_via};

constinit MenuItems isolation_items{ItemLayout::kList, "Isolation", "Lin to Lin", "Lin to Via",
                                    "Via to Via"};
// The letters are not the labels' initials, since two labels begin with L. Position alone counts:
// T is the second letter and so gives "Lin to Via", P the third and so "Via to Via".
constexpr auto isolation_keys = item_keys("LTP");
constexpr Handler isolation_handlers[] = {nullptr, isolation_lin_to_lin, isolation_lin_to_via,
                                          isolation_via_to_via};

// Shared by both questions below, which must therefore keep Yes as item 1 and No as item 2.
constexpr auto yes_no_keys = item_keys("YN");

constinit MenuItems clean_up_items{ItemLayout::kList, "Clean Up?", "Yes", "No"};
// No is simply leave_menu, so the question closes without running the command. Slot 0 is null: the
// table names no default answer for Enter.
constexpr Handler clean_up_handlers[] = {nullptr, clean_up, leave_menu};

constinit MenuItems erase_all_items{ItemLayout::kList, "Erase All Tracks?", "Yes", "No"};
constexpr Handler erase_all_handlers[] = {nullptr, erase_all_tracks, leave_menu};

}  // namespace

constinit shell::MenuDescriptor routing_bar_menu =
    make_menu(kBarMenu, routing_bar_items, routing_keys, routing_bar_handlers);
constinit shell::MenuDescriptor routing_list_menu =
    make_menu(kListMenu, routing_list_items, routing_keys, routing_list_handlers);
// The address of this descriptor matters beyond the menu itself. start_track opens it, and
// routing_cancel_step cancels the track only when it is the current menu; with any other menu
// current, that step leaves the track alone. A second descriptor for the same bar would not be
// recognized there.
constinit shell::MenuDescriptor routing_drawing_bar_menu =
    make_menu(kBarMenu, drawing_bar_items, drawing_keys, drawing_bar_handlers);
constinit shell::MenuDescriptor routing_drawing_list_menu =
    make_menu(kListMenu, drawing_list_items, drawing_keys, drawing_list_handlers);
constinit shell::MenuDescriptor inquire_bar_menu =
    make_menu(kModalBarMenu, inquire_items, inquire_keys, inquire_handlers);
constinit shell::MenuDescriptor show_bar_menu =
    make_menu(kModalBarMenu, show_items, show_keys, show_handlers);
constinit shell::MenuDescriptor highlight_bar_menu =
    make_menu(kModalBarMenu, highlight_items, highlight_keys, highlight_handlers);
constinit shell::MenuDescriptor set_width_menu =
    make_menu(kListMenu, set_width_items, set_width_keys, set_width_handlers);
constinit shell::MenuDescriptor isolation_menu =
    make_menu(kListMenu, isolation_items, isolation_keys, isolation_handlers);
// Both questions use yes_no_keys; only labels and handlers differ.
constinit shell::MenuDescriptor clean_up_menu =
    make_menu(kListMenu, clean_up_items, yes_no_keys, clean_up_handlers);
constinit shell::MenuDescriptor erase_all_tracks_menu =
    make_menu(kListMenu, erase_all_items, yes_no_keys, erase_all_handlers);

// Gives each menu of this file a name and its handler count, slot 0 and hidden items included: 16
// for the Routing bar and list, 10 for the drawing pair, 5 for the Inquire bar with its escape
// item.
std::span<const shell::MenuTableEntry> routing_menu_tables() {
  static constexpr shell::MenuTableEntry tables[] = {
      {"Routing bar", &routing_bar_menu, std::size(routing_bar_handlers)},
      {"Routing list", &routing_list_menu, std::size(routing_list_handlers)},
      {"Routing drawing bar", &routing_drawing_bar_menu, std::size(drawing_bar_handlers)},
      {"Routing drawing list", &routing_drawing_list_menu, std::size(drawing_list_handlers)},
      {"Inquire", &inquire_bar_menu, std::size(inquire_handlers)},
      {"Show", &show_bar_menu, std::size(show_handlers)},
      {"Highlight", &highlight_bar_menu, std::size(highlight_handlers)},
      {"Set Width", &set_width_menu, std::size(set_width_handlers)},
      {"Isolation", &isolation_menu, std::size(isolation_handlers)},
      {"Clean Up?", &clean_up_menu, std::size(clean_up_handlers)},
      {"Erase All Tracks?", &erase_all_tracks_menu, std::size(erase_all_handlers)},
  };
  // Callers get a view of the static array, not a copy, and the entries point at the live
  // descriptors.
  return tables;
}

}  // namespace routing
