/*
 * Sets up a known editor and router state, writes pads and links straight into the board's
 * buffers, and reads cells and screen text back for checks. start_router comes first, because it
 * replaces the router, strategy and netlist state that other helpers fill. The offsets returned by
 * add_pads are the pad references add_link takes. A failed append aborts the process rather than
 * let a test go on with an incomplete board.
 */
#include "router_fixture.h"

#include <cstring>

#include "netlist/net_buffer.h"
#include "netlist/netlist_state.h"
#include "routing/route_parameters.h"
#include "autorouter/router_state.h"
#include "autorouter/routing_grid.h"
#include "autorouter/strategy.h"
#include "board/board_buffers.h"
#include "board/board_operations.h"
#include "board/module_record.h"
#include "shell/cursor_view.h"
#include "shell/editor_fixture.h"
#include "shell/shell_state.h"
#include "shell/view_settings.h"
#include "config/configuration_area.h"

namespace test_support {

void start_router(uint16_t grid, const std::string& keys) {
  start_editor(keys);
  autorouter::make_fresh_router_state();
  autorouter::strategy_state() = autorouter::StrategyState{};
  routing::load_route_parameters(config::configuration_area());
  netlist::netlist_state() = netlist::NetlistState{};
  board::BoardState& s = board::board_state();
  // The code is the highest layer number, so 1 means layers 0 and 1, the working pair set below.
  s.layer_count_code = 1;
  shell::cursor_view().grid = grid;
  shell::set_working_layer(0, 0);
  shell::set_working_layer(1, 1);
  shell::shell_state().free_system_memory = 0x9000;
  shell::view_settings().grid_allowed = true;
  shell::view_settings().via_type = shell::kThroughViaType;
}

std::vector<uint16_t> add_pads(const std::vector<PadSpec>& pads) {
  const uint32_t length = board::kModuleHeaderBytes + pads.size() * board::kPadRecordBytes;
  std::vector<uint8_t> image(length, 0);
  const board::ModuleHeader h{{image.data(), 0}};
  board::put_padded(h.stamp(), "STAMP", board::kModuleStampChars);
  h.set_magic(board::kModuleMagic);
  h.set_side(board::kComponentSide);
  // The box spans pad centres only. The starting values expect coordinates from 0 to 32000; with
  // no pads they remain, and the minimum exceeds the maximum.
  int16_t ymin = 32000, ymax = 0, xmin = 32000, xmax = 0;
  for (const PadSpec& p : pads) {
    ymin = std::min(ymin, p.y);
    ymax = std::max(ymax, p.y);
    xmin = std::min(xmin, p.x);
    xmax = std::max(xmax, p.x);
  }
  h.set_bounding_box(ymin, ymax, xmin, xmax);
  h.set_sections(0, 0, uint16_t(pads.size()));
  board::put_padded(h.module_name(), "U", board::kModuleNameChars);
  uint32_t at = h.name_text_end();
  for (const PadSpec& spec : pads) {
    const board::PadRecord p{{image.data(), at}};
    board::put_padded(p.pad_name(), "1", board::kPadNameChars);
    board::put_padded(p.net_name(), spec.net, board::kNetNameChars);
    p.set_type(spec.type);
    p.set_size(spec.vertical, spec.horizontal);
    p.set_orientation(spec.orientation);
    p.set_sides_byte(spec.sides);
    p.set_drill(28);
    p.set_position(spec.y, spec.x);
    at += board::kPadRecordBytes;
  }
  // Read before the append, while it still marks where the new module will begin; a reference is
  // this offset plus the pad's place in the image.
  const uint16_t module_offset = board::board_state().module_end;
  if (!board::append_module_image(image.data(), uint16_t(image.size()))) std::abort();
  std::vector<uint16_t> refs;
  for (size_t i = 0; i < pads.size(); ++i)
    refs.push_back(uint16_t(module_offset + h.name_text_end() + i * board::kPadRecordBytes));
  return refs;
}

uint16_t add_link(uint16_t pad_a, uint16_t pad_b) {
  const uint16_t index = netlist::link_count();
  if (!netlist::append_link(pad_a, pad_b)) std::abort();
  return index;
}

void use_strategy_text(const std::string& text) {
  autorouter::StrategyState& st = autorouter::strategy_state();
  autorouter::parse_strategy(reinterpret_cast<const uint8_t*>(text.data()), uint32_t(text.size()),
                             &st.strategy);
  st.loaded = 0;
  st.loaded_name = autorouter::kStrategyFileNames[0];
}

void use_shipped_strategy(uint8_t number) {
  autorouter::StrategyState& st = autorouter::strategy_state();
  // Nothing may count as loaded when load_strategy runs, so that an earlier strategy cannot stand
  // in for this one.
  st.loaded = autorouter::kNoStrategy;
  st.loaded_name = nullptr;
  autorouter::load_strategy(number);
  // Every link of the tests routes with this one, whatever the pass.
  autorouter::router_state().first_pass_strategy = number;
  autorouter::router_state().second_pass_strategy = number;
}

uint8_t cell_at_point(int16_t y, int16_t x, uint8_t layer) {
  // Division rounds down to the cell: at pitch 25, both 1000 and 1010 give 40. The pitch must
  // already be set, as it is the divisor.
  const uint16_t g = autorouter::routing_grid().pitch;
  uint8_t cell = 0xEE;
  autorouter::cell_read(uint16_t(y) / g, uint16_t(x) / g, layer, &cell);
  return cell;
}

}  // namespace test_support

#include "display/screen_services.h"

namespace test_support {
namespace {

std::vector<uint8_t> text_cells(int row, int column, int count) {
  std::vector<uint8_t> pixels;
  screen::select_full_screen();
  const int base = screen::text_base_line(int16_t(row));
  for (int y = base - 8; y <= base; ++y)
    for (int x = 8 * column; x < 8 * (column + count); ++x)
      pixels.push_back(screen::read_pixel(int16_t(x), int16_t(y)));
  screen::select_board_area();
  return pixels;
}

}  // namespace

// Draws the expected text over the cells and compares the pixels before and after: no change means
// it was already there. The $ ends the text and is not counted, so "Strategy $" covers 9 cells. A
// failed check leaves the drawn text on the screen.
bool shows(const char* text, int row, int column, uint8_t colour) {
  const int n = int(std::string(text).find('$'));
  const std::vector<uint8_t> before = text_cells(row, column, n);
  // Blank text over blank cells would also compare equal, so at least one pixel must have the
  // colour.
  bool lit = false;
  for (uint8_t p : before) lit = lit || p == colour;
  screen::select_full_screen();
  screen::draw_string(text, int16_t(column), int16_t(row), colour, 0, 0);
  const bool same = text_cells(row, column, n) == before;
  return lit && same;
}

}  // namespace test_support
