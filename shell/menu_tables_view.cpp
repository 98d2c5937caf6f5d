// Menus of the view commands.
#include "shell/menu_tables_view.h"

#include <iterator>

#include "shell/conditions.h"
#include "shell/cursor_view.h"
#include "shell/find_command.h"
#include "shell/menu_engine.h"
#include "shell/view_commands.h"

namespace shell {

// The commands of these menus are in view_commands.cpp and find_command.cpp.

void open_zoom_menu() {
  // The title carries the scale as digits in its text, so they are rewritten before the list
  // opens; after opening, the menu would show the previous scale.
  update_zoom_title();
  open_submenu(zoom_menu);
}

// Units, Jump and the Find bar have no live values in their texts, so their openers go straight to
// the submenu.
void open_units_menu() { open_submenu(units_menu); }

void open_layer_menu() {
  // The table has room for sixteen layers, and the count is set again on each opening because the
  // number of layers can change between openings. With 4 layers, items 1 to 4 are offered.
  layer_menu.item_count = cursor_view().layer_count;
  open_submenu(layer_menu);
}

// The position a tag stores is taken before the list covers the board.
void open_tag_menu() {
  CursorView& v = cursor_view();
  int16_t y, x;
  screen_to_board(v.cursor_y, v.cursor_x, &y, &x);
  open_submenu(tag_menu);
}

void open_jump_menu() { open_submenu(jump_menu); }
void open_find_bar() { open_submenu(find_bar_menu); }

void open_conditions_menu() {
  // The five-digit zeros in the lines are templates, so the numbers have to be filled in before
  // the list is opened.
  fill_conditions_lines();
  open_submenu(conditions_menu);
}

namespace {

// Runs as the handler of item 5 of the Zoom list, so Select Scale opens as a second level on top
// of Zoom.
void zoom_scale() { open_submenu(select_scale_menu); }

// The first text is the title and takes index 0, so the choices count from 1: "Center" is item 1
// and "Scale" is item 5. The title stays writable because the 000 in it, from character 20 on, is
// replaced in place.
constinit MenuItems zoom_items{
    ItemLayout::kList, "Zoom (Present Scale=000)", "Center", "In", "Out", "Auto", "Scale"};
constexpr auto zoom_keys = item_keys("CIOAS");
// Indexed by item number, with an empty slot for the title. The order has to match both the texts
// and the key string: O is the third key, "Out" is item 3, and slot 3 holds zoom_out.
constexpr Handler zoom_handlers[] = {nullptr,  zoom_center, zoom_in,
                                     zoom_out, zoom_auto,   zoom_scale};

constinit MenuItems select_scale_items{
    ItemLayout::kList, "Select Scale", "  1", "  2", "  5", " 10", " 20", " 50", "100"};
// One key per item, by position. Only the one-digit scales have a key of their own; the four
// blanks keep the places of 10, 20, 50 and 100, so the string still matches the seven items.
constexpr auto select_scale_keys = item_keys("125    ");
// Eight slots are the title plus seven scales. They share one handler, which has to tell the
// scales apart by the chosen item.
constexpr auto select_scale_handlers = every_item<8>(zoom_select_scale);

constinit MenuItems units_items{ItemLayout::kList, "Units", "Inch", "Millimeter"};
constexpr auto units_keys = item_keys("IM");
constexpr Handler units_handlers[] = {nullptr, units_inch, units_millimeter};

// Seventeen entries are the title plus the sixteen layers of the largest board; open_layer_menu
// narrows the count that is in use.
constinit MenuItems<17> layer_items = layer_number_items("Layer");
constexpr auto layer_keys = item_keys(kLayerNumberKeys);
constexpr auto layer_handlers = every_item<17>(layer_select);

constinit MenuItems tag_items{ItemLayout::kList, "Tag",   "A tag", "B tag", "C tag",
                              "D tag",           "E tag", "F tag", "G tag", "H tag"};
// The letters stand in item order, A for item 1 up to H for item 8. The Jump list below uses the
// same order, so a tag has the same letter and number in both.
constexpr auto tag_keys = item_keys("ABCDEFGH");
constexpr auto tag_handlers = every_item<9>(tag_store);

constinit MenuItems jump_items{ItemLayout::kList, "Jump",  "A tag", "B tag", "C tag",
                               "D tag",           "E tag", "F tag", "G tag", "H tag"};
// Items 9 and 10 are "X location" and "Y location", hidden.
constexpr auto jump_keys = item_keys("ABCDEFGH", {{'X', 9}, {'Y', 10}});
// Two slots longer than the visible list, since the X and Y keys lead to items 9 and 10. A handler
// table shorter than the highest item a key can reach would be read past its end.
constexpr Handler jump_handlers[] = {nullptr,     jump_to_tag, jump_to_tag, jump_to_tag,
                                     jump_to_tag, jump_to_tag, jump_to_tag, jump_to_tag,
                                     jump_to_tag, leave_menu,  leave_menu};

constinit MenuItems find_items{ItemLayout::kBar, "Find", "Find:"};
constexpr auto find_keys = item_keys(" ", {{kEnterKey, 1}});
// Slot 0 holds the search as well, where the other tables with a written-out list leave it empty.
// Enter is mapped to item 1, so it leads to the same handler.
constexpr Handler find_handlers[] = {find_module, find_module};

constinit MenuItems conditions_items{ItemLayout::kList,
                                     "Conditions",
                                     "Free Edge Buffer    00000 bytes",
                                     "Free Module Buffer  00000 bytes",
                                     "Free Text Buffer    00000 bytes",
                                     "Free Track Buffer   00000 bytes",
                                     "Free Macro Buffer   00000 bytes",
                                     "Free System Memory  00000 bytes",
                                     "Grid   000.00 mm / 00.000 \""};
// Keys 1 to 7 follow the visible lines, and 8 is added by hand for the item that has no text in
// this list. The lines are for reading, so whichever is chosen just leaves the menu.
constexpr auto conditions_keys = item_keys("1234567", {{'8', 8}});
constexpr auto conditions_handlers = every_item<9>(leave_menu);

}  // namespace

// The descriptors stand outside the unnamed namespace because the header declares them for other
// files. They are built at compile time, so no start-up order matters, but they are not const:
// openers change their item counts.
constinit MenuDescriptor zoom_menu = make_menu(kListMenu, zoom_items, zoom_keys, zoom_handlers);
constinit MenuDescriptor select_scale_menu =
    make_menu(kListMenu, select_scale_items, select_scale_keys, select_scale_handlers);
constinit MenuDescriptor units_menu = make_menu(kListMenu, units_items, units_keys, units_handlers);
constinit MenuDescriptor layer_menu = make_menu(kListMenu, layer_items, layer_keys, layer_handlers);
constinit MenuDescriptor tag_menu = make_menu(kListMenu, tag_items, tag_keys, tag_handlers);
constinit MenuDescriptor jump_menu = make_menu(kListMenu, jump_items, jump_keys, jump_handlers);
constinit MenuDescriptor find_bar_menu = make_menu(kBarMenu, find_items, find_keys, find_handlers);
constinit MenuDescriptor conditions_menu =
    make_menu(kListMenu, conditions_items, conditions_keys, conditions_handlers);

// Pairs each menu with a name and the length of its handler table. The lengths are taken from the
// arrays themselves, so they follow when an item is added. A new menu of this file needs a line
// here too.
std::span<const MenuTableEntry> view_menu_tables() {
  static constexpr MenuTableEntry tables[] = {
      {"Zoom", &zoom_menu, std::size(zoom_handlers)},
      {"Select Scale", &select_scale_menu, std::size(select_scale_handlers)},
      {"Units", &units_menu, std::size(units_handlers)},
      {"Layer", &layer_menu, std::size(layer_handlers)},
      {"Tag", &tag_menu, std::size(tag_handlers)},
      {"Jump", &jump_menu, std::size(jump_handlers)},
      {"Find", &find_bar_menu, std::size(find_handlers)},
      {"Conditions", &conditions_menu, std::size(conditions_handlers)},
  };
  // The table is static, so the returned span stays valid after the call.
  return tables;
}

}  // namespace shell
