#pragma once
// The route parameters: the track width and via size every new track is
// made with, and the three isolations the auto-router keeps. Each has a
// current value and a default; the auto-router's per-connection set-up
// returns to the defaults when no net pattern record applies.
#include <cstdint>

namespace routing {

enum RouteParameter : uint8_t {
  kTrackWidth = 0,
  kViaSize = 1,
  kIsolationLineLine = 2,
  kIsolationLineVia = 3,
  kIsolationViaVia = 4,
};
constexpr int kRouteParameterCount = 5;
constexpr uint16_t kMaxWidthMils = 255;       // widths live in one byte of a record
constexpr uint16_t kMaxIsolationMils = 2000;  // the value adjuster's limit

struct RouteParameters {
  uint16_t current[kRouteParameterCount] = {15, 45, 15, 15, 20};
  uint16_t defaults[kRouteParameterCount] = {15, 45, 15, 15, 20};
};
RouteParameters& route_parameters();

inline uint16_t current_track_width() { return route_parameters().current[kTrackWidth]; }
inline uint16_t current_via_size() { return route_parameters().current[kViaSize]; }

// Takes the five values from the configuration area (track width, via size,
// the three isolations) as both current values and defaults.
void load_route_parameters(const uint8_t* configuration_area);

// A parameter set by hand: its current value and its default. For the two
// widths both defaults become both current widths.
void set_route_parameter(RouteParameter which, uint16_t mils);

// The set-up for one connection: the values of a net pattern record
// (track width, via size, three isolations) become current, the defaults
// stay. With no record, the defaults become current.
void apply_connection_parameters(const uint8_t* net_pattern_record);

}  // namespace routing
