#pragma once
// The net pattern records of the configuration: per-net linking rule and
// routing settings, chosen by the net's name.
#include <cstdint>

namespace netlist {

constexpr int kNoNetPatternRecord = -1;

// The first of the 16 records whose pattern matches `net_name` (8
// characters): "?" matches any character, a zero byte after at least one
// character ends the pattern with a match, a pattern that begins with a
// zero byte matches nothing. kNoNetPatternRecord when none matches (or
// there is no configuration area).
int matching_net_pattern_record(const uint8_t* net_name);

// The linking rule of a net: (net kind AND 7) + 1 of its matching record,
// else the Net Pattern setting.
uint8_t net_pattern_for(const uint8_t* net_name);

}  // namespace netlist
