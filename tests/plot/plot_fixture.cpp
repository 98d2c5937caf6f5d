/*
 * Prepares the editor, the logging plotter and the board contents for plot tests.
 * start_plot_machine() comes first, as it starts the editor and resets the plot state; the other
 * two helpers then append modules and track points to the board buffers.
 */
#include "plot_fixture.h"

#include <vector>

#include "board/board_buffers.h"
#include "board/module_record.h"
#include "board/pad_record.h"
#include "plot/pen_tables.h"
#include "plot/plot_output.h"
#include "plot/plot_settings.h"
#include "plot/plotter_interface.h"
#include "plot/tool_list.h"
#include "shell/editor_fixture.h"

namespace test_support {

void start_plot_machine(const std::string& keys) {
  start_editor(keys);
  install_logging_plotter();
  plot::reset_plot_settings();
  plot::reset_pen_tables();
  plot::reset_plot_run();
  plot::tool_list() = plot::ToolList{};
  plot::plotter_calls() = plot::PlotterCalls{};
  plot::ask_paper_extents();
  // Cleared after the paper query, so a test's log holds no calls from this setup.
  logging_plotter().calls.clear();
  board::board_state().layer_count_code = 1;  // two layers
}

void add_module_with_pads(std::initializer_list<PadSpec> pads, uint8_t side) {
  const uint32_t length =
      board::kModuleHeaderBytes + uint32_t(pads.size()) * board::kPadRecordBytes;
  std::vector<uint8_t> image(length, 0);
  const board::ModuleHeader h{{image.data(), 0}};
  h.set_magic(board::kModuleMagic);
  h.set_side(side);
  h.set_bounding_box(0, 100, 0, 100);
  h.set_sections(0, 0, uint16_t(pads.size()));
  board::put_padded(h.module_name(), "U1", board::kModuleNameChars);
  // The pad records end at pad_end(), so with two pads the first starts two record lengths before
  // it.
  uint32_t at = h.pad_end() - uint32_t(pads.size()) * board::kPadRecordBytes;
  for (const PadSpec& s : pads) {
    const board::PadRecord p{{image.data(), at}};
    board::put_padded(p.pad_name(), "1", board::kPadNameChars);
    board::put_padded(p.net_name(), "", board::kNetNameChars);
    p.set_type(s.type);
    p.set_size(s.vertical, s.horizontal);
    p.set_orientation(s.orientation);
    p.set_sides_byte(s.sides);
    p.set_position(s.y, s.x);
    at += board::kPadRecordBytes;
  }
  // A failed assertion leaves only this helper, and the calling test runs on. The length is passed
  // in 16 bits, so the image must stay below 65,536 bytes.
  ASSERT_TRUE(board::append_module_image(image.data(), uint16_t(image.size())));
}

void add_track_point(uint8_t join, uint8_t kind, uint8_t layer, uint8_t width, int16_t y,
                     int16_t x) {
  ASSERT_TRUE(board::append_point(board::kTrackBuffer,
                                  {board::track_flags(join, kind, layer), width, y, x, 0}));
}

}  // namespace test_support
