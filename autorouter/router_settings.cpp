// The router's start-up settings.
#include "autorouter/router_settings.h"

#include "autorouter/router_state.h"
#include "config/configuration_area.h"

namespace autorouter {

// Copies the strategy numbers of both passes from the given configuration area into the shared
// router state, replacing the values held there before.
void load_router_settings(const uint8_t* configuration_area) {
  const config::ConfigurationArea area(const_cast<uint8_t*>(configuration_area));
  RouterState& r = router_state();
  r.first_pass_strategy = area.byte(config::kFirstPassStrategy);
  r.second_pass_strategy = area.byte(config::kSecondPassStrategy);
}

}  // namespace autorouter
