#pragma once
// The Auto Route commands: entering the menu, the link walks of Pad,
// Module, Net, Block, One and All, Rip-up, Try Again, Layer Pairs and the
// choice of strategy.
#include <cstdint>

namespace autorouter {

// Routing > Auto: the memory and grid checks, the automatic backup, the
// netlist brought up to date (compiled again when the board has changed),
// the priority applied, the first-pass strategy, the layer pair and the
// map; then the menu opens. When a check fails its message stands and the
// menu is not opened.
bool enter_auto_route();

// The handlers of the menus (menu_tables_autoroute.cpp).
void auto_route_pad();
void auto_route_module();
void auto_route_net();
void auto_route_block();
void auto_route_one();
void auto_route_all();
void auto_route_rip_up();
void auto_route_try_again();
void auto_route_layer_pairs();
void strategy_select();

// The work of the commands, for the handlers and the tests. Each routes
// in auto mode and stops at an interruption.
void route_pad_links(uint16_t pad);
void route_module_links(uint16_t module);
void route_net_links(uint16_t pad);
// One: the next link by key; false (with the error beep) when none is left.
bool route_one();
// All with its two passes.
void route_all_passes();
// Block: All in both passes for the links inside the rectangle, then Try
// Again.
void route_block(int16_t y1, int16_t x1, int16_t y2, int16_t x2);
// Rip-up of the track through (y, x) on the current layer; false when
// there is none.
bool rip_up_at(int16_t y, int16_t x);
void try_again();

// The key a link is chosen by: its link key as a signed word, held to
// 0..30,000, so that keys above 30,000 or below 0 (Long priority) are
// taken last rather than never.
int32_t routing_key(uint16_t link_key);

}  // namespace autorouter
