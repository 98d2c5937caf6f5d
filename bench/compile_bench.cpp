// The netlist compile of a dense board (the module buffer full of modules
// with pads, nets of 16 pads across the modules, about 1,950 links, and
// short tracks everywhere) beside the plain loop that bounds its linking:
// Prim's minimum spanning tree over each net's pads with the same Manhattan
// distance. The reported time is the compile's; "ratio" is compile time
// over reference time.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "board/board_buffers.h"
#include "board/board_operations.h"
#include "board/board_walk.h"
#include "board/module_record.h"
#include "netlist/compile.h"
#include "netlist/net_buffer.h"
#include "shell/editor_fixture.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kPadsPerModule = 16;
constexpr int16_t kModulePitch = 600;
constexpr int kModulesPerRow = 12;
// Pad i of module m joins net (m + 7i) % 130. Within one module 7i reaches only 105, so its 16
// pads land on 16 different nets. Any 130 modules in a row give each net exactly 16 pads, hence
// 130 x 15 = 1,950 links.
constexpr int kNets = 130;

// Builds the record in a local image, zero where no setter writes, and hands it over whole. A
// false result, for a full buffer or a refused append, ends the module loop in build_dense_board.
bool add_module(int index) {
  const int16_t y = int16_t(300 + (index / kModulesPerRow) * kModulePitch);
  const int16_t x = int16_t(300 + (index % kModulesPerRow) * kModulePitch);
  std::vector<uint8_t> image(board::kModuleHeaderBytes + board::kNameTextBytes +
                             board::kPadRecordBytes * kPadsPerModule);
  const board::ModuleHeader header{{image.data(), 0}};
  header.set_magic(board::kModuleMagic);
  header.set_side(board::kComponentSide);
  header.set_sections(0, 1, kPadsPerModule);
  // The box reaches 250 each way from the centre, so at a pitch of 600 neighbours stay 100 apart.
  // It also has to hold the pads: their centres lie up to 210 out in x, and half a pad adds 30.
  header.set_bounding_box(int16_t(y - 250), int16_t(y + 250), int16_t(x - 250), int16_t(x + 250));
  uint32_t off = board::kModuleHeaderBytes + board::kNameTextBytes;
  for (int i = 0; i < kPadsPerModule; ++i, off += board::kPadRecordBytes) {
    const board::PadRecord p{{image.data(), off}};
    std::string net = "N";
    net += std::to_string((index + i * 7) % kNets);
    board::put_padded(p.pad_name(), std::to_string(i + 1).c_str(), board::kPadNameChars);
    board::put_padded(p.net_name(), net.c_str(), board::kNetNameChars);
    p.set_type(board::kCirclePad);
    p.set_size(60, 60);
    p.set_sides_byte(board::kBothSidesPad);
    p.set_position(int16_t(y + (i / 8) * 200 - 100), int16_t(x + (i % 8) * 60 - 210));
  }
  if (board::board_state().module_end + image.size() >= board::kModuleRecordsLimit) return false;
  return board::append_module_image(image.data(), uint16_t(image.size()));
}

void build_dense_board() {
  board::make_fresh_board_state();
  board::board_state().layer_count_code = 1;
  for (int i = 0; add_module(i); ++i) {
  }
  // Short two-segment runs between the modules, half of them on each layer.
  for (int run = 0; board::board_state().track_count + 3 <= 6000; ++run) {
    // 37 and 53 share no factor with 7000, so neither coordinate repeats within 7000 runs. Run 1
    // starts at y = 137, x = 153 and goes on to (137, 303) and (237, 403): a level segment, then a
    // diagonal one.
    const int16_t y = int16_t(100 + (run * 37) % 7000), x = int16_t(100 + (run * 53) % 7000);
    const uint8_t layer = uint8_t(run & 1);
    const int16_t ys[3] = {y, y, int16_t(y + 100)}, xs[3] = {x, int16_t(x + 150), int16_t(x + 250)};
    for (int k = 0; k < 3; ++k)
      board::append_point(
          board::kTrackBuffer,
          {board::track_flags(k ? 1 : 0, board::kTrackPoint, layer), 12, ys[k], xs[k], 0});
  }
}

// Prim's tree over each net's pads: the pads grouped by net name, then for
// each net the n - 1 nearest additions with a distance array.
uint64_t reference_trees() {
  struct Pad {
    int32_t y, x;
  };
  std::vector<std::vector<Pad>> nets(kNets);
  for (uint16_t m = board::first_module(); m != board::kNoRecord; m = board::next_module(m))
    for (uint16_t p = board::first_pad(m); p != board::kNoRecord; p = board::next_pad(m, p)) {
      const board::PadRecord pad = board::pad_at(p);
      // Undoes the naming in add_module: N129 gives 129 once the leading letter is skipped. The
      // result indexes nets unchecked, so every pad must carry a number below kNets.
      const int net = std::atoi(reinterpret_cast<const char*>(pad.net_name()) + 1);
      nets[size_t(net)].push_back({pad.y(), pad.x()});
    }
  uint64_t total = 0;
  std::vector<uint32_t> best;
  std::vector<uint8_t> in_tree;
  for (const auto& net : nets) {
    const size_t n = net.size();
    if (n < 2) continue;
    best.assign(n, UINT32_MAX);
    in_tree.assign(n, 0);
    size_t current = 0;
    in_tree[0] = 1;
    for (size_t added = 1; added < n; ++added) {
      size_t next = 0;
      uint32_t next_distance = UINT32_MAX;
      for (size_t j = 0; j < n; ++j) {
        if (in_tree[j]) continue;
        const uint32_t d =
            uint32_t(std::abs(net[current].y - net[j].y) + std::abs(net[current].x - net[j].x));
        // best[j] keeps pad j's distance to the nearest pad in the tree, so only the pad added
        // last has to be compared. With pads at 0, 10 and 4 on a line, the first round takes the
        // one at 4; from there the distance to the last drops from 10 to 6, and the total is 10.
        if (d < best[j]) best[j] = d;
        if (best[j] < next_distance) {
          next_distance = best[j];
          next = j;
        }
      }
      in_tree[next] = 1;
      total += next_distance;
      current = next;
    }
  }
  return total;
}

void BM_CompileDenseBoard(benchmark::State& state) {
  // The library may call this function several times while it settles on an iteration count, but
  // the editor is started only once.
  static bool started = false;
  if (!started) {
    test_support::start_editor();
    started = true;
  }
  build_dense_board();
  double compile_seconds = 0, reference_seconds = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    netlist::build_netlist();
    const auto t1 = Clock::now();
    benchmark::DoNotOptimize(reference_trees());
    const auto t2 = Clock::now();
    const double d = std::chrono::duration<double>(t1 - t0).count();
    compile_seconds += d;
    reference_seconds += std::chrono::duration<double>(t2 - t1).count();
    // Reports the compile alone; the time of the reference trees goes only into the ratio.
    state.SetIterationTime(d);
  }
  state.counters["pads"] = netlist::count_pads();
  state.counters["links"] = netlist::link_count();
  state.counters["tracks"] = board::board_state().track_count;
  state.counters["ratio"] = reference_seconds > 0 ? compile_seconds / reference_seconds : 0;
}

BENCHMARK(BM_CompileDenseBoard)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
