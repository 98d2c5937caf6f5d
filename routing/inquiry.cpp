#include "routing/inquiry.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "board/board_buffers.h"
#include "board/board_walk.h"
#include "board/pad_hit_test.h"
#include "board/pad_reference.h"
#include "board/segment_hit_test.h"
#include "display/item_drawers.h"
#include "netlist/ratsnest.h"
#include "routing/command_helpers.h"
#include "routing/net_references.h"
#include "routing/route_parameters.h"
#include "routing/width_text.h"
#include "shell/messages.h"

namespace routing {
namespace {

using shell::MessageRecord;

constexpr uint8_t kLabelColour = 3;
constexpr uint8_t kNetnameColour = 5;
constexpr uint8_t kPanelColumns[4] = {12, 22, 36, 50};

std::string net_name_text(const uint8_t* name) {
  std::string text(board::kNetNameChars, ' ');
  if (name != nullptr)
    for (int i = 0; i < board::kNetNameChars; ++i) text[i] = name[i] == 0 ? ' ' : char(name[i]);
  return text;
}

const char* via_type_text(uint8_t kind) {
  switch (kind) {
    case board::kThroughVia:
      return "Through";
    case board::kBuriedVia:
      return "Buried ";
    case board::kBlindVia:
      return "Blind  ";
    default:
      return "       ";
  }
}

std::string width_text(uint8_t width) {
  char value[kWidthTextChars + 2];
  format_width_text(value, width);
  *std::strchr(value, '$') = 0;
  return value;
}

void show_panel(const InquiryPanel& panel) {
  shell::clear_message_lines();
  for (const PanelField& f : panel) {
    MessageRecord l{-2, f.column, f.colour, 0, ""};
    MessageRecord v{-1, f.column, f.colour, 0, ""};
    std::snprintf(l.text, sizeof l.text, "%s$", f.label.c_str());
    std::snprintf(v.text, sizeof v.text, "%s$", f.value.c_str());
    shell::print_message(l);
    shell::print_message(v);
  }
}

// Makes the width taken over by Inquire the current value and its default.
void take_width(RouteParameter which, uint8_t width) {
  RouteParameters& p = route_parameters();
  p.current[which] = width;
  p.defaults[which] = width;
}

// Draws the same-layer track segments of net `net` (as the board redraw
// counts them to the highlighted net) in the highlight colour or back in
// their own: the picture in the other colour is removed by exclusive-or,
// the new one or-drawn. Afterwards `net` is highlighted, or nothing is.
void redraw_net(uint16_t net, bool highlighted) {
  // Every track record's reference word is looked up as a pad, and nothing
  // here writes the module records.
  const board::PadIndexScope pads;
  static std::vector<uint16_t> segments;
  segments.clear();
  display::DrawingState& d = display::drawing_state();
  d.highlighted_net = net;
  const uint16_t count = board::board_state().track_count;
  for (uint16_t i = 0; i + 1 < count; ++i) {
    const board::PointRecord a = board::point_record(board::kTrackBuffer, i);
    const board::PointRecord b = board::point_record(board::kTrackBuffer, uint16_t(i + 1));
    if (!b.join_flag() || a.layer_code() != b.layer_code()) continue;
    if (a.point_kind() < board::kCopperFill && display::in_highlighted_net(a.reference_word()))
      segments.push_back(i);
  }
  d.highlighted_net = highlighted ? 0 : net;
  for (uint16_t i : segments) display::draw_track_pair(i, kXorMode);
  d.highlighted_net = highlighted ? net : 0;
  for (uint16_t i : segments) display::draw_track_pair(i, 0);
}

}  // namespace

InquiryPanel pad_panel(uint16_t pad_reference) {
  const board::PadRecord pad = board::pad_at(pad_reference);
  std::string name(board::kPadNameChars, ' ');
  for (int i = 0; i < board::kPadNameChars; ++i)
    if (pad.pad_name()[i] != 0) name[i] = char(pad.pad_name()[i]);
  return {
      PanelField{kPanelColumns[0], "Pad   ", name, kLabelColour},
      PanelField{kPanelColumns[1], "", "", kLabelColour},
      PanelField{kPanelColumns[2], "", "", kLabelColour},
      PanelField{kPanelColumns[3], "Netname   ", net_name_text(pad.net_name()), kNetnameColour}};
}

InquiryPanel segment_panel(const board::PointRecord& first, const board::PointRecord& second) {
  const bool via = first.layer_code() != second.layer_code();
  char layers[16];
  if (via) {
    // The second record's layer at the second character, "/" at the
    // fourth, the first record's layer at the sixth.
    std::snprintf(layers, sizeof layers, " %-2d/ %d", second.layer_code() + 1,
                  first.layer_code() + 1);
  } else {
    std::snprintf(layers, sizeof layers, "  %d", first.layer_code() + 1);
  }
  return {PanelField{kPanelColumns[0], via ? "Via   " : "Track ",
                     via ? via_type_text(first.point_kind()) : "", kLabelColour},
          PanelField{kPanelColumns[1], "  Width     ", width_text(first.width()), kLabelColour},
          PanelField{kPanelColumns[2], via ? "Layers  " : "Layer   ", layers, kLabelColour},
          PanelField{kPanelColumns[3], "Netname   ",
                     net_name_text(reference_net_name(net_reference(first))), kNetnameColour}};
}

void routing_inquire() {
  const BoardPoint p = cursor_board_point();
  const uint8_t layer = board::board_state().current_layer;
  const uint16_t pad = board::pad_hit_test(p.y, p.x, layer);
  if (pad != board::kNoRecord) {
    show_panel(pad_panel(pad));
    return;
  }
  const board::SegmentHit hit = board::segment_hit_test(p.y, p.x, kAllLayersMask);
  shell::clear_message_lines();
  if (hit.index == board::kNoSegment) return;
  const board::PointRecord first = board::point_record(board::kTrackBuffer, hit.index);
  const board::PointRecord second =
      board::point_record(board::kTrackBuffer, uint16_t(hit.index + 1));
  show_panel(segment_panel(first, second));
  if (first.layer_code() == second.layer_code())
    take_width(kTrackWidth, first.width());
  else
    take_width(kViaSize, first.width());
}

void routing_show() {
  const BoardPoint p = cursor_board_point();
  const uint16_t pad = board::pad_hit_test(p.y, p.x, board::board_state().current_layer);
  if (pad != board::kNoRecord) netlist::draw_pad_links(pad);
}

void routing_highlight() {
  const BoardPoint p = cursor_board_point();
  const board::SegmentHit hit = board::segment_hit_test(p.y, p.x, kAllLayersMask);
  display::DrawingState& d = display::drawing_state();
  if (hit.index == board::kNoSegment) {
    if (d.highlighted_net != 0) redraw_net(d.highlighted_net, false);
    return;
  }
  const uint16_t net = net_reference(board::point_record(board::kTrackBuffer, hit.index));
  if (net == 0) return;
  // A net highlighted before keeps its colour on the screen until the next
  // full redraw; only the new net is drawn.
  redraw_net(net, true);
}

}  // namespace routing
