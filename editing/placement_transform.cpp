// The placement transform: one module record turned, mirrored and moved in
// place. Board records only, so the fuzzer runs it on any accepted image.
#include <algorithm>

#include "board/board_operations.h"
#include "board/board_walk.h"
#include "editing/module_placement.h"

namespace editing {
namespace {

using namespace board;

// The point map of one placement.
struct PointMap {
  int16_t old_y, old_x, new_y, new_x;
  uint8_t turns;
  bool mirror;

  // Example: with old anchor (y 10, x 10), new anchor (100, 200), one turn and a mirror, point
  // (12, 15) has offset (2, 5), turns to (5, -2), mirrors to (-5, -2) and lands at (95, 198).
  void apply(int16_t* py, int16_t* px) const {
    int16_t y = wrap16_signed(*py - old_y), x = wrap16_signed(*px - old_x);
    for (uint8_t i = 0; i < turns; ++i) turn_quarter(&y, &x);
    // Negated in 32 bits and wrapped, so -32,768 stays -32,768 instead of overflowing.
    if (mirror) y = wrap16_signed(-int32_t(y));
    *py = wrap16_signed(y + new_y);
    *px = wrap16_signed(x + new_x);
  }
};

}  // namespace

void transform_module(uint16_t module, uint8_t rotation, uint8_t side, int16_t y, int16_t x) {
  const ModuleHeader h = module_at(module);
  // Going from orientation 3 to 0 gives -3 AND 3 = 1, a single turn. Turns and mirror must be
  // worked out before the header fields they compare with are overwritten below.
  const uint8_t turns = uint8_t((rotation - h.orientation()) & 3);
  const bool mirror = ((side - h.side()) & 1) != 0;
  h.set_orientation(uint8_t(rotation & 3));
  h.set_side(side);
  // The map takes the old anchor from the header, so it has to be built before set_anchor.
  const PointMap map{h.anchor_y(), h.anchor_x(), y, x, turns, mirror};
  h.set_anchor(y, x);

  int16_t y1 = h.y_min(), x1 = h.x_min(), y2 = h.y_max(), x2 = h.x_max();
  map.apply(&y1, &x1);
  map.apply(&y2, &x2);
  // A turn or mirror can swap which corner is the smaller: (0, 0) and (2, 6) turned once about the
  // origin become (0, 0) and (6, -2), reversing the X order.
  h.set_bounding_box(std::min(y1, y2), std::max(y1, y2), std::min(x1, x2), std::max(x1, x2));

  // The bounds are read once: nothing written below may move them.
  const ModuleBounds bounds = module_bounds(module);
  for (uint16_t p = bounds.outline.first(); p != kNoRecord; p = bounds.outline.next(p)) {
    const OutlinePoint point = outline_point_at(p);
    int16_t py = point.y(), px = point.x();
    map.apply(&py, &px);
    point.set_position(py, px);
  }
  for (uint16_t t = bounds.name_texts.first(); t != kNoRecord; t = bounds.name_texts.next(t)) {
    const NameText text = name_text_at(t);
    int16_t py = text.y(), px = text.x();
    map.apply(&py, &px);
    text.set_position(py, px);
    // Only the turns change the orientation; a mirror shows in the reading side instead.
    text.set_orientation(uint8_t((text.orientation() + turns) & 3));
    text.set_reading_side(side);
  }
  for (uint16_t p = bounds.pads.first(); p != kNoRecord; p = bounds.pads.next(p)) {
    const PadRecord pad = pad_at(p);
    int16_t py = pad.y(), px = pad.x();
    map.apply(&py, &px);
    pad.set_position(py, px);
    pad.set_orientation(uint8_t((pad.orientation() + turns) & 3));
    if (mirror && (pad.sides() == kComponentPad || pad.sides() == kSolderPad)) {
      const uint8_t flipped = pad.sides() == kComponentPad ? kSolderPad : kComponentPad;
      // Replaces just the side bits; the rest of the byte is kept.
      pad.set_sides_byte(uint8_t((pad.sides_byte() & ~kPadSidesMask) | flipped));
    }
  }
}

void place_module(uint16_t module, int16_t y, int16_t x) {
  const BoardState& s = board_state();
  transform_module(module, s.placement_rotation, s.placement_side, y, x);
}

}  // namespace editing
