// The board redraw of a dense board (the track buffer full, the module
// buffer full of modules with pads) beside the plain loop that bounds it:
// the same lines, pad rectangles and rings drawn with Bresenham's rule into
// a linear 640 x 350 byte frame. The reported time is the redraw's; "ratio"
// is redraw time over reference time. Beside it, the conversion of the
// redrawn planes into the window's texture, against the redraw; and the
// redraw of the same board with tracks that name pads and one net
// highlighted, against the same reference.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "board/board_buffers.h"
#include "board/board_operations.h"
#include "board/board_walk.h"
#include "board/module_record.h"
#include "display/board_redraw.h"
#include "display/item_drawers.h"
#include "platform/machine.h"
#include "shell/cursor_view.h"
#include "shell/editor_fixture.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kWidth = 640, kHeight = 350;
constexpr int kTop = 12, kBottom = 319;  // the board area's rows

constexpr int kPadsPerModule = 16;
constexpr int kOutlinePoints = 5;
constexpr int16_t kModulePitch = 600;  // mils between module anchors
constexpr int kModulesPerRow = 14;
constexpr int kRunRecords = 5;         // records per track run
constexpr uint16_t kScale = 20;        // the whole dense area in view
constexpr int16_t kViewY = 3000, kViewX = 4200;

// Appends one module; false when the module buffer has no room for it.
bool add_module(int16_t y, int16_t x) {
  std::vector<uint8_t> image(board::kModuleHeaderBytes + board::kOutlinePointBytes * kOutlinePoints +
                             board::kNameTextBytes + board::kPadRecordBytes * kPadsPerModule);
  const board::ModuleHeader header{{image.data(), 0}};
  header.set_magic(board::kModuleMagic);
  header.set_side(board::kComponentSide);
  header.set_sections(kOutlinePoints, 1, kPadsPerModule);
  uint32_t off = board::kModuleHeaderBytes;
  const int16_t corners[kOutlinePoints][2] = {{-250, -250}, {-250, 250}, {250, 250}, {250, -250},
                                              {-250, -250}};
  for (int i = 0; i < kOutlinePoints; ++i, off += board::kOutlinePointBytes) {
    const board::OutlinePoint p{{image.data(), off}};
    p.set_join_flag(i ? 1 : 0);
    p.set_position(int16_t(y + corners[i][0]), int16_t(x + corners[i][1]));
  }
  const board::NameText name{{image.data(), off}};
  board::put_padded(name.text(), "U12", board::kNameTextChars);
  name.set_char_count(board::kNameTextChars);
  name.set_size(60, 40);
  name.set_reading_side(1);
  name.set_position(int16_t(y - 150), x);
  off += board::kNameTextBytes;
  for (int i = 0; i < kPadsPerModule; ++i, off += board::kPadRecordBytes) {
    const board::PadRecord p{{image.data(), off}};
    board::put_padded(p.net_name(), "N1", board::kNetNameChars);
    p.set_type(i % 2 ? board::kRectanglePad : board::kCirclePad);
    p.set_size(60, 60);
    p.set_sides_byte(board::kBothSidesPad);
    p.set_position(int16_t(y + (i / 8) * 200 - 100), int16_t(x + (i % 8) * 60 - 210));
  }
  if (board::board_state().module_end + image.size() >= board::kModuleRecordsLimit) return false;
  return board::append_module_image(image.data(), uint16_t(image.size()));
}

// A full board: modules on a grid until the module buffer is full, and
// runs of tracks between them, every other run ending in a via.
void build_dense_board() {
  board::make_fresh_board_state();
  board::board_state().layer_count_code = 1;
  for (int i = 0; add_module(int16_t(300 + (i / kModulesPerRow) * kModulePitch),
                             int16_t(300 + (i % kModulesPerRow) * kModulePitch));
       ++i) {
  }
  for (int run = 0; board::board_state().track_count + kRunRecords <= board::kTrackCapacity; ++run) {
    const int16_t y = int16_t(100 + (run * 37) % 7800), x = int16_t(100 + (run * 53) % 8000);
    const uint8_t layer = uint8_t(run & 1);
    const int16_t ys[kRunRecords] = {y, y, int16_t(y + 200), int16_t(y + 200), int16_t(y + 200)};
    const int16_t xs[kRunRecords] = {x, int16_t(x + 300), int16_t(x + 500), int16_t(x + 800),
                                     int16_t(x + 800)};
    for (int k = 0; k < kRunRecords; ++k) {
      const bool via = (run & 2) && k == kRunRecords - 2;
      const uint8_t kind = via ? board::kThroughVia : board::kTrackPoint;
      const uint8_t on = k == kRunRecords - 1 && (run & 2) ? uint8_t(layer ^ 1) : layer;
      board::append_point(board::kTrackBuffer,
                          board::PointValue{board::track_flags(k ? 1 : 0, kind, on),
                                            uint8_t(via ? 60 : 12), ys[k], xs[k], 0});
    }
  }
}

