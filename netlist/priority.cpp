/*
 * Computes the sort key of every link from the positions of its two pads and stores it in the link
 * record, where draw_next_link takes the smallest first. apply_priority records the chosen
 * priority and runs one of two key passes over all links; keys are not updated when pads move
 * later.
 */
#include "netlist/priority.h"

#include <algorithm>
#include <cstdlib>

#include "board/board_walk.h"
#include "netlist/net_buffer.h"
#include "netlist/netlist_state.h"
#include "netlist/ratsnest.h"
#include "shell/cursor_view.h"

namespace netlist {
namespace {

constexpr uint16_t kBaseKey = 1000;
constexpr int32_t kLargestKey = 32767;

struct Box {
  int32_t y1, x1, y2, x2;
};

// The corners stay in pad order, so y1 may exceed y2; users sort them or take absolute
// differences.
Box link_box(const LinkRecord& link) {
  const board::PadRecord a = board::pad_at(link.first_pad()), b = board::pad_at(link.second_pad());
  return {a.y(), a.x(), b.y(), b.x()};
}

// Corner points (Y of L, X of M) inside M's Y range and L's X range.
int crossings(const Box& l, const Box& m) {
  // The low end counts and the high end does not. With L from (0,0) to (10,10) and M from (5,5) to
  // (20,20), only Y 10 with X 5 qualifies, so the count is 1.
  const int32_t m_y_low = std::min(m.y1, m.y2), m_y_high = std::max(m.y1, m.y2);
  const int32_t l_x_low = std::min(l.x1, l.x2), l_x_high = std::max(l.x1, l.x2);
  int count = 0;
  for (const int32_t y : {l.y1, l.y2})
    for (const int32_t x : {m.x1, m.x2})
      if (m_y_low <= y && y < m_y_high && l_x_low <= x && x < l_x_high) ++count;
  return count;
}

void default_keys() {
  const uint16_t count = link_count();
  for (uint16_t i = 0; i < count; ++i) {
    const Box l = link_box(link_at(i));
    int32_t total = 0;
    for (uint16_t j = 0; j < count; ++j)
      if (j != i) total += crossings(l, link_box(link_at(j)));
    // The cap keeps the key positive when it is read back as a signed word.
    link_at(i).set_key(uint16_t(std::min<int32_t>(kBaseKey + total, kLargestKey)));
  }
}

void extent_keys(uint8_t priority) {
  const uint16_t count = link_count();
  int32_t y_min = 30000, y_max = 0, x_min = 30000, x_max = 0;
  for (uint16_t i = 0; i < count; ++i) {
    const Box b = link_box(link_at(i));
    y_min = std::min({y_min, b.y1, b.y2});
    y_max = std::max({y_max, b.y1, b.y2});
    x_min = std::min({x_min, b.x1, b.x2});
    x_max = std::max({x_max, b.x1, b.x2});
  }
  // With no links the differences are -30000, which become 0 here.
  const int32_t extent_y = std::max<int32_t>(y_max - y_min, 0);
  const int32_t extent_x = std::max<int32_t>(x_max - x_min, 0);
  const int32_t grid = std::max<int32_t>(shell::cursor_view().grid, 1);
  for (uint16_t i = 0; i < count; ++i) {
    const Box b = link_box(link_at(i));
    const int32_t dy = std::abs(b.y1 - b.y2), dx = std::abs(b.x1 - b.x2);
    int32_t key;
    if (priority == kShortPriority) {
      const int32_t m = std::max(extent_y / grid, extent_x / grid);
      const int32_t a = dy / grid, c = dx / grid;
      // With m 40, a link of 2 by 10 grid steps gets 2 x 40 + 10 = 90, while a straight one of 0
      // by 10 gets 10 and goes first.
      key = std::min<int64_t>(int64_t(std::min(a, c)) * m + std::max(a, c), kLargestKey);
    } else {
      const int32_t hy = extent_y / 256 + 1, hx = extent_x / 256 + 1;
      const int32_t p = (dy / 256) * hx + dx, q = (dx / 256) * hy + dy;
      // Longer links get smaller keys. Extents Y 2000 and X 3000 give hy 8 and hx 12; a link with
      // dy 512 and dx 300 has p 324 and q 520, so its key is 96 + 1000 - 324 = 772.
      key = hy * hx + kBaseKey - std::min(p, q);
    }
    link_at(i).set_key(uint16_t(int16_t(std::clamp<int32_t>(key, -32768, kLargestKey))));
  }
}

}  // namespace

void reset_links_for_priority() {
  for (uint16_t i = 0; i < link_count(); ++i) {
    const LinkRecord link = link_at(i);
    link.set_key(kBaseKey);
    if (link.state() == kRouted) continue;
    // Tested before the flag and state are reset: erasing a line that is not on the screen would
    // draw it.
    if (link.shown() && link.state() == kUnrouted) erase_link(i);
    link.set_shown(0);
    link.set_state(kUnrouted);
  }
}

void apply_priority(uint8_t priority) {
  netlist_state().priority = priority;
  if (priority == kShortPriority || priority == kLongPriority)
    extent_keys(priority);
  else
    default_keys();
}

}  // namespace netlist
