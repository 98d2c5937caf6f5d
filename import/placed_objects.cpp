/*
 * Moves the collected objects into the board frame with one common offset and hands them to the
 * sink in file order, which keeps each joined track point behind its predecessor. The offset comes
 * from the board if it keeps one, otherwise from the extent of all objects.
 */
#include "import/placed_objects.h"

#include <algorithm>

namespace file_import {

namespace {

constexpr int32_t kFrameMils = 32000;
// Where the low edge of a moved import lands, rounded to this step so that
// the offset is a round figure.
constexpr int32_t kMovedMarginMils = 500;
constexpr int32_t kOffsetStepMils = 100;

// The offset for one axis. A low edge at -230 wants 730, gets 800 and lands at 570; one at 40,050
// wants -39,550, gets -39,500 and lands at 550.
int32_t offset_into_frame(int32_t low, int32_t high) {
  if (low >= 0 && high <= kFrameMils) return 0;
  const int32_t wanted = kMovedMarginMils - low;
  // Rounded up to the step, so the low edge stays at or above the margin.
  const int32_t step = kOffsetStepMils;
  return wanted >= 0 ? (wanted + step - 1) / step * step : -((-wanted) / step * step);
}

int16_t clamp16(int64_t v) { return int16_t(std::clamp<int64_t>(v, -32768, 32767)); }

}  // namespace

FrameOffset emit_placed_objects(const PlacedObjects& placed, bool* offset_kept, int32_t* kept_y,
                                int32_t* kept_x, ImportSink& sink) {
  FrameOffset offset;
  if (placed.objects.empty()) return offset;
  if (*offset_kept) {
    offset.y = *kept_y, offset.x = *kept_x;
  } else {
    int32_t y_min = placed.objects[0].y, y_max = y_min;
    int32_t x_min = placed.objects[0].x, x_max = x_min;
    for (const PlacedObject& o : placed.objects) {
      y_min = std::min(y_min, o.y), y_max = std::max(y_max, o.y);
      x_min = std::min(x_min, o.x), x_max = std::max(x_max, o.x);
    }
    offset.y = offset_into_frame(y_min, y_max);
    offset.x = offset_into_frame(x_min, x_max);
    // A zero offset is not kept, so the next import still looks for its own.
    if (offset.y != 0 || offset.x != 0) *offset_kept = true, *kept_y = offset.y, *kept_x = offset.x;
  }
  offset.moved = offset.y != 0 || offset.x != 0;
  const uint16_t region_width = placed.region_width != 0 ? placed.region_width : 10;
  for (const PlacedObject& o : placed.objects) {
    // Added in 64 bits and clamped, so a far object stops at the 16-bit limit instead of wrapping.
    const int16_t y = clamp16(int64_t(o.y) + offset.y), x = clamp16(int64_t(o.x) + offset.x);
    if (o.is_pad) {
      ImportedPad pad;
      pad.y = y, pad.x = x;
      pad.type = o.type_or_join;
      pad.vertical = int16_t(std::clamp<int32_t>(o.vertical, 1, 32767));
      pad.horizontal = int16_t(std::clamp<int32_t>(o.horizontal, 1, 32767));
      pad.drill = o.drill;
      pad.sides = o.sides;
      sink.add_pad(pad);
    } else {
      const uint16_t w = o.region_stroke ? region_width : o.vertical;
      sink.add_track_point({y, x, o.type_or_join, uint8_t(std::clamp<int32_t>(w, 1, 255))});
    }
  }
  return offset;
}

}  // namespace file_import
