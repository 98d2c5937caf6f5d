#pragma once
// Board edges and zone outlines drawn vertex by vertex behind a rubber
// segment (Place > Edge, Place > Zone), the zone settings, Seed, and the
// erasing of edge segments.
//
// Edit modes: 2 while an edge is drawn, 3 while a zone outline is drawn,
// 9 while finished zone outlines are pending (the next Escape in a bar
// discards them). The last record of the edge or zone buffer is the rubber
// end while drawing.
#include <cstdint>

namespace routing {

constexpr uint8_t kEdgeDrawingMode = 2;
constexpr uint8_t kZoneDrawingMode = 3;
constexpr uint8_t kZonesPendingMode = 9;

struct ZoneSettings {
  uint8_t zone_type = 4;            // the point kind the fill writes: 4, 5 or 6
  uint16_t saved_track_width = 50;  // the track width before the zone Begin
  bool width_saved = false;         // a zone Begin replaced the track width
};
ZoneSettings& zone_settings();

// Installs the track and cancel steps of edit modes 2, 3 and 9.
void install_outline_modes();

// Empties the zone buffer, leaves the pending state and redraws the screen
// (nothing is redrawn when the buffer was already empty).
void discard_zone_outlines();

// Stage of the outline being drawn: 1 just begun, 2 with a fixed segment.
uint8_t outline_stage();

// Handlers of the Edge, Zone, Type Zone and Erase menus.
void edge_begin();
void edge_new();
void edge_end();
void zone_begin();
void zone_new();
void zone_end();
void zone_seed();
void zone_type_copper();
void zone_type_forbidden();
void zone_type_no_via();
void edge_erase_segment();
void edge_erase_outline();

// The edge segment Erase acts on (found by Delete > Object).
void select_edge_segment(uint16_t index);

}  // namespace routing
