// The Place, Module and Text menus.
#include "editing/menu_tables_place.h"

#include <iterator>

#include "editing/module_commands.h"
#include "editing/text_commands.h"
#include "routing/menu_tables_outline.h"
#include "shell/menu_engine.h"
#include "shell/menu_tables_view.h"

namespace editing {

using shell::Handler;
using shell::item_keys;
using shell::ItemLayout;
using shell::kBarMenu;
using shell::kListMenu;
using shell::leave_menu;
using shell::make_menu;
using shell::MenuItems;
using shell::open_submenu;

// Commands of these menus. Each ends by leaving its menu; the module and text
// code gives them their work.
// Place > Text: a placed text opens the one-line "Text?" menu.
void place_text() {
  // When no text was placed, no menu is opened from here and the one in use stays.
  if (place_new_text()) open_submenu(text_bar_menu);
}
// The module commands (module_commands.h) act at the cursor and keep their
// one-line menu open for the next Enter; a pick opens the Place bar, a drop
// goes back to the Move bar.
void module_pick() {
  // A successful pick has also set the module move mode, so the Place bar opens only while a
  // module is being dragged. With no module under the cursor the Move bar stays for another try.
  if (pick_module()) open_submenu(module_place_bar_menu);
}
void module_drop() {
  // The module is set down first; leaving then returns to the Move bar, from which the Place bar
  // was opened, ready for the next pick.
  drop_module();
  leave_menu();
}
// The command returns the module's offset, which a menu has no use for; this wrapper and the three
// below give it the shape of a handler.
void module_load() { load_module(); }
void module_get() { get_module(); }
void module_rotate() { rotate_module(); }
void module_side() { flip_module(); }
// "Yes" at "Clear Board?": back to the list Clear Board was chosen from.
void clear_board() {
  // Clearing the board redraws the screen, so the menu is taken down before it and put up again
  // after it, before the two levels are left.
  shell::hide_menu();
  clear_whole_board();
  shell::show_menu();
  shell::leave_two_levels();
}
// The text commands (text_commands.h). In the lists Place, Rotate and
// Mirror act at every Enter until Escape; on the one-line "Text?" menu
// they act once.
void text_place() { text_place_at_enter(); }
void text_rotate() { text_rotate_at_enter(); }
void text_mirror() { text_mirror_at_enter(); }
void text_bar_place() { bar_place_text(); }
void text_bar_rotate() { bar_rotate_text(); }
void text_bar_mirror() { bar_mirror_text(); }
// Height and width have one handler each for both the "Text?" bar and the Text list; only Place,
// Rotate and Mirror have separate forms for the two.
void text_vertical() { adjust_text_height(); }
void text_horizontal() { adjust_text_width(); }
void text_type_select() {
  // The choice is read before the menu is left. The flag tells the two type menus apart: false for
  // new texts, true for the current text.
  choose_text_type(shell::menu_engine().chosen_item, false);
  leave_menu();
}
// Used by the Edit > Text list, where the size belongs to the current text; text_vertical and
// text_horizontal serve the menus of new texts.
void text_edit_vertical() { adjust_current_text_height(); }
void text_edit_horizontal() { adjust_current_text_width(); }
void edit_text_type_select() {
  choose_text_type(shell::menu_engine().chosen_item, true);
  leave_menu();
}
void name_place() { name_place_at_enter(); }
void name_rotate() { name_rotate_at_enter(); }
void name_vertical() { adjust_name_text_height(); }
void name_horizontal() { adjust_name_text_width(); }

namespace {

// Takes no arguments and only opens the Module list. The place_module with a module and a point,
// called in module_commands.cpp, is the one that moves a module.
void place_module() { open_submenu(module_menu); }
void place_zone() { open_submenu(routing::zone_bar_menu); }
void place_edge() { open_submenu(routing::edge_bar_menu); }
// Only opens the bar; the pick itself is module_pick, run by Enter there. The four openers below
// pair in the same way with module_load, module_get, module_rotate and module_side.
void module_move() { open_submenu(module_move_bar_menu); }
void module_load_bar() { open_submenu(module_load_bar_menu); }
void module_get_bar() { open_submenu(module_get_bar_menu); }
void module_rotate_bar() { open_submenu(module_rotate_bar_menu); }
void module_side_bar() { open_submenu(module_side_bar_menu); }
// Enter on the "Text?" bar leads to the full list with the same words, where Place, Rotate and
// Mirror repeat.
void text_open_list() { open_submenu(text_menu); }
void text_type() { open_submenu(text_type_menu); }
void text_edit_type() { open_submenu(edit_text_type_menu); }

constinit MenuItems place_items{ItemLayout::kList, "Place", "Module", "Text", "Zone", "Edge"};
constexpr auto place_keys = item_keys("MTZE");
// Text is the one item that acts at once, its menu following only after a text is placed; the
// others just open a menu. Slot 0 is the title and has no handler in a list.
constexpr Handler place_handlers[] = {nullptr, place_module, place_text, place_zone, place_edge};

constinit MenuItems module_items{
    ItemLayout::kList, "Module", "Move", "Load", "Get", "Rotate", "Side", "Find", "Jump",
    "Units",           "Zoom"};
// The letters skip the title, so the first letter belongs to slot 1 and the ninth to slot 9: M
// runs module_move, Z opens Zoom. A new item needs its word, letter and handler at the same place.
constexpr auto module_keys = item_keys("MLGRSFJUZ");
constexpr Handler module_handlers[] = {nullptr,
                                       module_move,
                                       module_load_bar,
                                       module_get_bar,
                                       module_rotate_bar,
                                       module_side_bar,
                                       shell::open_find_bar,
                                       shell::open_jump_menu,
                                       shell::open_units_menu,
                                       shell::open_zoom_menu};

// The one-line menus of Move, Load, Get, Rotate and Side: Enter performs the
// command at the cursor; the words offer the view commands. Esc is left to
// the main loop, whose cancel step of a module move puts the module back.
constexpr auto view_bar_keys = item_keys("FJUZ");

constinit MenuItems move_items{ItemLayout::kBar, "Move", "Find", "Jump", "Units", "Zoom"};
// The command sits in slot 0 alone, so it is reached by Enter and has no letter; F is slot 1. The
// Load, Get, Rotate and Side bars are laid out alike, which lets all five share view_bar_keys.
constexpr Handler move_handlers[] = {module_pick, shell::open_find_bar, shell::open_jump_menu,
                                     shell::open_units_menu, shell::open_zoom_menu};

// This bar names its command as an item too, so it needs its own key string with P in front.
constinit MenuItems module_place_items{ItemLayout::kBar, "Place", "Place", "Find",
                                       "Jump",           "Units", "Zoom"};
constexpr auto module_place_keys = item_keys("PFJUZ");
// The drop stands twice, in slot 0 for Enter and in slot 1 for P. Without the second entry each
// letter would run the handler of its neighbour.
constexpr Handler module_place_handlers[] = {module_drop,
                                             module_drop,
                                             shell::open_find_bar,
                                             shell::open_jump_menu,
                                             shell::open_units_menu,
                                             shell::open_zoom_menu};

constinit MenuItems load_items{ItemLayout::kBar, "Load", "Find", "Jump", "Units", "Zoom"};
// Loading prompts on the top line and then shows this bar again, so Enter can load another module
// straight away.
constexpr Handler load_handlers[] = {module_load, shell::open_find_bar, shell::open_jump_menu,
                                     shell::open_units_menu, shell::open_zoom_menu};

constinit MenuItems get_items{ItemLayout::kBar, "Get", "Find", "Jump", "Units", "Zoom"};
// As with Load, the bar comes back after the name prompt whether or not a module was found.
constexpr Handler get_handlers[] = {module_get, shell::open_find_bar, shell::open_jump_menu,
                                    shell::open_units_menu, shell::open_zoom_menu};

constinit MenuItems rotate_items{ItemLayout::kBar, "Rotate", "Find", "Jump", "Units", "Zoom"};
// Each Enter adds a quarter turn, so four on the same module bring back the orientation it had.
constexpr Handler rotate_handlers[] = {module_rotate, shell::open_find_bar, shell::open_jump_menu,
                                       shell::open_units_menu, shell::open_zoom_menu};

constinit MenuItems side_items{ItemLayout::kBar, "Side", "Find", "Jump", "Units", "Zoom"};
constexpr Handler side_handlers[] = {module_side, shell::open_find_bar, shell::open_jump_menu,
                                     shell::open_units_menu, shell::open_zoom_menu};

constinit MenuItems clear_board_items{ItemLayout::kList, "Clear Board?", "Yes", "No"};
constexpr auto clear_board_keys = item_keys("YN");
// No is simply leave_menu, one level back with the board untouched, while Yes goes through
// clear_board and leaves two levels.
constexpr Handler clear_board_handlers[] = {nullptr, clear_board, leave_menu};

// The bar and the list carry the same eleven words in the same order, so that one key string fits
// both. A change to one must be made in the other, in text_keys and in both handler tables.
constinit MenuItems text_bar_items{ItemLayout::kBar, "Text?",      "Place", "Rotate", "Mirror",
                                   "Vertical",       "Horizontal", "Type",  "Find",   "Jump",
                                   "Layer",          "Units",      "Zoom"};
constinit MenuItems text_items{ItemLayout::kList, "Text",       "Place", "Rotate", "Mirror",
                               "Vertical",        "Horizontal", "Type",  "Find",   "Jump",
                               "Layer",           "Units",      "Zoom"};
constexpr auto text_keys = item_keys("PRMVHTFJLUZ");
// Differs from text_handlers in slots 0 to 3 only: Enter opens the list, and Place, Rotate and
// Mirror use the forms that act once.
constexpr Handler text_bar_handlers[] = {text_open_list,
                                         text_bar_place,
                                         text_bar_rotate,
                                         text_bar_mirror,
                                         text_vertical,
                                         text_horizontal,
                                         text_type,
                                         shell::open_find_bar,
                                         shell::open_jump_menu,
                                         shell::open_layer_menu,
                                         shell::open_units_menu,
                                         shell::open_zoom_menu};
// Slot 0 is empty because a list has no action on its title; the three commands after it are the
// repeating ones.
constexpr Handler text_handlers[] = {nullptr,
                                     text_place,
                                     text_rotate,
                                     text_mirror,
                                     text_vertical,
                                     text_horizontal,
                                     text_type,
                                     shell::open_find_bar,
                                     shell::open_jump_menu,
                                     shell::open_layer_menu,
                                     shell::open_units_menu,
                                     shell::open_zoom_menu};

constinit MenuItems text_edit_items{ItemLayout::kList, "Text",   "Place",  "Rotate",
                                    "Mirror",          "V. Dim", "H. Dim", "Type"};
constexpr auto text_edit_keys = item_keys("PRMVHT");
// Place, Rotate and Mirror are the same handlers as in the Text list. The two sizes and the type
// have their own, which act on the current text rather than on the settings for new ones.
constexpr Handler text_edit_handlers[] = {nullptr,       text_place,         text_rotate,
                                          text_mirror,   text_edit_vertical, text_edit_horizontal,
                                          text_edit_type};

// H. Dim comes before V. Dim here, the reverse of the Edit > Text list, so the keys and the
// handlers below have horizontal first as well.
constinit MenuItems name_items{ItemLayout::kList, "Name", "Place", "Rotate", "H. Dim", "V. Dim"};
constexpr auto name_keys = item_keys("PRHV");
constexpr Handler name_handlers[] = {nullptr, name_place, name_rotate, name_horizontal,
                                     name_vertical};

// The two type lists look the same to the user, but need separate items and descriptors because
// their handlers pass a different flag to choose_text_type.
constinit MenuItems text_type_items{ItemLayout::kList, "Text Type", "Silk", "Copper"};
constinit MenuItems edit_text_type_items{ItemLayout::kList, "Text Type", "Silk", "Copper"};
constexpr auto text_type_keys = item_keys("SC");
// Both words run the same handler, which learns the choice from the engine's chosen item; Silk
// must stay before Copper in both lists.
constexpr Handler text_type_handlers[] = {nullptr, text_type_select, text_type_select};
constexpr Handler edit_text_type_handlers[] = {nullptr, edit_text_type_select,
                                               edit_text_type_select};

}  // namespace

// Built at compile time, so a menu can be opened from another file without regard to the order of
// start-up. The objects stay writable because the current item changes in use.
constinit shell::MenuDescriptor place_menu =
    make_menu(kListMenu, place_items, place_keys, place_handlers);
constinit shell::MenuDescriptor module_menu =
    make_menu(kListMenu, module_items, module_keys, module_handlers);
constinit shell::MenuDescriptor module_move_bar_menu =
    make_menu(kBarMenu, move_items, view_bar_keys, move_handlers);
constinit shell::MenuDescriptor module_place_bar_menu =
    make_menu(kBarMenu, module_place_items, module_place_keys, module_place_handlers);
constinit shell::MenuDescriptor module_load_bar_menu =
    make_menu(kBarMenu, load_items, view_bar_keys, load_handlers);
constinit shell::MenuDescriptor module_get_bar_menu =
    make_menu(kBarMenu, get_items, view_bar_keys, get_handlers);
constinit shell::MenuDescriptor module_rotate_bar_menu =
    make_menu(kBarMenu, rotate_items, view_bar_keys, rotate_handlers);
constinit shell::MenuDescriptor module_side_bar_menu =
    make_menu(kBarMenu, side_items, view_bar_keys, side_handlers);
// A list rather than a bar, so Enter on the title has no handler and cannot clear the board.
constinit shell::MenuDescriptor clear_board_menu =
    make_menu(kListMenu, clear_board_items, clear_board_keys, clear_board_handlers);
// Together with text_menu below this shows the sharing at work: one key string, two sets of words,
// two handler tables of twelve slots.
constinit shell::MenuDescriptor text_bar_menu =
    make_menu(kBarMenu, text_bar_items, text_keys, text_bar_handlers);
constinit shell::MenuDescriptor text_menu =
    make_menu(kListMenu, text_items, text_keys, text_handlers);
constinit shell::MenuDescriptor text_edit_menu =
    make_menu(kListMenu, text_edit_items, text_edit_keys, text_edit_handlers);
constinit shell::MenuDescriptor name_menu =
    make_menu(kListMenu, name_items, name_keys, name_handlers);
constinit shell::MenuDescriptor text_type_menu =
    make_menu(kListMenu, text_type_items, text_type_keys, text_type_handlers);
// Takes its keys from text_type_keys like the menu before it; only the items object and the
// handlers are its own.
constinit shell::MenuDescriptor edit_text_type_menu =
    make_menu(kListMenu, edit_text_type_items, text_type_keys, edit_text_type_handlers);

// The span points at a static table and so outlives the call. Counts include the title slot, for
// example 3 for "Clear Board?" and 12 for "Text? bar". The additions "bar" and "(edit)" keep apart
// entries whose menus have the same or a similar title.
std::span<const shell::MenuTableEntry> place_menu_tables() {
  static constexpr shell::MenuTableEntry tables[] = {
      {"Place", &place_menu, std::size(place_handlers)},
      {"Module", &module_menu, std::size(module_handlers)},
      {"Move bar", &module_move_bar_menu, std::size(move_handlers)},
      {"Place bar", &module_place_bar_menu, std::size(module_place_handlers)},
      {"Load bar", &module_load_bar_menu, std::size(load_handlers)},
      {"Get bar", &module_get_bar_menu, std::size(get_handlers)},
      {"Rotate bar", &module_rotate_bar_menu, std::size(rotate_handlers)},
      {"Side bar", &module_side_bar_menu, std::size(side_handlers)},
      {"Clear Board?", &clear_board_menu, std::size(clear_board_handlers)},
      {"Text? bar", &text_bar_menu, std::size(text_bar_handlers)},
      {"Text", &text_menu, std::size(text_handlers)},
      {"Text (edit)", &text_edit_menu, std::size(text_edit_handlers)},
      {"Name", &name_menu, std::size(name_handlers)},
      {"Text Type", &text_type_menu, std::size(text_type_handlers)},
      {"Text Type (edit)", &edit_text_type_menu, std::size(edit_text_type_handlers)},
  };
  return tables;
}

}  // namespace editing
