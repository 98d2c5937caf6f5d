#pragma once
// The block windows: rectangles of the board drawn with the cursor for the
// block commands and for Auto Route > Block, and what lies inside them.
// Windows are drawn and erased by exclusive-or of their four sides, so
// drawing a window twice removes it.
#include <cstdint>

namespace editing {

struct BlockWindow {
  int16_t y1 = 0, x1 = 0, y2 = 0, x2 = 0;
  uint8_t colour = 0;

  // All four words 0.
  bool empty() const { return y1 == 0 && x1 == 0 && y2 == 0 && x2 == 0; }
  void clear() { y1 = x1 = y2 = x2 = 0; }
  // Orders the corners so that y1 <= y2 and x1 <= x2. Coordinates are
  // signed mils and compared as such: a window across 0 is the rectangle
  // it was drawn as, not its complement.
  void normalise();
  // (y1 <= y <= y2 and x1 <= x <= x2), edges included, signed.
  bool contains(int16_t y, int16_t x) const;
  void shift(int16_t dy, int16_t dx);
};

constexpr uint8_t kSourceWindowColour = 0x0B;       // light cyan
constexpr uint8_t kDestinationWindowColour = 0x0F;  // white
constexpr uint8_t kSavedWindowColour = 0x0E;        // yellow
constexpr uint8_t kRouteWindowColour = 0x0F;

enum class BlockOperation : uint8_t { kNone, kMove, kCopy, kSave, kGet, kDelete, kRouteBlock };
enum class BlockClass : uint8_t { kModules = 1, kTracks, kTexts, kZone, kAll };

struct BlockState {
  BlockWindow source{0, 0, 0, 0, kSourceWindowColour};
  BlockWindow destination{0, 0, 0, 0, kDestinationWindowColour};
  BlockWindow saved{0, 0, 0, 0, kSavedWindowColour};
  BlockWindow route{0, 0, 0, 0, kRouteWindowColour};
  int16_t saved_reference_y = 0, saved_reference_x = 0;  // the cursor at Save
  int16_t drag_reference_y = 0, drag_reference_x = 0;    // the cursor while dragging
  BlockOperation operation = BlockOperation::kNone;
  BlockClass item_class = BlockClass::kAll;
  bool rubber_band = false;  // the window's second corner follows the cursor
};
BlockState& block_state();

// The four sides of the window in its colour, exclusive-or.
void draw_block_window(const BlockWindow& window);

// What a window selects, by class.
// Modules: both corners of the bounding box inside.
bool module_inside(const BlockWindow& window, uint16_t module);
// Tracks (point kinds below 4) or zone fill (kinds 4 to 6): a run with a
// point inside. `first` is the first record of a run; the run's last record
// is returned in `last`.
bool run_inside(const BlockWindow& window, uint16_t first, uint16_t* last);
// The run of the track buffer that starts at `first` is zone fill.
bool fill_run(uint16_t first);
// Free texts: the centre inside.
bool text_inside(const BlockWindow& window, uint16_t text);

}  // namespace editing
