// A filled Layer plot of a dense board (6,000 track records in short runs,
// pads of every kind) through a driver that only counts its calls, beside
// the plain loop that bounds it: the same number of far calls with a block
// written before each. The reported time is the plot's; "ratio" is plot time
// over reference time.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <vector>

#include "board/board_buffers.h"
#include "board/board_operations.h"
#include "board/module_record.h"
#include "board/pad_record.h"
#include "platform/dos.h"
#include "platform/far.h"
#include "plot/pen_tables.h"
#include "plot/plot_job.h"
#include "plot/plot_settings.h"
#include "plot/plotter_driver.h"
#include "plot/plotter_entries.h"
#include "plot/plotter_interface.h"
#include "shell/editor_fixture.h"

namespace {

using Clock = std::chrono::steady_clock;

// Both stub functions raise this, so the benchmark can read how many far calls one plot made.
uint64_t g_calls = 0;
// Segment holding the stub's entry points and two scratch blocks, the paper size at 0x100 and the
// reference loop's point block at 0x200.
uint16_t g_segment = 0;
uint32_t counted(const uint16_t*, int) {
  ++g_calls;
  return 0;
}
// Leaves its answer in the driver segment and returns the far address of those two words, segment
// in the high half and offset in the low half.
uint32_t paper(const uint16_t*, int) {
  ++g_calls;
  uint8_t* at = dos::linear(g_segment, 0x100, 4);
  dos::poke16(at, 8000);
  dos::poke16(at + 2, 10000);
  return (uint32_t(g_segment) << 16) | 0x100;
}

// Binds a host function to each entry offset in a newly allocated segment, then marks the driver
// present at that segment. It must run before anything uses g_segment.
void install_counting_driver() {
  uint16_t largest = 0;
  if (dos::allocate(2048, &g_segment, &largest) != dos::kOk) std::abort();
  for (uint16_t offset : {plot::entry::kPort, plot::entry::kBeginPlot, plot::entry::kEndPlot,
                          plot::entry::kPenSpeed, plot::entry::kThirdValue, plot::entry::kSelectPen,
                          plot::entry::kDraw, plot::entry::kCircle, plot::entry::kFlash})
    dos::register_far_proc({offset, g_segment}, counted);
  dos::register_far_proc({plot::entry::kPaperSize, g_segment}, paper);
  plot::plotter_driver() = {true, {0, g_segment}};
}

void build_dense_board() {
  board::make_fresh_board_state();
  // Set after the fresh state, which puts this code back to 0; the value 1 means two layers.
  board::board_state().layer_count_code = 1;
  std::vector<uint8_t> image(board::kModuleHeaderBytes + 40 * board::kPadRecordBytes);
  const board::ModuleHeader h{{image.data(), 0}};
  h.set_magic(board::kModuleMagic);
  h.set_side(board::kComponentSide);
  h.set_sections(0, 0, 40);
  for (int i = 0; i < 40; ++i) {
    // The step of 24 must equal kPadRecordBytes, by which the image was sized.
    const board::PadRecord p{{image.data(), uint32_t(board::kModuleHeaderBytes + i * 24)}};
    p.set_type(uint8_t(1 + i % 5));
    p.set_size(60, int16_t(60 + 10 * (i % 3)));
    p.set_sides_byte(board::kBothSidesPad);
    // Five rows of eight pads, 200 apart: pad 39 lands at 500 + 4 * 200 = 1300 and 500 + 7 * 200 =
    // 1900.
    p.set_position(int16_t(500 + (i / 8) * 200), int16_t(500 + (i % 8) * 200));
  }
  board::append_module_image(image.data(), uint16_t(image.size()));
  // Three records a run make 2,000 runs for 6,000 records. Run 0 goes through (y, x) = (100, 100),
  // (100, 250) and (200, 350), a horizontal segment and then a 45-degree one, shapes the angle
  // rule leaves unchanged.
  for (int run = 0; board::board_state().track_count + 3 <= 6000; ++run) {
    const int16_t y = int16_t(100 + (run * 37) % 7000), x = int16_t(100 + (run * 53) % 9000);
    const int16_t ys[3] = {y, y, int16_t(y + 100)}, xs[3] = {x, int16_t(x + 150), int16_t(x + 250)};
    for (int k = 0; k < 3; ++k)
      board::append_point(
          board::kTrackBuffer,
          {board::track_flags(k ? 1 : 0, board::kTrackPoint, 0), 25, ys[k], xs[k], 0});
  }
}

void reference_calls(uint64_t calls) {
  uint8_t* block = dos::linear(g_segment, 0x200, plot::kPointBlockBytes);
  for (uint64_t i = 0; i < calls; ++i) {
    dos::poke16(block, uint16_t(i));
    dos::poke16(block + 4, uint16_t(i + 1));
    dos::far_call({plot::entry::kDraw, g_segment}, {g_segment, 0x200});
  }
}

void BM_PlotDenseLayer(benchmark::State& state) {
  static bool started = false;
  // The benchmark library may enter this function several times to settle the iteration count, so
  // the editor and driver are set up once while the board is rebuilt on each entry.
  if (!started) {
    test_support::start_editor();
    install_counting_driver();
    started = true;
  }
  build_dense_board();
  plot::reset_plot_settings();
  plot::ask_paper_extents();
  plot::pen_tables().pens[0].width = 10;
  double plot_seconds = 0, reference_seconds = 0;
  uint64_t calls = 0;
  for (auto _ : state) {
    g_calls = 0;
    const auto t0 = Clock::now();
    plot::run_plot(5);
    const auto t1 = Clock::now();
    // Taken before the reference loop, whose calls land in the same counter.
    calls = g_calls;
    reference_calls(calls);
    const auto t2 = Clock::now();
    const double d = std::chrono::duration<double>(t1 - t0).count();
    plot_seconds += d;
    reference_seconds += std::chrono::duration<double>(t2 - t1).count();
    state.SetIterationTime(d);
  }
  state.counters["driver_calls"] = double(calls);
  state.counters["ratio"] = reference_seconds > 0 ? plot_seconds / reference_seconds : 0;
}

BENCHMARK(BM_PlotDenseLayer)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
