#pragma once
// The settings of the view and Set commands that other commands read: via
// type, automatic back-ups, the Turn Board state, the tags, the last Find,
// and the grid of the last routing. The cursor's own settings (grid, scale,
// snapping, autopan) live in cursor_view.h, the readout's in readout.h, the
// error bell in bells.h, and the working layers in the configuration area.
#include <cstdint>

namespace shell {

constexpr int kTagCount = 8;  // A..H
constexpr uint16_t kNoFind = 0xFFFF;
constexpr int kFindKeyChars = 8;

// Via types as Set > Via Type stores them (the point kinds of new vias).
enum ViaType : uint8_t { kBuriedViaType = 1, kBlindViaType = 2, kThroughViaType = 3 };

struct Tag {
  int16_t y = 0, x = 0;
};

// The grid of the last routing before any routing was done (mils).
constexpr uint16_t kInitialLastRoutingGrid = 50;

struct ViewSettings {
  uint8_t via_type = kThroughViaType;
  bool back_up_on = false;
  uint16_t back_up_count = 0;  // back-up files minus 1: 0, 1, 3, 7
  uint16_t back_up_index = 0;  // next back-up file number
  bool turned = false;         // Turn Board is in effect
  Tag tags[kTagCount];
  // Where the last successful Find stopped (module-buffer offsets), and the
  // key it used, so that an empty answer continues with it.
  uint16_t last_find_module = kNoFind;
  uint16_t last_find_text = kNoFind;
  // The board's records_reordered count when the last find was made: the
  // offsets above mean nothing once it has changed.
  uint16_t last_find_records = 0;
  char last_find_key[kFindKeyChars] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
  uint8_t last_find_length = 0;
  // The grid in force when the Auto Route menu was last entered, and whether
  // routing may go on: cleared when the grid was made larger than it while
  // the board has tracks.
  uint16_t last_routing_grid = kInitialLastRoutingGrid;
  bool grid_allowed = true;
};
ViewSettings& view_settings();

// Takes the settings of this file that start from the configuration area
// (after the cursor's grid and the number of layers are set): the back-up
// count (0 = no back-ups), the board's layer count code, and the grid of the
// last routing, which starts at 50 whatever grid is configured.
void load_view_settings(const uint8_t* configuration_area);

// Writes "YES" or "NO " at character 14 of the Set items Autopan, Back Up,
// Error Bell and X on Grid and of the three Select Via Type items.
void set_yes_no_texts();

// The first (0) or second (1) working layer, 0-based.
uint8_t working_layer(int which);
void set_working_layer(int which, uint8_t layer);

// Makes `layer` (0-based) the current layer and shows it in the readout;
// the cursor's shape follows the layer.
void set_current_layer(uint8_t layer);

// The number of layers becomes `count` (1..16): the highest layer is
// count - 1, the working layers are clamped to it (a first layer above it
// becomes 0, a second one the highest layer), and the highest layer becomes
// current.
void set_layer_count(uint8_t count);

}  // namespace shell
