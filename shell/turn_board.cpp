#include "shell/turn_board.h"

#include <utility>

#include "board/board_walk.h"
#include "shell/board_extents.h"
#include "shell/menu_engine.h"
#include "shell/view_commands.h"
#include "shell/view_settings.h"

namespace shell {
namespace {

uint16_t rounded_up(uint16_t max) { return uint16_t(uint16_t(max + 100) / 100 * 100); }

void normalise_box(const board::ModuleHeader& m) {
  int16_t y_min = m.y_min(), y_max = m.y_max(), x_min = m.x_min(), x_max = m.x_max();
  if (y_min > y_max) std::swap(y_min, y_max);
  if (x_min > x_max) std::swap(x_min, x_max);
  m.set_bounding_box(y_min, y_max, x_min, x_max);
}

}  // namespace

void turn_board_records(bool turning_on) {
  using namespace board;
  const BoardExtents e = board_extents();
  const uint16_t my = rounded_up(e.y_max), mx = rounded_up(e.x_max);
  for_each_board_point([&](uint8_t* y_word, uint8_t* x_word) {
    const uint16_t y = le16(y_word), x = le16(x_word);
    if (turning_on) {
      put_le16(y_word, x);
      put_le16(x_word, uint16_t(my - y));
    } else {
      put_le16(y_word, uint16_t(mx - x));
      put_le16(x_word, y);
    }
  });
  const uint8_t step = turning_on ? 1 : uint8_t(-1);
  for (uint16_t m = first_module(); m != kNoRecord;) {
    // The bounds are read before anything of the record is written.
    const ModuleBounds bounds = module_bounds(m);
    const ModuleHeader header = module_at(m);
    normalise_box(header);
    header.set_orientation(uint8_t((header.orientation() + step) & 3));
    for (uint16_t t = bounds.name_texts.first(); t != kNoRecord; t = bounds.name_texts.next(t)) {
      const NameText text = name_text_at(t);
      text.set_orientation(uint8_t((text.orientation() + step) & 1));
    }
    // A placed pad's orientation is its library value plus the module's
    // quarter turns, so it turns with the module; otherwise rectangular
    // pads would keep their old width and height the wrong way round.
    for (uint16_t p = bounds.pads.first(); p != kNoRecord; p = bounds.pads.next(p)) {
      const PadRecord pad = pad_at(p);
      pad.set_orientation(uint8_t((pad.orientation() + step) & 3));
    }
    m = next_module(bounds);
  }
  for (uint16_t t = first_free_text(); t != kNoRecord; t = next_free_text(t)) {
    const FreeText text = free_text_at(t);
    text.set_rotation(uint8_t((text.rotation() + step) & 3));
  }
}

void turn_board() {
  ViewSettings& s = view_settings();
  s.turned = !s.turned;
  turn_board_records(s.turned);
  zoom_auto_view();
  leave_menu();
}

}  // namespace shell
