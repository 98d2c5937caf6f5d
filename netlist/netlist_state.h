#pragma once
// The netlist's settings and the figures of the statistics line.
#include <cstdint>

namespace netlist {

// Net pattern numbers: the linking rule of a net.
enum NetPattern : uint8_t {
  kTreePattern = 1,
  kChainPattern = 2,
  // 3 to 6 give a net no links at all; any other value links as a tree.
  kStarPattern = 7,
};
enum Priority : uint8_t { kDefaultPriority = 0, kShortPriority = 1, kLongPriority = 2 };

// The statistics line's figures. Length is kept in mils, in 32 bits.
struct NetlistStatistics {
  uint16_t pads = 0;
  uint16_t vias = 0;
  uint16_t nets = 0;
  uint16_t nodes = 0;
  uint16_t paths = 0;
  uint16_t links = 0;        // connections already made by copper
  uint16_t routes = 0;       // links still to route
  uint16_t unconnected = 0;  // links the auto-router failed on
  uint32_t length_mils = 0;  // Manhattan lengths of all links
};

struct NetlistState {
  uint8_t net_pattern = kTreePattern;   // Netlist > Net Pattern
  uint8_t priority = kDefaultPriority;  // Netlist > Priority
  bool vectors_on = false;              // force vectors of every module shown
  NetlistStatistics statistics;
};
NetlistState& netlist_state();

// The net pattern from the configuration area (stored as the number - 1).
void load_netlist_settings(const uint8_t* configuration_area);

}  // namespace netlist
