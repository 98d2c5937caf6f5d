// The Set menu and its sub-menus.
#include "shell/menu_tables_set.h"

#include <iterator>

#include "routing/menu_tables_routing.h"
#include "routing/parameter_panel.h"
#include "shell/menu_engine.h"
#include "shell/menu_tables_view.h"
#include "shell/set_commands.h"
#include "shell/turn_board.h"

namespace shell {

// The commands of these menus are in set_commands.cpp and turn_board.cpp;
// the openers below need no work of their own.

namespace {

// The yes/no settings do not flip when chosen in the Set list; each opener shows a question, and
// the Yes or No handler there takes the answer.
void set_autopan() { open_submenu(pan_at_screen_edge_menu); }
void set_back_up() { open_submenu(auto_back_up_menu); }
void set_color() { open_submenu(color_item_menu); }
void set_error_bell() { open_submenu(error_bell_menu); }
void set_frame() { open_submenu(frame_bar_menu); }
void set_isolation() { routing::open_isolation(); }
void set_via_type() { open_submenu(select_via_type_menu); }
void set_x_on_grid() { open_submenu(cursor_on_grid_menu); }
// Module and Via open their lists directly. Layer goes through color_item_layer instead, as its
// list is opened with the layer count.
void color_item_module() { open_submenu(color_module_menu); }
void color_item_via() { open_submenu(color_via_menu); }

// Shared by the four yes/no lists of this file, so each must keep Yes as item 1 and No as item 2.
// Swapping the texts of one list without its handlers would make Y run the wrong command.
constexpr auto yes_no_keys = item_keys("YN");
// Shared by the four lists built with layer_number_items; a change here reaches the layer colours,
// the number of layers and both active layers.
constexpr auto layer_keys = item_keys(kLayerNumberKeys);

// The padding puts the field at kYesNoFieldAt: "Autopan" is 7 characters and 7 spaces follow, so
// NO starts at 14; "Error Bell" is 10 and takes 4. The blank after NO makes it as wide as YES, so
// either word fits the same three characters. A reworded item must keep this column.
constinit MenuItems set_items{ItemLayout::kList,
                              "Set",
                              "Autopan       NO ",
                              "Back Up       NO ",
                              "Color",
                              "Error Bell    NO ",
                              "Frame X-Y-L",
                              "Grid",
                              "Isolation",
                              "Nbr of Layers",
                              "Turn Board",
                              "Via Type",
                              "Working Layers",
                              "X on Grid     NO "};
constexpr auto set_keys = item_keys("ABCEFGINTVWX");
// The slots follow set_keys after the empty title slot. W is the eleventh letter, so it runs slot
// 11, open_working_layers. An item put in the middle moves the slots after it, so text, key and
// handler must be inserted together.
constexpr Handler set_handlers[] = {nullptr,       set_autopan,    set_back_up,
                                    set_color,     set_error_bell, set_frame,
                                    open_set_grid, set_isolation,  open_set_number_of_layers,
                                    turn_board,    set_via_type,   open_working_layers,
                                    set_x_on_grid};

constinit MenuItems pan_items{ItemLayout::kList, "Pan at screen edge?", "Yes", "No"};
constexpr Handler pan_handlers[] = {nullptr, autopan_yes, autopan_no};

constinit MenuItems auto_back_up_items{ItemLayout::kList, "Auto Back Up?", "Yes", "No"};
constexpr Handler auto_back_up_handlers[] = {nullptr, back_up_yes, back_up_no};

constinit MenuItems backups_items{ItemLayout::kList, "Number of Backups?", "1", "2", "4", "8"};
// The key shows the count, but it picks an item by its place: 8 is the fourth key and so item 4,
// and 4 is item 3. The count is 1, 2, 4 or 8 for items 1 to 4, so an item number must not be taken
// for a count.
constexpr auto backups_keys = item_keys("1248");
// The 5 is the title slot plus four items; another count would need 6 here as well as a new text
// and key.
constexpr auto backups_handlers = every_item<5>(back_up_count_select);

constinit MenuItems color_item_items{ItemLayout::kList, "Item", "Grid",     "Background",
                                     "Module",          "Edge", "Ratsnest", "Text",
                                     "Layer",           "Via"};
// These letters follow the order of the items, not the alphabet: E is fourth because Edge is item
// 4.
constexpr auto color_item_keys = item_keys("GBMERTLV");
// Five items name a colour target themselves and share color_item_select, while Module, Layer and
// Via have handlers of their own. The lists for those three use color_item_select again, so that
// one handler serves four menus and has to tell them apart.
constexpr Handler color_item_handlers[] = {nullptr,           color_item_select, color_item_select,
                                           color_item_module, color_item_select, color_item_select,
                                           color_item_select, color_item_layer,  color_item_via};

constinit MenuItems color_module_items{ItemLayout::kList,  "Module",  "Comp. Side Pads",
                                       "Solder Side Pads", "Outline", "Text"};
constexpr auto color_module_keys = item_keys("CSOT");
constexpr auto color_module_handlers = every_item<5>(color_item_select);

// The size is written out because the texts come from a helper rather than a list: 16 layers plus
// the title make 17. The handler table below must have the same 17 slots.
constinit MenuItems<17> color_layer_items = layer_number_items("Layer");
constexpr auto color_layer_handlers = every_item<17>(color_item_select);

// The capital L in bLind shows its key, since B already belongs to Buried.
constinit MenuItems color_via_items{ItemLayout::kList, "Via", "Through", "Buried", "bLind"};
constexpr auto color_via_keys = item_keys("TBL");
constexpr auto color_via_handlers = every_item<4>(color_item_select);

constinit MenuItems color_items{
    ItemLayout::kList, "Color",     "Black",  "Blue",      "Green",     "Cyan",       "Red",
    "Magenta",         "Brown",     "White",  "Gray",      "Int. Blue", "Int. Green", "Int. Cyan",
    "Int. Red",        "Int. Magt", "Yellow", "Int. White"};
// The hexadecimal digits start at 0 while items start at 1, so a key's value is its item number
// less one: A is 10 and picks item 11, Int. Green. The names stand in the usual order of the 16 PC
// text colours, so sorting them would break the match between digit and colour.
constexpr auto color_keys = item_keys("0123456789ABCDEF");
constexpr auto color_handlers = every_item<17>(color_select);

constinit MenuItems error_bell_items{ItemLayout::kList, "Error Bell", "Yes", "No"};
constexpr Handler error_bell_handlers[] = {nullptr, error_bell_yes, error_bell_no};

// The "Layer" item of the Frame bar opens the Jump list (key J).
constinit MenuItems frame_items{ItemLayout::kBar, "Frame", "Place", "Layer", "Units", "Zoom"};
constexpr auto frame_keys = item_keys("PJUZ");
// Slot 0 is not empty as it is in the lists: this bar gives it the same command as item 1, as the
// top menu line does.
constexpr Handler frame_handlers[] = {frame_place_readout, frame_place_readout, open_jump_menu,
                                      open_units_menu, open_zoom_menu};

// The zeros in the title hold room for the current size in both units: the millimetre digits start
// at character 10 and the inch digits at 22. Rewording the title would move them.
constinit MenuItems grid_size_items{ItemLayout::kList, "Grid Size 000.00 mm / 00.000 \"",
                                    "  5 mils",        " 10 mils",
                                    " 20 mils",        " 25 mils",
                                    " 50 mils",        "100 mils"};
// The digits number the items and are not sizes: 3 picks 20 mils and 5 picks 50 mils.
constexpr auto grid_size_keys = item_keys("123456");
constexpr auto grid_size_handlers = every_item<7>(grid_size_select);

// The three zeros keep room for a number in the title, so this list cannot share its texts with
// the other layer lists, though its keys are the same.
constinit MenuItems<17> number_of_layers_items = layer_number_items("Number of Layers (000)");
constexpr auto number_of_layers_handlers = every_item<17>(number_of_layers_select);

constinit MenuItems via_type_items{ItemLayout::kList, "Select Via Type", "Through       NO ",
                                   "Buried        NO ", "bLind         NO "};
constexpr auto via_type_keys = item_keys("TBL");
// Each via type has its own YES/NO field in the texts and its own handler, in the order T, B, L.
constexpr Handler via_type_handlers[] = {nullptr, via_type_through, via_type_buried,
                                         via_type_blind};

constinit MenuItems<17> first_layer_items = layer_number_items("First Active Layer (000)");
constexpr auto first_layer_handlers = every_item<17>(first_active_layer_select);

constinit MenuItems<17> second_layer_items = layer_number_items("Second Active Layer (000)");
constexpr auto second_layer_handlers = every_item<17>(second_active_layer_select);

constinit MenuItems cursor_on_grid_items{ItemLayout::kList, "Cursor on grid?", "Yes", "No"};
constexpr Handler cursor_on_grid_handlers[] = {nullptr, x_on_grid_yes, x_on_grid_no};

}  // namespace

// The descriptors are visible to other files, while the texts, keys and handlers they are made
// from stay private to this one. With constinit they are ready before any start-up code runs, so
// another file can use them without regard to initialization order.
constinit MenuDescriptor set_menu = make_menu(kListMenu, set_items, set_keys, set_handlers);
constinit MenuDescriptor pan_at_screen_edge_menu =
    make_menu(kListMenu, pan_items, yes_no_keys, pan_handlers);
constinit MenuDescriptor auto_back_up_menu =
    make_menu(kListMenu, auto_back_up_items, yes_no_keys, auto_back_up_handlers);
constinit MenuDescriptor number_of_backups_menu =
    make_menu(kListMenu, backups_items, backups_keys, backups_handlers);
constinit MenuDescriptor color_item_menu =
    make_menu(kListMenu, color_item_items, color_item_keys, color_item_handlers);
constinit MenuDescriptor color_module_menu =
    make_menu(kListMenu, color_module_items, color_module_keys, color_module_handlers);
constinit MenuDescriptor color_layer_menu =
    make_menu(kListMenu, color_layer_items, layer_keys, color_layer_handlers);
constinit MenuDescriptor color_via_menu =
    make_menu(kListMenu, color_via_items, color_via_keys, color_via_handlers);
constinit MenuDescriptor color_menu = make_menu(kListMenu, color_items, color_keys, color_handlers);
constinit MenuDescriptor error_bell_menu =
    make_menu(kListMenu, error_bell_items, yes_no_keys, error_bell_handlers);
constinit MenuDescriptor frame_bar_menu =
    make_menu(kBarMenu, frame_items, frame_keys, frame_handlers);
constinit MenuDescriptor grid_size_menu =
    make_menu(kListMenu, grid_size_items, grid_size_keys, grid_size_handlers);
constinit MenuDescriptor number_of_layers_menu =
    make_menu(kListMenu, number_of_layers_items, layer_keys, number_of_layers_handlers);
constinit MenuDescriptor select_via_type_menu =
    make_menu(kListMenu, via_type_items, via_type_keys, via_type_handlers);
constinit MenuDescriptor first_active_layer_menu =
    make_menu(kListMenu, first_layer_items, layer_keys, first_layer_handlers);
constinit MenuDescriptor second_active_layer_menu =
    make_menu(kListMenu, second_layer_items, layer_keys, second_layer_handlers);
constinit MenuDescriptor cursor_on_grid_menu =
    make_menu(kListMenu, cursor_on_grid_items, yes_no_keys, cursor_on_grid_handlers);

std::span<const MenuTableEntry> set_menu_tables() {
  // The names here need not be the titles on screen: Module, Layer and Via get "colours" added,
  // and titles with digits are listed without them. The descriptors themselves can change, but
  // their addresses are constants, which lets the table be constexpr. A new menu of this file
  // needs its own entry, with the size of its own handler table.
  static constexpr MenuTableEntry tables[] = {
      {"Set", &set_menu, std::size(set_handlers)},
      {"Pan at screen edge?", &pan_at_screen_edge_menu, std::size(pan_handlers)},
      {"Auto Back Up?", &auto_back_up_menu, std::size(auto_back_up_handlers)},
      {"Number of Backups?", &number_of_backups_menu, std::size(backups_handlers)},
      {"Item", &color_item_menu, std::size(color_item_handlers)},
      {"Module colours", &color_module_menu, std::size(color_module_handlers)},
      {"Layer colours", &color_layer_menu, std::size(color_layer_handlers)},
      {"Via colours", &color_via_menu, std::size(color_via_handlers)},
      {"Color", &color_menu, std::size(color_handlers)},
      {"Error Bell", &error_bell_menu, std::size(error_bell_handlers)},
      {"Frame", &frame_bar_menu, std::size(frame_handlers)},
      {"Grid Size", &grid_size_menu, std::size(grid_size_handlers)},
      {"Number of Layers", &number_of_layers_menu, std::size(number_of_layers_handlers)},
      {"Select Via Type", &select_via_type_menu, std::size(via_type_handlers)},
      {"First Active Layer", &first_active_layer_menu, std::size(first_layer_handlers)},
      {"Second Active Layer", &second_active_layer_menu, std::size(second_layer_handlers)},
      {"Cursor on grid?", &cursor_on_grid_menu, std::size(cursor_on_grid_handlers)},
  };
  return tables;
}

}  // namespace shell
