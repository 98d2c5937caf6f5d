/*
 * Keeps the block state shared by the commands, outlines windows on the board and decides which
 * items a window selects. A module must fit wholly inside, a text is judged by its position alone,
 * and a run of track points counts as soon as one point is inside. normalise() must come before
 * these tests.
 */
#include "editing/block_windows.h"

#include <utility>

#include "board/board_buffers.h"
#include "board/board_walk.h"
#include "board/byte_helpers.h"
#include "display/board_primitives.h"

namespace editing {

void BlockWindow::normalise() {
  if (y2 < y1) std::swap(y1, y2);
  if (x2 < x1) std::swap(x1, x2);
}

bool BlockWindow::contains(int16_t y, int16_t x) const {
  // Points on the edges count as inside. With y1 = 50 and y2 = 20 no y passes, hence the need for
  // ordered corners.
  return y1 <= y && y <= y2 && x1 <= x && x <= x2;
}

void BlockWindow::shift(int16_t dy, int16_t dx) {
  y1 = board::wrap16_signed(y1 + dy);
  y2 = board::wrap16_signed(y2 + dy);
  x1 = board::wrap16_signed(x1 + dx);
  x2 = board::wrap16_signed(x2 + dx);
}

BlockState& block_state() {
  static BlockState state;
  return state;
}

// Exclusive-or lets a second call with unchanged corners erase the outline, so a window is erased
// before it is moved.
void draw_block_window(const BlockWindow& w) {
  constexpr uint8_t kXor = 1;
  const display::Vertex corners[5] = {
      {w.y1, w.x1}, {w.y1, w.x2}, {w.y2, w.x2}, {w.y2, w.x1}, {w.y1, w.x1}};
  for (int i = 0; i < 4; ++i) display::board_line(corners[i], corners[i + 1], w.colour, kXor);
}

bool module_inside(const BlockWindow& window, uint16_t module) {
  const board::ModuleHeader h = board::module_at(module);
  return window.contains(h.y_min(), h.x_min()) && window.contains(h.y_max(), h.x_max());
}

bool fill_run(uint16_t first) {
  return board::point_record(board::kTrackBuffer, first).point_kind() >= board::kCopperFill;
}

bool run_inside(const BlockWindow& window, uint16_t first, uint16_t* last) {
  const uint16_t count = board::board_state().track_count;
  bool inside = false;
  uint16_t i = first;
  for (;;) {
    const board::PointRecord r = board::point_record(board::kTrackBuffer, i);
    // The walk goes on after a hit because the caller also needs the run's end.
    if (window.contains(r.y(), r.x())) inside = true;
    if (uint32_t(i) + 1 >= count ||
        !board::point_record(board::kTrackBuffer, uint16_t(i + 1)).join_flag())
      break;
    ++i;
  }
  *last = i;
  return inside;
}

bool text_inside(const BlockWindow& window, uint16_t text) {
  const board::FreeText t = board::free_text_at(text);
  return window.contains(t.y(), t.x());
}

}  // namespace editing