constexpr int kNets = 40;  // net names N0 .. N39 over the pads of the wired board

// The module record whose anchor lies nearest (y, x) on the grid of
// build_dense_board, or the last one when the grid ends before.
uint16_t module_near(const std::vector<uint16_t>& modules, int16_t y, int16_t x) {
  const int row = std::max(0, (y - 300 + kModulePitch / 2) / kModulePitch);
  const int col = std::clamp((x - 300 + kModulePitch / 2) / kModulePitch, 0, kModulesPerRow - 1);
  const size_t i = std::min(size_t(row) * kModulesPerRow + size_t(col), modules.size() - 1);
  return modules[i];
}

// The dense board with nets: the pads get kNets net names in turn, and
// every record of a track run takes as its reference word a pad of the
// module nearest the run's start, as routed tracks do.
void wire_dense_board() {
  std::vector<uint16_t> modules;
  int n = 0;
  for (uint16_t m = board::first_module(); m != board::kNoRecord; m = board::next_module(m)) {
    modules.push_back(m);
    for (uint16_t p = board::first_pad(m); p != board::kNoRecord; p = board::next_pad(m, p), ++n) {
      char name[8];
      std::snprintf(name, sizeof name, "N%d", n % kNets);
      board::put_padded(board::pad_at(p).net_name(), name, board::kNetNameChars);
    }
  }
  const uint16_t count = board::board_state().track_count;
  for (uint16_t i = 0; i < count; i = uint16_t(i + kRunRecords)) {
    const board::PointRecord start = board::point_record(board::kTrackBuffer, i);
    const uint16_t m = module_near(modules, start.y(), start.x());
    const uint16_t pad =
        uint16_t(board::first_pad(m) + (i / kRunRecords) % kPadsPerModule * board::kPadRecordBytes);
    for (uint16_t k = 0; k < kRunRecords && i + k < count; ++k)
      board::point_record(board::kTrackBuffer, uint16_t(i + k)).set_reference_word(pad);
  }
}

struct Frame {
  std::vector<uint8_t> bytes = std::vector<uint8_t>(kWidth * kHeight);
  void plot(int x, int y, uint8_t c) {
    if (x >= 0 && x < kWidth && y >= kTop && y <= kBottom) bytes[y * kWidth + x] |= c;
  }
  void line(int x1, int y1, int x2, int y2, uint8_t c) {
    const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
      plot(x1, y1, c);
      if (x1 == x2 && y1 == y2) return;
      const int e2 = 2 * err;
      if (e2 >= dy) {
        err += dy;
        x1 += sx;
      }
      if (e2 <= dx) {
        err += dx;
        y1 += sy;
      }
    }
  }
  void rectangle(int x1, int y1, int x2, int y2, uint8_t c) {
    line(x1, y1, x2, y1, c);
    line(x2, y1, x2, y2, c);
    line(x2, y2, x1, y2, c);
    line(x1, y2, x1, y1, c);
  }
};

// The reference: every module outline segment, pad and track segment of
// the same board as one Bresenham line or rectangle outline in the frame.
[[gnu::noinline]] void reference_draw(Frame& f) {
  std::memset(f.bytes.data(), 0, f.bytes.size());
  auto map = [](int16_t by, int16_t bx, int* y, int* x) {
    int16_t sy, sx;
    shell::board_to_screen(by, bx, &sy, &sx);
    *y = sy;
    *x = sx;
  };
  for (uint16_t m = board::first_module(); m != board::kNoRecord; m = board::next_module(m)) {
    int py = 0, px = 0;
    for (uint16_t p = board::first_outline_point(m); p != board::kNoRecord;
         p = board::next_outline_point(m, p)) {
      const board::OutlinePoint o = board::outline_point_at(p);
      int y, x;
      map(o.y(), o.x(), &y, &x);
      if (o.join_flag()) f.line(px, py, x, y, 5);
      py = y;
      px = x;
    }
    for (uint16_t p = board::first_pad(m); p != board::kNoRecord; p = board::next_pad(m, p)) {
      const board::PadRecord pad = board::pad_at(p);
      int y1, x1, y2, x2;
      map(int16_t(pad.y() - 30), int16_t(pad.x() - 30), &y1, &x1);
      map(int16_t(pad.y() + 30), int16_t(pad.x() + 30), &y2, &x2);
      f.rectangle(x1, y1, x2, y2, 3);
    }
  }
  const uint16_t count = board::board_state().track_count;
  for (uint16_t i = 0; i + 1 < count; ++i) {
    const board::PointRecord a = board::point_record(board::kTrackBuffer, i);
    const board::PointRecord b = board::point_record(board::kTrackBuffer, uint16_t(i + 1));
    if (!b.join_flag()) continue;
    int y1, x1, y2, x2;
    map(a.y(), a.x(), &y1, &x1);
    map(b.y(), b.x(), &y2, &x2);
    f.line(x1, y1, x2, y2, 1);
  }
}

