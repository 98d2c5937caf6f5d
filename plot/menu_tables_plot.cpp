// The Plot menus.
#include "plot/menu_tables_plot.h"

#include <iterator>

#include "plot/plot_commands.h"
#include "shell/menu_engine.h"
#include "shell/menu_tables_view.h"

namespace plot {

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

// The handler tables hold functions without arguments, so each sub-menu gets a small function that
// names its descriptor. The descriptors are defined further down; their extern declarations in the
// header let these functions refer to them first.
void plot_scale() { open_submenu(plot_scale_menu); }
void plot_window() { open_submenu(plot_window_menu); }
void plot_item() { open_submenu(item_to_plot_menu); }
void plot_destination() { open_submenu(destination_menu); }
void plot_window_place_bar() { open_submenu(plot_place_bar_menu); }
void plot_window_size() { open_submenu(paper_size_menu); }
// The layer list has its own opener instead of open_submenu because layer_items names all 16
// layers, while the list is opened with the layer count.
void item_layer() { open_plot_layer_list(); }
void item_silk_screen() { open_submenu(silk_screen_menu); }
void item_solder_mask() { open_submenu(solder_mask_menu); }
void item_drill_template() { open_submenu(drill_template_menu); }
void drill_type() { open_submenu(drill_type_menu); }
// Has its own opener for the same reason, but counts pairs: four layers give the three pairs 1/2,
// 2/3 and 3/4, one less than the layer count.
void drill_layers() { open_drill_layers_list(); }
void serial_channel() { open_submenu(serial_channel_menu); }
void serial_baud_rate() { open_submenu(baud_rate_menu); }
void serial_parity() { open_submenu(parity_menu); }
void serial_word_length() { open_submenu(word_length_menu); }
void serial_stop_bits() { open_submenu(stop_bits_menu); }
// This function and the next are reached through the hidden entries 4 and 5 of
// destination_handlers, not through a visible line of a menu.
void port_settings_serial() { open_submenu(serial_menu); }
void port_settings_parallel() { open_submenu(parallel_menu); }

// In a list the first string is the title and the choices count from 1. Strings, keys and handlers
// are tied by position alone: Window is string 2, the second key W and plot_handlers[2]. A choice
// that is added or moved has to change in all three tables.
constinit MenuItems plot_items{ItemLayout::kList, "Plot",         "Scale",
                               "Window",          "Item to Plot", "Destination"};
constexpr auto plot_keys = item_keys("SWID");
// Entry 0 belongs to the title and has nothing to run, so it is null and the index of a handler
// equals its item number.
constexpr Handler plot_handlers[] = {nullptr, plot_scale, plot_window, plot_item, plot_destination};

constinit MenuItems scale_items{ItemLayout::kList, "Scale", "1", "2", "4", "8", "16"};
// Each key is the scale itself except for 16, which takes its last digit because 1 already selects
// scale 1.
constexpr auto scale_keys = item_keys("12486");
// The count is one more than the number of choices, for the title entry: five scales need 6. It
// has to follow scale_items when a scale is added.
constexpr auto scale_handlers = every_item<6>(plot_scale_select);

constinit MenuItems window_items{
    ItemLayout::kList, "Window", "Place", "Rotate", "Size", "Find", "Jump", "Units", "Zoom"};
constexpr auto window_keys = item_keys("PRSFJUZ");
// The last four choices go straight to the shell's own openers, so only Place, Rotate and Size
// lead to functions of the plot code.
constexpr Handler window_handlers[] = {nullptr,
                                       plot_window_place_bar,
                                       plot_window_rotate,
                                       plot_window_size,
                                       shell::open_find_bar,
                                       shell::open_jump_menu,
                                       shell::open_units_menu,
                                       shell::open_zoom_menu};

// The first "Place" is the title of the bar, the second its first choice, which has the key P.
constinit MenuItems place_items{ItemLayout::kBar, "Place", "Place", "Find",
                                "Jump",           "Units", "Zoom"};
constexpr auto place_keys = item_keys("PFJUZ");
// Unlike in the lists, entry 0 is not null: item 0 runs plot_window_place just as item 1 does.
constexpr Handler place_handlers[] = {plot_window_place,      plot_window_place,
                                      shell::open_find_bar,   shell::open_jump_menu,
                                      shell::open_units_menu, shell::open_zoom_menu};

// The single-letter sizes carry a leading blank so that every size label is two characters wide.
constinit MenuItems size_items{
    ItemLayout::kList, "Size", " A", " B", " C", " D", " E", "A3", "A2", "A1", "A0"};
// A to E are taken by the single-letter sizes, so the others go by their digit: A picks the first
// size and 3 picks A3, the sixth. The digits fall because the list runs from A3 down to A0.
constexpr auto size_keys = item_keys("ABCDE3210");
constexpr auto size_handlers = every_item<10>(paper_size_select);

// The capital in "sOlder Mask" shows its key: S already belongs to Silk Screen, so this choice
// answers to O.
constinit MenuItems item_items{ItemLayout::kList, "Item to Plot", "Layer",
                               "Silk Screen",     "sOlder Mask",  "Drill Template"};
// The plain name item_keys is the builder function, which the tables below still call, so this
// table needs a different name.
constexpr auto item_keys_table = item_keys("LSOD");
constexpr Handler item_handlers[] = {nullptr, item_layer, item_silk_screen, item_solder_mask,
                                     item_drill_template};

constinit MenuItems layer_items{ItemLayout::kList, "Layer",    "Layer  1", "Layer  2", "Layer  3",
                                "Layer  4",        "Layer  5", "Layer  6", "Layer  7", "Layer  8",
                                "Layer  9",        "Layer 10", "Layer 11", "Layer 12", "Layer 13",
                                "Layer 14",        "Layer 15", "Layer 16"};
// Digits cover layers 1 to 9 and letters carry on from there: A is layer 10 and G is layer 16.
// Item number and layer number are the same.
constexpr auto layer_keys = item_keys("123456789ABCDEFG");
constexpr auto layer_handlers = every_item<17>(plot_layer_select);

constinit MenuItems board_items{ItemLayout::kList, "Board", "Pads", "Tracks", "All"};
constexpr auto board_keys = item_keys("PTA");
constexpr auto board_handlers = every_item<4>(plot_board_select);

constinit MenuItems mode_items{ItemLayout::kList, "Mode", "Filled", "Sketch"};
constexpr auto mode_keys = item_keys("FS");
// Both choices share one handler, so the function called does not by itself tell Filled from
// Sketch.
constexpr Handler mode_handlers[] = {nullptr, plot_mode_select, plot_mode_select};

constinit MenuItems silk_items{ItemLayout::kList, "Silk Screen", "Component Side", "Solder Side"};
constexpr auto silk_keys = item_keys("CS");
// Each side has a handler of its own here, whereas the two sides of the solder mask share one.
constexpr Handler silk_handlers[] = {nullptr, silk_side_component, silk_side_solder};

// This list and the next differ only in their title. They use one key table and one handler table,
// so their choices must stay the same and in the same order.
constinit MenuItems silk_component_items{
    ItemLayout::kList, "Component Side", "Pad", "Outline", "Text", "Outline+Text", "All"};
constinit MenuItems silk_solder_items{ItemLayout::kList, "Solder Side", "Pad", "Outline", "Text",
                                      "Outline+Text",    "All"};
// Outline+Text answers to the plus sign, as O and T belong to the single choices.
constexpr auto silk_content_keys = item_keys("POT+A");
constexpr auto silk_content_handlers = every_item<6>(silk_content_select);

constinit MenuItems solder_mask_items{ItemLayout::kList, "Solder Mask", "Guard", "Component Side",
                                      "Solder    Side"};
constexpr auto solder_mask_keys = item_keys("GCS");
// Guard is item 1, so the component side is item 2 and the solder side item 3 when they reach the
// shared handler.
constexpr Handler solder_mask_handlers[] = {nullptr, solder_mask_guard, solder_mask_side,
                                            solder_mask_side};

constinit MenuItems drill_items{ItemLayout::kList, "Drill Template", "Type",
                                "Layers",          "Pads Diameter",  "Via Diameter"};
constexpr auto drill_keys = item_keys("TLPV");
// Type and Layers open further lists, while the two diameters call plot commands directly.
constexpr Handler drill_handlers[] = {nullptr, drill_type, drill_layers, drill_pads_diameter,
                                      drill_via_diameter};

constinit MenuItems drill_type_items{ItemLayout::kList, "Type", "Circle", "Target", "Both"};
constexpr auto drill_type_keys = item_keys("CTB");
constexpr auto drill_type_handlers = every_item<4>(drill_type_select);

constinit MenuItems drill_layers_items{
    ItemLayout::kList, "Layers",       "Layers  1/ 2", "Layers  2/ 3", "Layers  3/ 4",
    "Layers  4/ 5",    "Layers  5/ 6", "Layers  6/ 7", "Layers  7/ 8", "Layers  8/ 9",
    "Layers  9/10",    "Layers 10/11", "Layers 11/12", "Layers 12/13", "Layers 13/14",
    "Layers 14/15",    "Layers 15/16"};
// The key names the lower layer of the pair, with letters after 9: 1 is layers 1/2, A is 10/11 and
// F is 15/16.
constexpr auto drill_layers_keys = item_keys("123456789ABCDEF");
constexpr auto drill_layers_handlers = every_item<16>(drill_layers_select);

constinit MenuItems pen_items{ItemLayout::kList, "Pen",   "Auto Sel", "Pen 1", "Pen 2", "Pen 3",
                              "Pen 4",           "Pen 5", "Pen 6",    "Pen 7", "Pen 8"};
// Auto Sel comes first, so item numbers run one ahead of pen numbers: key 3 is Pen 3 but item 4.
constexpr auto pen_keys = item_keys("A12345678");
constexpr auto pen_handlers = every_item<10>(pen_select);

constinit MenuItems destination_items{ItemLayout::kList, "Destination", "Serial", "Parallel",
                                      "Disk"};
// Hidden items 4 and 5 (keys C and L) open the serial and parallel port
// settings, since choosing Serial or Parallel plots at once.
constexpr auto destination_keys = item_keys("SPD", {{'C', 4}, {'L', 5}});
// Six entries serve a title and three visible choices. Indexes 4 and 5 must match the numbers
// given to C and L above; a fourth visible choice would take number 4 and push both hidden ones
// up.
constexpr Handler destination_handlers[] = {
    nullptr,          destination_serial,   destination_parallel,
    destination_disk, port_settings_serial, port_settings_parallel};

constinit MenuItems serial_items{ItemLayout::kList, "Serial",      "Channel",  "Baud Rate",
                                 "Parity",          "Word Length", "Stop Bits"};
constexpr auto serial_keys = item_keys("CBPWS");
constexpr Handler serial_handlers[] = {nullptr,       serial_channel,     serial_baud_rate,
                                       serial_parity, serial_word_length, serial_stop_bits};

constinit MenuItems channel_items{ItemLayout::kList, "Channel", "Com1:", "Com2:", "Com3:", "Com4:"};
// The parallel menu uses this table too, so a change of keys here affects both port lists.
constexpr auto channel_keys = item_keys("1234");
constexpr auto channel_handlers = every_item<5>(serial_channel_select);

constinit MenuItems baud_items{
    ItemLayout::kList, "Baud Rate", " 110", " 150", " 300", " 600", "1200", "2400", "4800", "9600"};
// The keys are positions in the list, not digits of the rate: 1 is 110 baud and 8 is 9600. First
// digits would clash, as 110, 150 and 1200 all begin with 1.
constexpr auto baud_keys = item_keys("12345678");
constexpr auto baud_handlers = every_item<9>(baud_rate_select);

// "Odd " is padded to the width of the other two labels.
constinit MenuItems parity_items{ItemLayout::kList, "Parity", "None", "Odd ", "Even"};
constexpr auto parity_keys = item_keys("NOE");
constexpr auto parity_handlers = every_item<4>(parity_select);

constinit MenuItems word_length_items{ItemLayout::kList, "Word Length", "7 Bits", "8 Bits"};
// Here the key is the value and not the position: 7 selects item 1 and 8 selects item 2.
constexpr auto word_length_keys = item_keys("78");
constexpr Handler word_length_handlers[] = {nullptr, word_length_select, word_length_select};

constinit MenuItems stop_bits_items{ItemLayout::kList, "Stop Bits", "1 Bit ", "2 Bits"};
constexpr auto stop_bits_keys = item_keys("12");
constexpr Handler stop_bits_handlers[] = {nullptr, stop_bits_select, stop_bits_select};

constinit MenuItems parallel_items{
    ItemLayout::kList, "Parallel", "Lpt1:", "Lpt2:", "Lpt3:", "Lpt4:"};
constexpr auto parallel_handlers = every_item<5>(parallel_channel_select);

}  // namespace

