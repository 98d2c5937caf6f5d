/*
 * Holds the one settings record the view and Set commands share, and keeps the layer numbers
 * consistent wherever they are stored. At start-up the record is filled from the configuration
 * area, which needs the cursor's layer count to be set already. A new layer count goes to the
 * cursor view, the board state and the configuration area, then limits the working layers and
 * finally selects the top layer.
 */
#include "shell/view_settings.h"

#include <cstring>

#include "board/board_buffers.h"
#include "config/configuration_area.h"
#include "shell/bells.h"
#include "shell/cursor_view.h"
#include "shell/menu_tables_set.h"
#include "shell/readout.h"

namespace shell {
namespace {

// Set menu items that carry a YES/NO field.
constexpr uint16_t kAutopanItem = 1;
constexpr uint16_t kBackUpItem = 2;
constexpr uint16_t kErrorBellItem = 4;
constexpr uint16_t kXOnGridItem = 12;

// Overwrites three characters in place and adds no terminator; the space in "NO " wipes out the S
// of an earlier "YES".
void write_yes_no(MenuDescriptor& menu, uint16_t item, bool on) {
  std::memcpy(menu.items[item]->text + kYesNoFieldAt, on ? "YES" : "NO ", 3);
}

// Working layers before the configuration is there (tests without one).
uint8_t g_working_layers[2] = {0, 1};

uint8_t* working_layers() {
  uint8_t* area = config::configuration_area();
  return area != nullptr ? area + config::kWorkingLayers.offset : g_working_layers;
}

}  // namespace

ViewSettings& view_settings() {
  static ViewSettings settings;
  return settings;
}

void load_view_settings(const uint8_t* area) {
  ViewSettings& s = view_settings();
  const uint8_t backups = area[config::kBackupCount.offset];
  s.back_up_on = backups != 0;
  // A stored 4 means four files and gives a count of 3.
  s.back_up_count = backups != 0 ? uint16_t(backups - 1) : 0;
  s.back_up_index = 0;
  s.last_routing_grid = kInitialLastRoutingGrid;
  s.grid_allowed = true;
  board::board_state().layer_count_code = uint8_t(cursor_view().layer_count - 1);
}

void set_yes_no_texts() {
  const CursorView& v = cursor_view();
  const ViewSettings& s = view_settings();
  write_yes_no(set_menu, kAutopanItem, v.autopan);
  write_yes_no(set_menu, kBackUpItem, s.back_up_on);
  write_yes_no(set_menu, kErrorBellItem, bell_settings().error_bell);
  write_yes_no(set_menu, kXOnGridItem, v.x_on_grid);
  write_yes_no(select_via_type_menu, 1, s.via_type == kThroughViaType);
  write_yes_no(select_via_type_menu, 2, s.via_type == kBuriedViaType);
  write_yes_no(select_via_type_menu, 3, s.via_type == kBlindViaType);
}

uint8_t working_layer(int which) { return working_layers()[which & 1]; }

void set_working_layer(int which, uint8_t layer) { working_layers()[which & 1] = layer; }

void set_current_layer(uint8_t layer) {
  CursorView& v = cursor_view();
  // The cursor's shape follows the layer, so it is taken off before the layer changes, and a
  // cursor that was hidden stays hidden.
  const bool shown = v.cursor_shown;
  hide_cursor();
  v.current_layer = layer;
  board::board_state().current_layer = layer;
  show_layer_readout();
  if (shown) show_cursor();
}

void set_layer_count(uint8_t count) {
  const uint8_t top = uint8_t(count - 1);
  cursor_view().layer_count = count;
  board::board_state().layer_count_code = top;
  if (uint8_t* area = config::configuration_area()) area[config::kLayerCount.offset] = top;
  // With layers 3 and 5 and a new count of 2, top is 1 and the pair becomes 0 and 1.
  if (working_layer(0) > top) set_working_layer(0, 0);
  if (working_layer(1) > top) set_working_layer(1, top);
  set_current_layer(top);
}

}  // namespace shell
