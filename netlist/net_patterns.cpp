/*
 * Picks a net's linking rule from its name: the configuration's pattern records are tried in
 * order, and the setting in the shared NetlistState serves when none matches.
 */
#include "netlist/net_patterns.h"

#include "board/pad_record.h"
#include "config/configuration_area.h"
#include "netlist/netlist_state.h"

namespace netlist {
namespace {

bool pattern_matches(const uint8_t* pattern, const uint8_t* name) {
  if (pattern[0] == 0) return false;
  for (int i = 0; i < board::kNetNameChars; ++i) {
    if (pattern[i] == 0) return true;
    // "D?" followed by a zero byte matches "D1" and "D12" alike, because the zero at index 2 ends
    // the comparison.
    if (pattern[i] != '?' && pattern[i] != name[i]) return false;
  }
  return true;
}

}  // namespace

NetlistState& netlist_state() {
  static NetlistState state;
  return state;
}

void load_netlist_settings(const uint8_t* area) {
  netlist_state().net_pattern = uint8_t(area[config::kNetPattern.offset] + 1);
}

int matching_net_pattern_record(const uint8_t* net_name) {
  uint8_t* area = config::configuration_area();
  if (!area) return kNoNetPatternRecord;
  const config::ConfigurationArea view(area);
  for (int i = 0; i < config::kNetPatternRecordCount; ++i) {
    if (pattern_matches(view.net_pattern_field(i, config::net_pattern::kPattern), net_name))
      return i;
  }
  return kNoNetPatternRecord;
}

uint8_t net_pattern_for(const uint8_t* net_name) {
  const int record = matching_net_pattern_record(net_name);
  if (record == kNoNetPatternRecord) return netlist_state().net_pattern;
  const config::ConfigurationArea view(config::configuration_area());
  // The area cannot be null here, since a record was found in it. A net kind of 6 gives 7,
  // kStarPattern.
  return uint8_t((*view.net_pattern_field(record, config::net_pattern::kNetKind) & 7) + 1);
}

}  // namespace netlist