// constinit has each descriptor built at compile time, so it is complete before any start-up code
// runs, yet unlike constexpr it leaves the object writable.
constinit shell::MenuDescriptor plot_menu =
    make_menu(kListMenu, plot_items, plot_keys, plot_handlers);
constinit shell::MenuDescriptor plot_scale_menu =
    make_menu(kListMenu, scale_items, scale_keys, scale_handlers);
constinit shell::MenuDescriptor plot_window_menu =
    make_menu(kListMenu, window_items, window_keys, window_handlers);
// The one bar among these menus: kBarMenu goes with the kBar layout of place_items, as kListMenu
// goes with kList elsewhere.
constinit shell::MenuDescriptor plot_place_bar_menu =
    make_menu(kBarMenu, place_items, place_keys, place_handlers);
constinit shell::MenuDescriptor paper_size_menu =
    make_menu(kListMenu, size_items, size_keys, size_handlers);
constinit shell::MenuDescriptor item_to_plot_menu =
    make_menu(kListMenu, item_items, item_keys_table, item_handlers);
constinit shell::MenuDescriptor plot_layer_menu =
    make_menu(kListMenu, layer_items, layer_keys, layer_handlers);
constinit shell::MenuDescriptor plot_board_menu =
    make_menu(kListMenu, board_items, board_keys, board_handlers);
