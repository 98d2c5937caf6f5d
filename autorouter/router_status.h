#pragma once
// The router's texts on the screen: the status word at the top right
// ("Map", "Routing", "Zone"), the strategy status on the bottom rows, and
// its messages.
#include <cstdint>

namespace autorouter {

enum class StatusWord : uint8_t { kBlank, kMap, kRouting, kZone };
void show_status_word(StatusWord word);

// "Strategy " and the strategy name, at the left of the two bottom rows.
void show_strategy_status(const char name[8]);
// The statistics panel refreshed with the loaded strategy's status beside
// it (the panel's refresh clears both rows).
void refresh_router_statistics();

// The messages; each sounds the error beep.
void show_routing_memory_message();  // "Not Enough Memory for Auto Routing! "
void show_zone_memory_message();     // "Not Enough Memory for Zone Building! "
void show_grid_increased_message();  // "Grid Size Was INCREASED While Auto Routing! "
void show_not_strategy_file();       // "Not a Strategy File ... " and a wait for a key

}  // namespace autorouter
