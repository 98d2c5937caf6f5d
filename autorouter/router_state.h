#pragma once
// The auto-router's state between commands: the parameters of the
// connection in force with their clearance sums, the rebuild flag, the work
// memory, the zone-building switches of the map build, the passes and the
// block restriction. The routing statistics are the netlist's.
#include <cstdint>

#include "autorouter/clearances.h"

namespace autorouter {

constexpr uint16_t kNoPad = 0xFFFF;

// Per-connection parameters (set up for every link).
struct ConnectionParameters {
  uint16_t track_width = 15;
  uint16_t via_size = 45;
  uint16_t isolation[3] = {15, 15, 20};
  uint8_t pair[2] = {0, 1};
  uint8_t strategy = 0;
  uint8_t target_mode = 2;
};

struct RouterState {
  ConnectionParameters connection;
  ClearanceSums sums = clearance_sums(15, 45, connection.isolation);
  bool rebuild = true;  // the map no longer matches the parameters

  // The 128 KB work block, taken once on first need and kept.
  bool memory_taken = false;
  uint16_t memory_segment = 0;

  // Zone building: the map build leaves out what the zone type says.
  bool zone_building = false;
  uint8_t zone_type = 4;
  uint16_t zone_net_pad = kNoPad;

  // Passes and strategies.
  uint8_t first_pass_strategy = 0;
  uint8_t second_pass_strategy = 0;
  bool second_pass = false;
  bool manual_routing_active = false;  // strategies are not loaded then

  // The auto-route commands.
  bool auto_mode = false;
  bool aborted = false;  // a key or a button stopped the last search
  bool block_restriction = false;
  int16_t block_y1 = 0, block_x1 = 0, block_y2 = 0, block_x2 = 0;
};
RouterState& router_state();
// The router as at program start (tests build a fresh one).
void make_fresh_router_state();

}  // namespace autorouter