constinit shell::MenuDescriptor plot_mode_menu =
    make_menu(kListMenu, mode_items, mode_keys, mode_handlers);
constinit shell::MenuDescriptor silk_screen_menu =
    make_menu(kListMenu, silk_items, silk_keys, silk_handlers);
constinit shell::MenuDescriptor silk_component_side_menu =
    make_menu(kListMenu, silk_component_items, silk_content_keys, silk_content_handlers);
constinit shell::MenuDescriptor silk_solder_side_menu =
    make_menu(kListMenu, silk_solder_items, silk_content_keys, silk_content_handlers);
constinit shell::MenuDescriptor solder_mask_menu =
    make_menu(kListMenu, solder_mask_items, solder_mask_keys, solder_mask_handlers);
constinit shell::MenuDescriptor drill_template_menu =
    make_menu(kListMenu, drill_items, drill_keys, drill_handlers);
constinit shell::MenuDescriptor drill_type_menu =
    make_menu(kListMenu, drill_type_items, drill_type_keys, drill_type_handlers);
constinit shell::MenuDescriptor drill_layers_menu =
    make_menu(kListMenu, drill_layers_items, drill_layers_keys, drill_layers_handlers);
constinit shell::MenuDescriptor pen_menu = make_menu(kListMenu, pen_items, pen_keys, pen_handlers);
constinit shell::MenuDescriptor destination_menu =
    make_menu(kListMenu, destination_items, destination_keys, destination_handlers);
