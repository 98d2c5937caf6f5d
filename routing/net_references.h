#pragma once
// Reference words read as nets. A track's reference word names its net by
// the offset of a pad record of that net; a fill record's word is the
// zone's identifier, and any word that is not the offset of a real pad
// record means "no net".
#include <cstdint>

#include "board/point_record.h"

namespace routing {

constexpr uint16_t kAllLayersMask = 0xFFFF;

// The net reference of a track record: its reference word, or 0 for zone
// fill (point kinds 4 to 6), whose word is a zone identifier.
uint16_t net_reference(const board::PointRecord& record);

// The net name (8 characters) of the pad a reference word names, or
// nullptr when the word names no pad record.
const uint8_t* reference_net_name(uint16_t reference);

// True when the net name is blank by the board's one rule
// (board::is_blank_net_name), or when there is no name (nullptr).
bool blank_net_name(const uint8_t* name);

// Whether two net references lie on one net: equal non-zero words always
// do; otherwise both must name pads with equal net names, and two blank
// names count only with `blank_names_match`.
bool same_net(uint16_t a, uint16_t b, bool blank_names_match);

// The layers of a layer code, as a mask of one bit.
constexpr uint16_t layer_bit(uint8_t layer_code) { return uint16_t(1u << (layer_code & 0x0F)); }

}  // namespace routing
