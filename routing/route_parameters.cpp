/*
 * Keeps the route parameters in one shared object that loading, hand changes and connection set-up
 * write to. Loading and hand changes also reach the defaults, while a connection's record alters
 * current values only, so a later call without a record can bring the defaults back.
 */
#include "routing/route_parameters.h"

#include "config/configuration_area.h"

namespace routing {

RouteParameters& route_parameters() {
  static RouteParameters parameters;
  return parameters;
}

void load_route_parameters(const uint8_t* configuration_area) {
  const config::ConfigurationArea area(const_cast<uint8_t*>(configuration_area));
  RouteParameters& p = route_parameters();
  p.current[kTrackWidth] = area.byte(config::kDefaultTrackWidth);
  p.current[kViaSize] = area.byte(config::kDefaultViaSize);
  // Isolations 0, 1 and 2 land in slots 2, 3 and 4, which relies on the enum keeping them
  // consecutive.
  for (int i = 0; i < 3; ++i) p.current[kIsolationLineLine + i] = area.isolation(i);
  for (int i = 0; i < kRouteParameterCount; ++i) p.defaults[i] = p.current[i];
}

void set_route_parameter(RouteParameter which, uint16_t mils) {
  RouteParameters& p = route_parameters();
  p.current[which] = mils;
  if (which == kTrackWidth || which == kViaSize) {
    // If a net record has made the via size 60, setting the track width to 12 turns the defaults
    // into 12 and 60.
    p.defaults[kTrackWidth] = p.current[kTrackWidth];
    p.defaults[kViaSize] = p.current[kViaSize];
  } else {
    p.defaults[which] = mils;
  }
}

void apply_connection_parameters(const uint8_t* record) {
  RouteParameters& p = route_parameters();
  if (record == nullptr) {
    for (int i = 0; i < kRouteParameterCount; ++i) p.current[i] = p.defaults[i];
    return;
  }
  p.current[kTrackWidth] = record[config::net_pattern::kTrackWidth.offset];
  p.current[kViaSize] = record[config::net_pattern::kViaSize.offset];
  p.current[kIsolationLineLine] = record[config::net_pattern::kIsolationLineLine.offset];
  p.current[kIsolationLineVia] = record[config::net_pattern::kIsolationLineVia.offset];
  p.current[kIsolationViaVia] = record[config::net_pattern::kIsolationViaVia.offset];
}

}  // namespace routing
