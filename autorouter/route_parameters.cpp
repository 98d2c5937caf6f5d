// The route parameters and their start from the configuration area.
#include "autorouter/route_parameters.h"

#include "config/configuration_area.h"

namespace autorouter {
namespace {

// Holds the one shared record of route parameters, which callers change through the returned
// reference and which is filled from the configuration area on first use.
RouteParameters& storage() {
  static RouteParameters parameters;
  return parameters;
}

}  // namespace

RouteParameters& route_parameters() {
  RouteParameters& p = storage();
  // Without an area the built-in values are returned, and the next call tries again.
  if (!p.loaded && config::configuration_area()) load_route_parameters(config::configuration_area());
  return p;
}

void load_route_parameters(const uint8_t* configuration_area) {
  RouteParameters& p = storage();
  const config::ConfigurationArea area(const_cast<uint8_t*>(configuration_area));
  p.track_width = p.default_track_width = area.byte(config::kDefaultTrackWidth);
  p.via_size = p.default_via_size = area.byte(config::kDefaultViaSize);
  // Current values are overwritten along with the defaults.
  for (int i = 0; i < 3; ++i) p.isolation[i] = p.default_isolation[i] = area.isolation(i);
  p.loaded = true;
}

}  // namespace autorouter
