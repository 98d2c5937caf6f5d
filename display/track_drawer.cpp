// The drawers of the point-record buffers: tracks and vias, board edges and
// zone outlines. Each joined pair of records is one segment; the
// eight-direction rule's second vertex is written back into the record, so
// the records always hold what the screen shows.
#include <cstring>
#include <optional>

#include "board/board_buffers.h"
#include "board/board_walk.h"
#include "board/pad_reference.h"
#include "display/board_primitives.h"
#include "display/board_redraw.h"
#include "display/item_drawers.h"
#include "shell/cursor_view.h"

namespace display {
namespace {

constexpr uint8_t kHighlightBit = 8;  // the EGA colour's intensity bit
constexpr int kViaRings = 3;

// The joined pair at `index` of a point buffer, with the rule applied and
// stored; false when record `index` + 1 does not continue record `index`.
bool straightened_pair(board::PointBuffer which, uint16_t index, board::PointRecord* first,
                       board::PointRecord* second, Vertex* a, Vertex* b) {
  if (uint32_t(index) + 1 >= board::point_count(which)) return false;
  *first = board::point_record(which, index);
  *second = board::point_record(which, uint16_t(index + 1));
  if (second->join_flag() == 0) return false;
  *a = Vertex{first->y(), first->x()};
  *b = Vertex{second->y(), second->x()};
  eight_direction_rule(*a, b);
  second->set_position(b->y, b->x);
  return true;
}

int16_t scale() { return int16_t(shell::cursor_view().scale); }

uint8_t via_colour(uint8_t point_kind) {
  const uint8_t* colours = colour_table();
  switch (point_kind) {
    case board::kBuriedVia:
      return colours[kBuriedViaColourEntry];
    case board::kBlindVia:
      return colours[kBlindViaColourEntry];
    default:
      return colours[kThroughViaColourEntry];
  }
}

// The net name of the pad a reference word names, or nullptr when the word
// names no pad record (no net).
const uint8_t* referenced_net_name(uint16_t reference) {
  if (!board::is_pad_reference(reference)) return nullptr;
  return board::pad_at(reference).net_name();
}

}  // namespace

bool in_highlighted_net(uint16_t reference) {
  const uint16_t highlighted = drawing_state().highlighted_net;
  if (highlighted == 0 || reference == 0) return false;
  if (reference == highlighted) return true;
  const uint8_t* wanted = referenced_net_name(highlighted);
  if (wanted == nullptr) return false;
  const uint8_t* name = referenced_net_name(reference);
  return name && std::memcmp(name, wanted, board::kNetNameChars) == 0;
}

void draw_track_pair(uint16_t index, uint8_t write_mode) {
  board::PointRecord first{}, second{};
  Vertex a{}, b{};
  if (!straightened_pair(board::kTrackBuffer, index, &first, &second, &a, &b)) return;
  if (first.layer_code() == second.layer_code()) {
    uint8_t colour = colour_table()[kLayerColourEntry + first.layer_code()];
    // A fill record's word is its zone's identifier, not a net.
    if (first.point_kind() < board::kCopperFill && drawing_state().highlighted_net != 0 &&
        in_highlighted_net(first.reference_word()))
      colour ^= kHighlightBit;
    segment(a, b, colour, int16_t(first.width() / scale()), write_mode);
    return;
  }
  const int16_t radius = int16_t(first.width() / 2 / scale());
  const uint8_t colour = via_colour(first.point_kind());
  board_rings(a, radius, kViaRings, colour, write_mode);
}

void draw_tracks() {
  // With a net highlighted every same-layer pair asks whether its reference
  // word names a pad: the pads are looked up in an index for this pass
  // (drawing writes track records only, never the module records).
  std::optional<board::PadIndexScope> pads;
  if (drawing_state().highlighted_net != 0) pads.emplace();
  const uint16_t count = board::board_state().track_count;
  for (uint16_t i = 0; i + 1 < count; ++i) draw_track_pair(i, 0);
}

void draw_edge_segment(uint16_t index, uint8_t write_mode) {
  board::PointRecord first{}, second{};
  Vertex a{}, b{};
  if (!straightened_pair(board::kEdgeBuffer, index, &first, &second, &a, &b)) return;
  segment(a, b, colour_table()[kEdgeColourEntry], drawing_state().edge_line_width, write_mode);
}

void draw_edges() {
  const uint16_t count = board::board_state().edge_count;
  for (uint16_t i = 0; i + 1 < count; ++i) draw_edge_segment(i, 0);
}

void draw_zone_segment(uint16_t index, uint8_t write_mode) {
  board::PointRecord first{}, second{};
  Vertex a{}, b{};
  if (!straightened_pair(board::kZoneBuffer, index, &first, &second, &a, &b)) return;
  segment(a, b, colour_table()[kLayerColourEntry + first.layer_code()],
          drawing_state().zone_line_width, write_mode);
}

void draw_zone_outlines() {
  const VisibleWindow window = visible_window();
  const uint16_t count = board::board_state().zone_count;
  for (uint16_t i = 0; i + 1 < count; ++i) {
    const int32_t y1 = board::point_record(board::kZoneBuffer, i).y();
    const int32_t y2 = board::point_record(board::kZoneBuffer, uint16_t(i + 1)).y();
    if ((y1 < window.y_min && y2 < window.y_min) || (y1 > window.y_max && y2 > window.y_max))
      continue;
    draw_zone_segment(i, 0);
  }
}

}  // namespace display
