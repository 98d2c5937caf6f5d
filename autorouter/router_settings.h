#pragma once
// The router's settings from the configuration area, taken at start-up:
// the strategy numbers of the two passes (as delivered 0, Normal, and 2,
// Extensive).
#include <cstdint>

namespace autorouter {

void load_router_settings(const uint8_t* configuration_area);

}  // namespace autorouter
