#pragma once
// The routing tests: a started editor (grid 50, scale 5) with the top menu
// line open and the routing, outline and block state fresh; the cursor is
// put on board points and the edit mode's track step run as the main loop
// runs it between events.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "board/board_buffers.h"
#include "board/board_operations.h"
#include "board/board_walk.h"
#include "editing/block_commands.h"
#include "editing/block_windows.h"
#include "netlist/netlist_state.h"
#include "routing/command_helpers.h"
#include "routing/manual_routing.h"
#include "routing/outline_drawing.h"
#include "routing/route_parameters.h"
#include "shell/bells.h"
#include "shell/cursor_view.h"
#include "shell/edit_modes.h"
#include "shell/editor_fixture.h"
#include "shell/menu_engine.h"
#include "shell/menu_tables_main.h"
#include "shell/readout.h"
#include "shell/view_settings.h"

namespace routing_test {

inline void start(const std::string& keys = "") {
  test_support::start_editor(keys);
  shell::menu_engine() = shell::MenuEngine{};
  shell::view_settings() = shell::ViewSettings{};
  shell::readout_settings() = shell::ReadoutSettings{};
  shell::bell_settings() = shell::BellSettings{};
  routing::route_parameters() = routing::RouteParameters{};
  routing::zone_settings() = routing::ZoneSettings{};
  editing::block_state() = editing::BlockState{};
  board::make_fresh_board_state();
  board::board_state().layer_count_code = 1;
  shell::set_edit_mode(0);
  routing::install_outline_modes();
  routing::install_routing_mode();
  routing::routing_state() = routing::RoutingState{};
  netlist::netlist_state() = netlist::NetlistState{};
  editing::install_block_modes();
  shell::CursorView& v = shell::cursor_view();
  v.view_y = 1000;
  v.view_x = 1000;
  shell::compute_screen_centre();
  shell::open_menu(shell::top_menu_line);
}

// The cursor moves to the board point and the loop's track step follows.
inline void move_to(int16_t y, int16_t x) {
  routing::put_cursor_at({y, x});
  shell::track_step();
}

// Escape as the main loop takes it in a bar: the cancel step, then one
// level back.
inline void escape() {
  shell::cancel_step();
  shell::leave_menu();
}

struct Point {
  uint8_t flags;
  int16_t y, x;
  bool operator==(const Point&) const = default;
};

inline std::vector<Point> points(board::PointBuffer which) {
  std::vector<Point> out;
  for (uint16_t i = 0; i < board::point_count(which); ++i) {
    const board::PointRecord r = board::point_record(which, i);
    out.push_back({r.flags(), r.y(), r.x()});
  }
  return out;
}

inline bool beeped() { return test_support::events().find("tone") != std::string::npos; }

}  // namespace routing_test

namespace routing_test {

struct PadSpec {
  const char* net;  // "" for a pad on no net
  int16_t y, x;
};

// A module of round 60-mil pads on both sides, one per spec, named P0, P1,
// ...; its box spans the pads. The pad references, in order.
inline std::vector<uint16_t> add_pads(std::initializer_list<PadSpec> pads) {
  using namespace board;
  std::vector<uint8_t> image(kModuleHeaderBytes + pads.size() * kPadRecordBytes, 0);
  const ModuleHeader h{{image.data(), 0}};
  h.set_magic(kModuleMagic);
  h.set_side(kComponentSide);
  h.set_sections(0, 0, uint16_t(pads.size()));
  int16_t y0 = 32000, y1 = -32000, x0 = 32000, x1 = -32000;
  uint32_t at = h.outline_start();
  int i = 0;
  for (const PadSpec& p : pads) {
    const PadRecord pad{{image.data(), at}};
    const char name[] = {'P', char('0' + i++), 0};
    put_padded(pad.pad_name(), name, kPadNameChars);
    put_padded(pad.net_name(), p.net, kNetNameChars);
    pad.set_type(kCirclePad);
    pad.set_size(60, 60);
    pad.set_sides_byte(kBothSidesPad);
    pad.set_position(p.y, p.x);
    y0 = std::min(y0, p.y), y1 = std::max(y1, p.y), x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
    at += kPadRecordBytes;
  }
  h.set_bounding_box(int16_t(y0 - 30), int16_t(y1 + 30), int16_t(x0 - 30), int16_t(x1 + 30));
  const uint16_t module = board_state().module_end;
  if (!append_module_image(image.data(), uint16_t(image.size()))) std::abort();
  std::vector<uint16_t> refs;
  for (uint16_t p = first_pad(module); p != kNoRecord; p = next_pad(module, p)) refs.push_back(p);
  return refs;
}

// A track record as the tests write and read them.
struct Track {
  uint8_t join, kind, layer, width;
  int16_t y, x;
  uint16_t reference;
  bool operator==(const Track&) const = default;
};

inline void add_tracks(std::initializer_list<Track> tracks) {
  for (const Track& t : tracks)
    board::append_point(board::kTrackBuffer, {board::track_flags(t.join, t.kind, t.layer), t.width,
                                              t.y, t.x, t.reference});
}

inline std::vector<Track> tracks() {
  std::vector<Track> out;
  for (uint16_t i = 0; i < board::board_state().track_count; ++i) {
    const board::PointRecord r = board::point_record(board::kTrackBuffer, i);
    out.push_back({r.join_flag(), r.point_kind(), r.layer_code(), r.width(), r.y(), r.x(),
                   r.reference_word()});
  }
  return out;
}

inline void PrintTo(const Track& t, std::ostream* os) {
  *os << "{" << int(t.join) << " k" << int(t.kind) << " L" << int(t.layer) << " w" << int(t.width)
      << " (" << t.y << "," << t.x << ") r" << t.reference << "}";
}

}  // namespace routing_test
