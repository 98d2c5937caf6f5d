/*
 * Carries out the commands of the Set menus: layers, grid, colours, backups, bells, via type and
 * the place of the readout. Openers first bring titles and item counts up to date and then open a
 * list; the select handlers read the chosen item from the menu engine, check its range, store the
 * setting and leave the menu. Some choices lead on to a second list, whose handler then leaves two
 * levels at once. Settings that change the picture also redraw the board or its grid dots.
 */
#include "shell/set_commands.h"

#include <iterator>

#include "board/board_buffers.h"
#include "config/configuration_area.h"
#include "display/board_redraw.h"
#include "display/screen_services.h"
#include "shell/bells.h"
#include "shell/conditions.h"
#include "shell/cursor_view.h"
#include "shell/menu_engine.h"
#include "shell/menu_tables_set.h"
#include "shell/messages.h"
#include "shell/number_fields.h"
#include "shell/readout.h"
#include "shell/view_settings.h"

namespace shell {
namespace {

MessageRecord kLayersRefused{
    -1, 1, 14, 0, "Some Tracks Already on Board. No Change in Number of Layers Allowed ...! $"};

constexpr int kNumberOfLayersAt = 18;
constexpr int kFirstActiveLayerAt = 20;
constexpr int kSecondActiveLayerAt = 21;
constexpr uint8_t kRowPixels = 10, kColumnPixels = 8;
constexpr uint8_t kLowestReadoutRow = 2;

// Colour-table entries of the colour lists' items, by item number.
constexpr int kOpensList = -1;
// Indexed by item number, so slot 0 belongs to the title. Item 2 gives colour-table entry 13,
// while item 3 has no entry of its own.
constexpr int kItemEntries[] = {kOpensList, 0, 13, kOpensList, 6, 1, 8, kOpensList, kOpensList};
constexpr int kModuleEntries[] = {kOpensList, 3, 4, 5, 7};
constexpr int kViaEntries[] = {kOpensList, 10, 12, 11};

// Holds a colour-table entry, not an item number. It is kept here because the choice in the
// "Color" list replaces the engine's chosen item.
int g_colour_entry = 0;  // the item chosen before the "Color" list

uint16_t chosen() { return menu_engine().chosen_item; }

// A layer-number list opened with one item per layer and the 1-based
// layer `shown` in its title.
void open_layer_list(MenuDescriptor& menu, int title_at, uint8_t shown) {
  // Count and title are set before opening, since both belong to what the list shows. The argument
  // counts from 0, so layer 0 appears as 1.
  menu.item_count = cursor_view().layer_count;
  format_small_number(menu.items[0]->text, title_at, uint16_t(shown + 1));
  open_submenu(menu);
}

bool chosen_layer_exists() { return chosen() >= 1 && chosen() <= cursor_view().layer_count; }

void after_yes_no_change() {
  set_yes_no_texts();
  leave_menu();
}

// Dot positions as the grid is drawn: every `d` pixels, one of them on the
// screen centre.
int16_t first_on_spacing(int16_t edge, int16_t centre, int16_t spacing) {
  // The remainder takes the sign of the difference, so a centre before the edge needs one spacing
  // added. With edge 0 and spacing 20, a centre of 325 gives 5, and a centre of -7 gives 13.
  int offset = (centre - edge) % spacing;
  if (offset < 0) offset += spacing;
  return int16_t(edge + offset);
}

// Takes the dots of grid colour `old_colour` off the board area: a dot
// pixel that shows the background with the dot's colour added becomes
// background again; pixels where an item was drawn over the dot stay.
void remove_grid_dots(uint8_t old_colour) {
  if (old_colour == 0) return;
  CursorView& v = cursor_view();
  // Has to give the same spacing the dots were drawn with, so the grid and scale must not change
  // between drawing the dots and removing them.
  const int16_t d = display::grid_dot_spacing(v.grid_hundredths, v.grid, v.scale);
  if (d <= 0) return;
  const uint8_t background = display::colour_table()[display::kBackgroundColourEntry];
  const uint8_t dotted = uint8_t(screen::swap_grays(background) | old_colour);
  screen::select_board_area();
  const screen::ClipRectangle clip = screen::clip_rectangle();
  for (int16_t y = first_on_spacing(clip.y_min, v.centre_y, d); y <= clip.y_max; y += d) {
    for (int16_t x = first_on_spacing(clip.x_min, v.centre_x, d); x <= clip.x_max; x += d) {
      if (screen::read_pixel(x, y) != dotted) continue;
      screen::clear_rectangle(y, x, y, x);
      // The clear alone is enough when the background is colour 0.
      if (background != 0) screen::fill_rectangle(y, x, y, x, background);
    }
  }
}

}  // namespace

void place_readout() {
  const CursorView& v = cursor_view();
  const int row = v.cursor_y / kRowPixels;
  const int column = v.cursor_x / kColumnPixels;
  // The two top text rows are refused without a message, and the readout stays where it was. A
  // cursor at y 57 and x 203 gives row 5 and column 25.
  if (row < kLowestReadoutRow) return;
  ReadoutSettings& r = readout_settings();
  r.row = uint8_t(row);
  r.column = uint8_t(column);
  place_readout_records();
  display::redraw();
}

void set_grid(uint16_t grid) {
  CursorView& v = cursor_view();
  ViewSettings& s = view_settings();
  // Refused only when the grid is coarser than the last routing grid and tracks exist: with a last
  // routing grid of 25, a grid of 50 clears the flag. The new grid is set either way.
  s.grid_allowed = !(grid > s.last_routing_grid && board::board_state().track_count > 0);
  // Kept in 16 bits, so the grid may be at most 655.
  v.grid_hundredths = uint16_t(100 * grid);
  v.grid = grid;
  compute_macro_step();
  update_grid_texts();
}

// Menus are told apart by address. An unknown menu or an item out of range gives the same result
// as an item that opens a list, so callers need a single test.
int colour_entry_of(const void* menu, uint16_t item) {
  if (menu == &color_item_menu && item < std::size(kItemEntries)) return kItemEntries[item];
  if (menu == &color_module_menu && item >= 1 && item < std::size(kModuleEntries))
    return kModuleEntries[item];
  if (menu == &color_via_menu && item >= 1 && item < std::size(kViaEntries))
    return kViaEntries[item];
  if (menu == &color_layer_menu && item >= 1 && item <= 16)
    return display::kLayerColourEntry + item - 1;
  return kOpensList;
}

void set_colour(int entry, uint8_t colour) {
  uint8_t* table = display::colour_table();
  // Saved before it is overwritten, because the old dots can be recognised only by their old
  // colour.
  const uint8_t old = table[entry];
  table[entry] = colour;
  // The configuration area keeps the same entries at the same offsets.
  if (uint8_t* area = config::configuration_area()) area[entry] = colour;
  if (entry == display::kGridColourEntry) {
    // Dots are found by reading pixels back from the screen, so the cursor must be off the board
    // while they are removed and redrawn. The rest of the board is left as it is; any other entry
    // takes a full redraw.
    hide_cursor();
    remove_grid_dots(old);
    display::draw_grid_dots();
    show_cursor();
  } else {
    display::redraw();
  }
}

void open_set_number_of_layers() {
  // The number of layers is fixed as soon as the board has a track; the refusal is printed and no
  // menu opens.
  if (board::board_state().track_count > 0) {
    print_message(kLayersRefused);
    error_beep();
    return;
  }
  format_small_number(number_of_layers_menu.items[0]->text, kNumberOfLayersAt,
                      cursor_view().layer_count);
  open_submenu(number_of_layers_menu);
}

void open_set_grid() {
  update_grid_texts();
  open_submenu(grid_size_menu);
}

// First of three steps: this list sets working layer 0, its handler opens the second list for
// working layer 1, and that one leaves both levels.
void open_working_layers() {
  open_layer_list(first_active_layer_menu, kFirstActiveLayerAt, working_layer(0));
}

void autopan_yes() {
  cursor_view().autopan = true;
  after_yes_no_change();
}

void autopan_no() {
  cursor_view().autopan = false;
  after_yes_no_change();
}

void back_up_yes() {
  ViewSettings& s = view_settings();
  s.back_up_on = true;
  // Switching backups on or off starts the count again from 0. Backups are already on when the
  // list of counts opens, so going back from it without a choice does not undo that.
  s.back_up_index = 0;
  set_yes_no_texts();
  open_submenu(number_of_backups_menu);
}

void back_up_no() {
  ViewSettings& s = view_settings();
  s.back_up_on = false;
  s.back_up_index = 0;
  after_yes_no_change();
}

void back_up_count_select() {
  // Item 0 is the title, and the choices start at 1, hence the step down by one for the array.
  if (chosen() < 1 || chosen() > std::size(kBackUpCounts)) return;
  view_settings().back_up_count = kBackUpCounts[chosen() - 1];
  leave_two_levels();
}

void color_item_select() {
  // Looked up before the "Color" list opens, while the engine still points to the menu the item
  // was chosen from.
  const int entry = colour_entry_of(menu_engine().current, chosen());
  if (entry == kOpensList) return;
  // colour_entry_of accepts all sixteen layers, so layers beyond the board's present number are
  // turned away here.
  if (menu_engine().current == &color_layer_menu && !chosen_layer_exists()) return;
  g_colour_entry = entry;
  open_submenu(color_menu);
}

void color_item_layer() {
  color_layer_menu.item_count = cursor_view().layer_count;
  open_submenu(color_layer_menu);
}

void color_select() {
  if (chosen() < 1 || chosen() > 16) return;
  // The menu is taken off first because set_colour redraws the board or reads its pixels. Item 1
  // stands for colour 0 and item 16 for colour 15.
  hide_menu();
  set_colour(g_colour_entry, uint8_t(chosen() - 1));
  show_menu();
}

void error_bell_yes() {
  bell_settings().error_bell = true;
  after_yes_no_change();
}

void error_bell_no() {
  bell_settings().error_bell = false;
  after_yes_no_change();
}

void frame_place_readout() { place_readout(); }

void grid_size_select() {
  if (chosen() < 1 || chosen() > std::size(kGridChoices)) return;
  set_grid(kGridChoices[chosen() - 1]);
  // set_grid stores the values and updates the texts but draws nothing, so the redraw is done
  // here.
  display::redraw();
  leave_menu();
}

void number_of_layers_select() {
  if (chosen() < 1 || chosen() > 16) return;
  set_layer_count(uint8_t(chosen()));
  leave_menu();
}

static void set_via_type(uint8_t type) {
  view_settings().via_type = type;
  after_yes_no_change();
}

void via_type_through() { set_via_type(kThroughViaType); }
void via_type_buried() { set_via_type(kBuriedViaType); }
void via_type_blind() { set_via_type(kBlindViaType); }

void first_active_layer_select() {
  if (!chosen_layer_exists()) return;
  set_working_layer(0, uint8_t(chosen() - 1));
  // The second list opens on top of the first, with the present working layer 1 in its title.
  open_layer_list(second_active_layer_menu, kSecondActiveLayerAt, working_layer(1));
}

void second_active_layer_select() {
  if (!chosen_layer_exists()) return;
  set_working_layer(1, uint8_t(chosen() - 1));
  leave_two_levels();
}

static void set_x_on_grid(bool on) {
  cursor_view().x_on_grid = on;
  // Computed again after the flag is stored, as set_grid does after a change of grid, so that the
  // step follows the new setting.
  compute_macro_step();
  after_yes_no_change();
}

void x_on_grid_yes() { set_x_on_grid(true); }
void x_on_grid_no() { set_x_on_grid(false); }

}  // namespace shell
