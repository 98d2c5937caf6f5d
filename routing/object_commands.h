#pragma once
// Edit and Delete > Object at the cursor: the kinds of object found there
// lead straight to their command, or to "Select Item" when there are
// several.
#include <cstdint>

namespace routing {

// What lies at the grid-snapped cursor, as Edit and Delete look for it.
struct ObjectsAtCursor {
  uint16_t pad = 0xFFFF;        // pad hit test on the current layer
  uint16_t free_text = 0xFFFF;  // free text hit test
  uint16_t name_text = 0xFFFF;  // module name text hit test (Edit)
  uint16_t segment = 0xFFFF;    // track segment on the current layer
  uint16_t edge = 0xFFFF;       // board edge segment (Delete)
  uint16_t zone = 0xFFFF;       // zone outline segment (Delete)
};

// Edit looks for pads, free texts, track segments other than forbidden- and
// no-via-zone fill, and name texts; Delete for free texts, track segments
// of any kind, edge segments and zone outline segments.
ObjectsAtCursor objects_for_edit();
ObjectsAtCursor objects_for_delete();

// Handlers of the Edit and Delete bars and of their Select Item lists.
void edit_at_cursor();
void delete_at_cursor();
void edit_pad();
void edit_text();
void edit_route();
void edit_name();
void delete_select_text();
void delete_select_route();
void delete_select_edge();
void delete_select_module();
void delete_select_zone();

}  // namespace routing
