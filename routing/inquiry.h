#pragma once
// Inquire and Highlight at the cursor (Routing bar keys I or R and H, and
// their modal bars), and Show, the ratsnest links of the pad there.
#include <array>
#include <cstdint>
#include <string>

#include "board/point_record.h"

namespace routing {

// One column of an inquiry panel: its label (row -2) and value (row -1) at
// the column, both in the label's colour.
struct PanelField {
  uint8_t column;
  std::string label, value;
  uint8_t colour;
};
using InquiryPanel = std::array<PanelField, 4>;

// The panels' texts: a pad's, and a track segment's or via's (from its two
// records).
InquiryPanel pad_panel(uint16_t pad_reference);
InquiryPanel segment_panel(const board::PointRecord& first, const board::PointRecord& second);

// The pad (on the current layer), else the track segment or via (on any
// layer) under the grid-snapped cursor, shown in its panel on the two
// bottom rows; a segment's width becomes the current track width, a via's
// the current via size, each with its default. Nothing there: the message
// lines are cleared.
void routing_inquire();

// The net of the segment under the cursor is drawn in the highlight colour
// (its layer colour with the intensity bit inverted) and stays so in every
// redraw; on empty space the highlighted net is drawn normally again and
// forgotten. A segment of no net (or of zone fill) changes nothing.
void routing_highlight();

// The ratsnest links of the pad under the cursor.
void routing_show();

}  // namespace routing
