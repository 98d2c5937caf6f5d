// The router's start-up settings.
#include "autorouter/router_settings.h"

#include "autorouter/router_state.h"
#include "autorouter/zone_fill.h"
#include "config/configuration_area.h"
#include "routing/outline_drawing.h"

namespace autorouter {
namespace {

// Seed: the zone type of the Zone menu, the cursor as the seed.
void seed_zone(int16_t seed_y, int16_t seed_x) {
  fill_zone(routing::zone_settings().zone_type, seed_y, seed_x);
}

}  // namespace

void load_router_settings(const uint8_t* configuration_area) {
  const config::ConfigurationArea area(const_cast<uint8_t*>(configuration_area));
  RouterState& r = router_state();
  r.first_pass_strategy = area.byte(config::kFirstPassStrategy);
  r.second_pass_strategy = area.byte(config::kSecondPassStrategy);
  routing::set_zone_filler(seed_zone);
}

}  // namespace autorouter
