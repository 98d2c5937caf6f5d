/*
 * Works on two things for each link: its exclusive-or line on the screen and the shown flag in its
 * record. Most selections scan the links and pass their picks to draw_link, which sets the flag
 * and draws, while the hide routines clear flags and, except for hide_all_links, draw shown lines
 * again to remove them. The display and module placement reach this code through the pointers set
 * in install_drawing_hooks.
 */
#include "netlist/ratsnest.h"

#include <cstring>

#include "board/board_walk.h"
#include "display/board_primitives.h"
#include "display/board_redraw.h"
#include "display/item_drawers.h"
#include "editing/module_commands.h"
#include "netlist/compile.h"
#include "netlist/force_vectors.h"
#include "netlist/net_buffer.h"
#include "shell/bells.h"

namespace netlist {
namespace {

constexpr uint8_t kXorMode = 1;

// A line vanishes only when it is drawn again in the colour it was drawn in, so the colour entry
// must not change between the two.
uint8_t ratsnest_colour() { return display::colour_table()[display::kRatsnestColourEntry]; }

void draw_line(const LinkRecord& link, uint8_t colour) {
  const board::PadRecord a = board::pad_at(link.first_pad()), b = board::pad_at(link.second_pad());
  display::board_line({a.y(), a.x()}, {b.y(), b.x()}, colour, kXorMode);
}

bool touches(const LinkRecord& link, uint16_t pad) {
  return link.first_pad() == pad || link.second_pad() == pad;
}

bool touches_module(const LinkRecord& link, uint16_t module) {
  return module_has_pad(module, link.first_pad()) || module_has_pad(module, link.second_pad());
}

// Compares the full field width, padding included; no terminating zero is needed.
bool same_net_name(uint16_t pad_a, uint16_t pad_b) {
  return std::memcmp(board::pad_at(pad_a).net_name(), board::pad_at(pad_b).net_name(),
                     board::kNetNameChars) == 0;
}

// A module that moves takes its shown lines with it.
bool g_lifted_links_shown = false;
// Must run before the module moves, because the lines are removed at the pads' present positions.
// Only whether some line was shown is remembered, not which, so setting down draws all of the
// module's unrouted links. The single flag serves one lifted module at a time.
void lift_module_links(uint16_t module) { g_lifted_links_shown = hide_module_links(module); }
void set_down_module_links(uint16_t module) {
  if (g_lifted_links_shown) draw_links_of_module(module);
  g_lifted_links_shown = false;
}
void compile_for_placement() { compile_netlist(); }

// The drag image's hook: the module's links and its force vector.
void draw_drag_overlays(uint16_t module) {
  draw_module_links(module);
  draw_force_vector(module, display::colour_table()[display::kForceVectorColourEntry]);
}

}  // namespace

bool module_has_pad(uint16_t module, uint16_t pad) {
  const board::ModuleHeader h = board::module_at(module);
  // Pad records fill the space from the end of the name texts to pad_end, and a reference must
  // fall on the start of one. The sums are 32-bit so that a module near the top of the 16-bit
  // range does not wrap.
  const uint32_t start = uint32_t(module) + h.name_text_end(), end = uint32_t(module) + h.pad_end();
  return pad >= start && pad < end && (pad - start) % board::kPadRecordBytes == 0;
}

void draw_link(uint16_t index) {
  const LinkRecord link = link_at(index);
  if (link.state() != kUnrouted) return;
  link.set_shown(1);
  draw_line(link, ratsnest_colour());
}

void toggle_link_line(uint16_t index) { draw_line(link_at(index), ratsnest_colour()); }

// Tests neither flag nor state: the caller must know that the line is on the screen.
void erase_link(uint16_t index) {
  const LinkRecord link = link_at(index);
  link.set_shown(0);
  draw_line(link, ratsnest_colour());
}

void redraw_shown_links(uint8_t colour) {
  for (uint16_t i = 0; i < link_count(); ++i) {
    const LinkRecord link = link_at(i);
    if (link.shown() && link.state() == kUnrouted) draw_line(link, colour);
  }
}

// A second call with the module's pads unmoved takes the same lines away again.
void draw_module_links(uint16_t module) {
  for (uint16_t i = 0; i < link_count(); ++i) {
    const LinkRecord link = link_at(i);
    if (link.state() == kUnrouted && touches_module(link, module))
      draw_line(link, ratsnest_colour());
  }
}

bool hide_module_links(uint16_t module) {
  bool shown = false;
  for (uint16_t i = 0; i < link_count(); ++i) {
    const LinkRecord link = link_at(i);
    if (link.state() == kRouted || !touches_module(link, module)) continue;
    if (link.shown()) {
      shown = true;
      // A failed link can carry the flag without having a line, so drawing it here would put one
      // up; its flag still counts towards the result.
      if (link.state() == kUnrouted) draw_line(link, ratsnest_colour());
    }
    link.set_shown(0);
  }
  return shown;
}

void hide_shown_links() {
  for (uint16_t i = 0; i < link_count(); ++i) {
    const LinkRecord link = link_at(i);
    if (link.shown() && link.state() == kUnrouted) draw_line(link, ratsnest_colour());
    link.set_shown(0);
  }
}

void draw_pad_links(uint16_t pad) {
  for (uint16_t i = 0; i < link_count(); ++i)
    if (touches(link_at(i), pad)) draw_link(i);
}

void draw_net_links(uint16_t pad) {
  const uint16_t count = link_count();
  uint16_t first = 0;
  while (first < count && !touches(link_at(first), pad)) ++first;
  if (first == count) return;
  // Relies on the links of a net lying next to each other. If the links' nets run A A B B B C and
  // the pad is found at index 3, the search goes back to 2 and drawing covers 2 to 4.
  const uint16_t net_pad = link_at(first).first_pad();
  while (first > 0 && same_net_name(link_at(uint16_t(first - 1)).first_pad(), net_pad)) --first;
  for (uint16_t i = first; i < count && same_net_name(link_at(i).first_pad(), net_pad); ++i)
    draw_link(i);
}

void draw_links_of_module(uint16_t module) {
  for (uint16_t i = 0; i < link_count(); ++i) {
    const LinkRecord link = link_at(i);
    if (link.state() != kRouted && link.state() != kRouteFailed && touches_module(link, module))
      draw_link(i);
  }
}

void draw_all_links() {
  for (uint16_t i = 0; i < link_count(); ++i) draw_link(i);
}

bool draw_next_link() {
  uint16_t chosen = 0xFFFF;
  int16_t smallest = 0;
  for (uint16_t i = 0; i < link_count(); ++i) {
    const LinkRecord link = link_at(i);
    if (link.state() == kRouted || link.shown()) continue;
    const int16_t key = int16_t(link.key());
    // "<=" lets the later link win a tie: keys 5, 3, 3 choose the third. The signed reading puts
    // negative keys, which long links can have, first.
    if (chosen == 0xFFFF || key <= smallest) {
      chosen = i;
      smallest = key;
    }
  }
  if (chosen == 0xFFFF) {
    shell::error_beep();
    return false;
  }
  // Set here as well because draw_link leaves a failed link untouched; without the flag the same
  // failed link would be chosen at every call.
  link_at(chosen).set_shown(1);
  draw_link(chosen);
  return true;
}

void hide_all_links() {
  for (uint16_t i = 0; i < link_count(); ++i) link_at(i).set_shown(0);
}

// The hooks are assigned, not added to a list, so a repeated call changes nothing.
void install_drawing_hooks() {
  display::DrawingState& d = display::drawing_state();
  d.ratsnest = redraw_shown_links;
  d.force_vectors = draw_force_vectors;
  d.module_force_vector = draw_drag_overlays;
  editing::PlacementState& p = editing::placement_state();
  p.clear_ratsnest_marks = hide_shown_links;
  p.lift_module_links = lift_module_links;
  p.set_down_module_links = set_down_module_links;
  p.compile_netlist = compile_for_placement;
}

}  // namespace netlist