constinit shell::MenuDescriptor serial_menu =
    make_menu(kListMenu, serial_items, serial_keys, serial_handlers);
constinit shell::MenuDescriptor serial_channel_menu =
    make_menu(kListMenu, channel_items, channel_keys, channel_handlers);
constinit shell::MenuDescriptor baud_rate_menu =
    make_menu(kListMenu, baud_items, baud_keys, baud_handlers);
constinit shell::MenuDescriptor parity_menu =
    make_menu(kListMenu, parity_items, parity_keys, parity_handlers);
constinit shell::MenuDescriptor word_length_menu =
    make_menu(kListMenu, word_length_items, word_length_keys, word_length_handlers);
constinit shell::MenuDescriptor stop_bits_menu =
    make_menu(kListMenu, stop_bits_items, stop_bits_keys, stop_bits_handlers);
// Borrows the keys 1 to 4 of the serial channels but keeps its own handlers, so the same key sets
// a different port in each menu.
constinit shell::MenuDescriptor parallel_menu =
    make_menu(kListMenu, parallel_items, channel_keys, parallel_handlers);

// Pairs every menu defined above with a name and the length of its handler table. That length
// includes entry 0 and hidden entries, so Destination gives 6 although it shows three choices. Add
// a line here when a menu is added.
std::span<const shell::MenuTableEntry> plot_menu_tables() {
  static constexpr shell::MenuTableEntry tables[] = {
      {"Plot", &plot_menu, std::size(plot_handlers)},
      {"Scale", &plot_scale_menu, std::size(scale_handlers)},
      {"Window", &plot_window_menu, std::size(window_handlers)},
      {"Place bar", &plot_place_bar_menu, std::size(place_handlers)},
      {"Size", &paper_size_menu, std::size(size_handlers)},
      {"Item to Plot", &item_to_plot_menu, std::size(item_handlers)},
      {"Layer", &plot_layer_menu, std::size(layer_handlers)},
      {"Board", &plot_board_menu, std::size(board_handlers)},
      {"Mode", &plot_mode_menu, std::size(mode_handlers)},
      {"Silk Screen", &silk_screen_menu, std::size(silk_handlers)},
      {"Component Side", &silk_component_side_menu, std::size(silk_content_handlers)},
      {"Solder Side", &silk_solder_side_menu, std::size(silk_content_handlers)},
      {"Solder Mask", &solder_mask_menu, std::size(solder_mask_handlers)},
      {"Drill Template", &drill_template_menu, std::size(drill_handlers)},
      {"Type", &drill_type_menu, std::size(drill_type_handlers)},
      {"Layers", &drill_layers_menu, std::size(drill_layers_handlers)},
      {"Pen", &pen_menu, std::size(pen_handlers)},
      {"Destination", &destination_menu, std::size(destination_handlers)},
      {"Serial", &serial_menu, std::size(serial_handlers)},
      {"Channel", &serial_channel_menu, std::size(channel_handlers)},
      {"Baud Rate", &baud_rate_menu, std::size(baud_handlers)},
      {"Parity", &parity_menu, std::size(parity_handlers)},
      {"Word Length", &word_length_menu, std::size(word_length_handlers)},
      {"Stop Bits", &stop_bits_menu, std::size(stop_bits_handlers)},
      {"Parallel", &parallel_menu, std::size(parallel_handlers)},
  };
  // The span only points at the array, which is static so that it outlives the call.
  return tables;
}

}  // namespace plot
