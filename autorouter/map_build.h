#pragma once
// The routing window and the map: choosing the window for the whole board
// or for one connection, rasterising the board into the grid, and putting
// the cell states back after a search.
#include <cstdint>

namespace autorouter {

// The whole-board window: the shape from the board's Y extent in cells,
// both ranges centred on the board's box.
void choose_whole_board_window();
// The window of a box in board units (the zone filler's choice too).
void choose_window_for_box(int32_t y_min, int32_t y_max, int32_t x_min, int32_t x_max);

// Fills the grid for the current window: everything open, then the board
// edge, the pads, the tracks and the copper texts (the zone-building flag
// leaves some out). Shows "Map" meanwhile; clears the rebuild flag.
void build_map();

// Before each search, with both end cells known. With the rebuild flag set
// the whole-board window is chosen and the map rebuilt first; then, as
// always, the window stays when both ends are strictly inside it and is
// otherwise moved to the connection (and the map rebuilt), unless the
// connection is wider in X than the new shape. True when both end cells
// end up strictly inside the window.
bool fit_window(int32_t ys, int32_t xs, int32_t yt, int32_t xt);

// After a search: every visited cell that is not blocked gets state F (or
// every such cell of both planes when the list is empty or full); the list
// is emptied.
void reset_states();

// The checks on entering the Auto Route menu: the memory (taken on first
// need) and the grid allowed byte. False, with its message shown, when the
// menu may not open.
bool enter_router_checks();
// The rest of the entry: the pitch and the grid of the last routing, the
// layer pair from the working layers, the default parameters, the
// whole-board window and the map.
void prepare_router_map();
// Both, as the entry runs them.
bool enter_router_memory();

}  // namespace autorouter
