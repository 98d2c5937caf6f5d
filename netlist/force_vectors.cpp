/*
 * Averages the positions at both ends of a module's links and draws the result as a line with a
 * circle. force_vector computes the two means from the current link list and pad positions,
 * draw_force_vector draws one module, and the remaining functions loop over the board under the
 * vectors_on flag.
 */
#include "netlist/force_vectors.h"

#include "board/board_walk.h"
#include "display/board_primitives.h"
#include "display/board_redraw.h"
#include "netlist/net_buffer.h"
#include "netlist/netlist_state.h"

namespace netlist {
namespace {

constexpr uint8_t kXorMode = 1;
constexpr int16_t kEndCircleRadiusPixels = 4;

}  // namespace

bool force_vector(uint16_t module, ForceVector* vector) {
  int32_t count = 0, a_y = 0, a_x = 0, b_y = 0, b_x = 0;
  for (uint16_t p = board::first_pad(module); p != board::kNoRecord;
       p = board::next_pad(module, p)) {
    const board::PadRecord pad = board::pad_at(p);
    for (uint16_t i = 0; i < link_count(); ++i) {
      const LinkRecord link = link_at(i);
      uint16_t other;
      if (link.first_pad() == p)
        other = link.second_pad();
      else if (link.second_pad() == p)
        other = link.first_pad();
      else
        continue;
      const board::PadRecord far = board::pad_at(other);
      // Linked pads at x 100 and 200 with far ends at 500 and 700 give 150 and 600. A link inside
      // the module is met from both its pads and adds the same amount to both sums.
      ++count;
      a_y += pad.y();
      a_x += pad.x();
      b_y += far.y();
      b_x += far.x();
    }
  }
  // Avoids dividing by zero and leaves *vector untouched.
  if (count == 0) return false;
  // Signed: a module left of or above the origin has negative sums.
  *vector = {int16_t(a_y / count), int16_t(a_x / count), int16_t(b_y / count),
             int16_t(b_x / count)};
  return true;
}

void draw_force_vector(uint16_t module, uint8_t colour) {
  ForceVector v;
  if (!force_vector(module, &v)) return;
  // Drawing the same vector again in the same colour erases it, provided pads and links have not
  // changed in between.
  display::board_line({v.from_y, v.from_x}, {v.to_y, v.to_x}, colour, kXorMode);
  display::board_ellipse({v.to_y, v.to_x}, kEndCircleRadiusPixels, kEndCircleRadiusPixels, colour,
                         kXorMode);
}

void draw_force_vectors(uint8_t colour) {
  if (!netlist_state().vectors_on) return;
  // The module being moved has its vector with its drag image.
  const uint16_t picked = board::board_state().picked_module;
  for (uint16_t m = board::first_module(); m != board::kNoRecord; m = board::next_module(m))
    if (m != picked) draw_force_vector(m, colour);
}

void show_all_force_vectors() {
  // Must be set first, as draw_force_vectors returns at once without it.
  netlist_state().vectors_on = true;
  draw_force_vectors(display::colour_table()[display::kForceVectorColourEntry]);
}

}  // namespace netlist
