/*
 * Walks the board's coordinate pairs in one fixed order (modules with their parts, free texts,
 * then the three point buffers) and hands each pair to a callback as pointers into the board's own
 * records. A callback can therefore read the words or rewrite them in place. The extents query is
 * a reading use of the same walk, keeping running minima and maxima.
 */
#include "shell/board_extents.h"

#include <algorithm>

#include "board/board_walk.h"

namespace shell {

void for_each_board_point(const std::function<void(uint8_t* y, uint8_t* x)>& visit) {
  using namespace board;
  // Turn Board writes through what it visits: each record's bounds are read
  // before its first point is visited, and the walk goes on from them.
  for (uint16_t m = first_module(); m != kNoRecord;) {
    const ModuleBounds bounds = module_bounds(m);
    const ModuleHeader header = module_at(m);
    visit(header.at(ModuleHeader::kAnchorY), header.at(ModuleHeader::kAnchorX));
    visit(header.at(ModuleHeader::kYMin), header.at(ModuleHeader::kXMin));
    visit(header.at(ModuleHeader::kYMax), header.at(ModuleHeader::kXMax));
    for (uint16_t p = bounds.outline.first(); p != kNoRecord; p = bounds.outline.next(p)) {
      const OutlinePoint point = outline_point_at(p);
      visit(point.at(OutlinePoint::kY), point.at(OutlinePoint::kX));
    }
    for (uint16_t t = bounds.name_texts.first(); t != kNoRecord; t = bounds.name_texts.next(t)) {
      const NameText text = name_text_at(t);
      visit(text.at(NameText::kY), text.at(NameText::kX));
    }
    for (uint16_t p = bounds.pads.first(); p != kNoRecord; p = bounds.pads.next(p)) {
      const PadRecord pad = pad_at(p);
      visit(pad.at(PadRecord::kY), pad.at(PadRecord::kX));
    }
    m = next_module(bounds);
  }
  for (uint16_t t = first_free_text(); t != kNoRecord; t = next_free_text(t)) {
    const FreeText text = free_text_at(t);
    visit(text.at(FreeText::kY), text.at(FreeText::kX));
  }
  // The count is taken once per buffer, before its first visit, so a visitor may change
  // coordinates but must not add or remove records.
  for (PointBuffer buffer : {kTrackBuffer, kZoneBuffer, kEdgeBuffer}) {
    const uint16_t count = point_count(buffer);
    for (uint16_t i = 0; i < count; ++i) {
      const PointRecord point = point_record(buffer, i);
      visit(point.at(PointRecord::kY), point.at(PointRecord::kX));
    }
  }
}

BoardExtents board_extents() {
  BoardExtents e;
  for_each_board_point([&e](uint8_t* y_word, uint8_t* x_word) {
    // The minima start at 32,767, so a lone Y word of 40,000 sets y_max to 40,000 and leaves y_min
    // at 32,767.
    const uint16_t y = board::le16(y_word), x = board::le16(x_word);
    e.y_min = std::min(e.y_min, y);
    e.y_max = std::max(e.y_max, y);
    e.x_min = std::min(e.x_min, x);
    e.x_max = std::max(e.x_max, x);
  });
  return e;
}

}  // namespace shell
