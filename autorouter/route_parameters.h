#pragma once
// The route parameters every new track is made with: track width and via
// size, and the three isolations the router keeps (Lin to Lin, Lin to Via,
// Via to Via), each with a current value and the default that the
// per-connection set-up returns to. They start from the routing defaults of
// the configuration area. The manual-routing commands that change them
// (Set Width, Isolation) work on this same record.
#include <cstdint>

namespace autorouter {

enum Isolation : uint8_t { kLineToLine = 0, kLineToVia = 1, kViaToVia = 2 };

struct RouteParameters {
  uint16_t track_width = 15;
  uint16_t via_size = 45;
  uint16_t isolation[3] = {15, 15, 20};
  uint16_t default_track_width = 15;
  uint16_t default_via_size = 45;
  uint16_t default_isolation[3] = {15, 15, 20};
  bool loaded = false;  // taken from the configuration area yet
};

// The program's route parameters; on first use they are taken from the
// configuration area when there is one.
RouteParameters& route_parameters();
// Current values and defaults from the configuration area's routing defaults.
void load_route_parameters(const uint8_t* configuration_area);

}  // namespace autorouter
