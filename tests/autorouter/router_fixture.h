#pragma once
// A started editor machine with an empty two-layer board, the router as at
// program start, and helpers that place pads, tracks and links, for the
// auto-router tests.
#include <cstdint>
#include <string>
#include <vector>

#include "autorouter/route_link.h"

namespace test_support {

struct PadSpec {
  int16_t y, x;
  const char* net;              // up to 8 characters; "" for no net
  int16_t vertical = 60, horizontal = 60;
  uint8_t sides = 3;            // 1 component, 2 solder, 3 both
  uint8_t orientation = 0;
  uint8_t type = 1;
};

// Starts the machine, empties the board and the router, sets the grid,
// two layers with working layers 0 and 1, the default route parameters and
// plenty of free memory.
void start_router(uint16_t grid = 25, const std::string& keys = "");

// Appends a module holding these pads; returns the pad references.
std::vector<uint16_t> add_pads(const std::vector<PadSpec>& pads);

// Appends a link record in state 0 with key 0; returns its index.
uint16_t add_link(uint16_t pad_a, uint16_t pad_b);

// Loads a strategy from its text as the loaded strategy number 0.
void use_strategy_text(const std::string& text);
// Loads a shipped strategy file (0..5) from the workspace.
void use_shipped_strategy(uint8_t number);

// The routing grid's byte at a board point's cell, on a layer.
uint8_t cell_at_point(int16_t y, int16_t x, uint8_t layer);

}  // namespace test_support

namespace test_support {
// True when `text` ("$"-ended) stands on the screen at text row `row`,
// column `column`, in `colour`: drawing it again changes nothing, and it
// is not blank.
bool shows(const char* text, int row, int column, uint8_t colour);
}  // namespace test_support
