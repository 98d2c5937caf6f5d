#pragma once
// The commands on an existing route, acting on the selected segment (the
// segment the Edit or Delete command found at the cursor): Routes Width
// (Segment, Track, Net) and Delete (Segment, Track, Net, Zone).
#include <cstdint>

namespace routing {

// The segment record i..i+1 the next Routes Width or Delete command acts
// on, and the menu that command goes back to.
void select_segment(uint16_t index);
uint16_t selected_segment();

// Routes Width: the current via size for a via, the current track width
// for any other segment.
void routes_width_segment();
void routes_width_track();
void routes_width_net();

// Delete. Segment, Track and Net leave zone fill alone; Zone acts on fill
// only.
void delete_segment();
void delete_track();
void delete_net();
void delete_zone();

// Erases the picture of the segment index..index+1 (exclusive-or): the
// eraser the board's segment deletions are handed.
void erase_segment_picture(uint16_t index);

}  // namespace routing
