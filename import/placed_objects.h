#pragma once
// What a reader of a declared format (RS-274X, Excellon) found, in mils
// with board axes (Y downwards), kept until the whole file is read: only
// then is it known whether the objects fall inside the board frame, and
// which one offset moves them there.
#include <cstdint>
#include <vector>

#include "import/import_sink.h"

namespace file_import {

struct PlacedObject {
  int32_t y, x;                   // mils, board axes
  uint16_t vertical, horizontal;  // pad sizes; a track point's width in `vertical`
  uint8_t is_pad;
  uint8_t type_or_join;  // pad type, or the join flag of a track point
  uint8_t drill;
  uint8_t sides;          // 0: the current layer's side
  uint8_t region_stroke;  // a region outline point: its width is decided at the end
};

// Objects beyond this many are not kept (they are reported as dropped).
constexpr uint32_t kPlacedObjectLimit = 1u << 18;

struct PlacedObjects {
  std::vector<PlacedObject> objects;
  bool overflow = false;
  // The width of region outlines: the smallest aperture the file used.
  uint16_t region_width = 0;

  void add(const PlacedObject& o) {
    if (objects.size() >= kPlacedObjectLimit) {
      overflow = true;
      return;
    }
    objects.push_back(o);
  }
};

// An offset that moves an import into the board frame, once found kept for
// the imports that follow, until the board is loaded or cleared.
struct FrameOffset {
  bool moved = false;  // this import was moved
  int32_t y = 0, x = 0;
};

// Hands the objects to the sink. When they do not all lie inside the board
// frame (0 to 32,000) and the board keeps no offset yet, finds one that puts
// them inside and keeps it on the board; a kept offset applies to every
// import that follows. Sizes are held at what the records hold (widths 1 to
// 255, pad sizes 1 to 32,767). Returns the offset used.
FrameOffset emit_placed_objects(const PlacedObjects& placed, bool* offset_kept, int32_t* kept_y,
                                int32_t* kept_x, ImportSink& sink);

}  // namespace file_import