// The started editor with the dense board in view.
void show_dense_board() {
  static bool started = false;
  if (!started) {
    test_support::start_editor();
    started = true;
  }
  build_dense_board();
  shell::CursorView& v = shell::cursor_view();
  v.scale = kScale;
  v.view_y = kViewY;
  v.view_x = kViewX;
  v.cursor_enabled = false;
}

// A redraw and the reference drawing in turn for every iteration, the
// iteration's time the redraw's; gives redraw time over reference time.
double redraw_against_reference(benchmark::State& state) {
  Frame frame;
  double redraw_seconds = 0, reference_seconds = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    display::redraw();
    const auto t1 = Clock::now();
    reference_draw(frame);
    benchmark::DoNotOptimize(frame.bytes.data());
    benchmark::ClobberMemory();
    const auto t2 = Clock::now();
    const double d = std::chrono::duration<double>(t1 - t0).count();
    redraw_seconds += d;
    reference_seconds += std::chrono::duration<double>(t2 - t1).count();
    state.SetIterationTime(d);
  }
  return reference_seconds > 0 ? redraw_seconds / reference_seconds : 0;
}

void BM_RedrawDenseBoard(benchmark::State& state) {
  show_dense_board();
  const double ratio = redraw_against_reference(state);
  state.counters["tracks"] = board::board_state().track_count;
  state.counters["module_bytes"] = board::board_state().module_end;
  state.counters["ratio"] = ratio;
}

// The redraw of the dense board whose tracks all name pads, with one net
// highlighted: every same-layer track pair asks whether its pad is of the
// highlighted net. "ratio" is redraw time over the same reference drawing.
void BM_RedrawDenseBoardHighlighted(benchmark::State& state) {
  show_dense_board();
  wire_dense_board();
  const uint16_t highlighted = board::first_pad(board::first_module());
  display::drawing_state().highlighted_net = highlighted;
  const double ratio = redraw_against_reference(state);
  int marked = 0;  // track records of the highlighted net
  for (uint16_t i = 0; i < board::board_state().track_count; ++i)
    marked +=
        display::in_highlighted_net(board::point_record(board::kTrackBuffer, i).reference_word());
  display::drawing_state().highlighted_net = 0;
  state.counters["marked"] = marked;
  state.counters["tracks"] = board::board_state().track_count;
  state.counters["module_bytes"] = board::board_state().module_end;
  state.counters["ratio"] = ratio;
}

// What the window does with a changed screen: the planes of the redrawn
// board converted to the colours of its texture. "ratio" is conversion time
// over redraw time; the reported time is the conversion's.
void BM_FrameUpload(benchmark::State& state) {
  show_dense_board();
  std::vector<uint32_t> texture(size_t(kWidth) * kHeight);
  double upload_seconds = 0, redraw_seconds = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    display::redraw();
    const auto t1 = Clock::now();
    machine::render_frame(texture.data());
    benchmark::DoNotOptimize(texture.data());
    benchmark::ClobberMemory();
    const auto t2 = Clock::now();
    const double d = std::chrono::duration<double>(t2 - t1).count();
    upload_seconds += d;
    redraw_seconds += std::chrono::duration<double>(t1 - t0).count();
    state.SetIterationTime(d);
  }
  state.counters["ratio"] = redraw_seconds > 0 ? upload_seconds / redraw_seconds : 0;
}

BENCHMARK(BM_RedrawDenseBoard)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameUpload)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedrawDenseBoardHighlighted)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
