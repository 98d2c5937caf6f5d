// Importing a large Gerber file (megabytes of strokes, far more than the
// track buffer holds) beside the plain scan that bounds it: the same bytes
// read through the file services in 32,768-byte pieces and every block end
// counted. Once the track buffer is full (it is packed once, then points
// are dropped), the import only parses, so the ratio stays the same for a
// file four times as long. The reported time is the import's, "ratio" is
// import time over scan time; the plain and the RS-274X reading are both
// measured.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "board/board_buffers.h"
#include "files/file_services.h"
#include "import/import_file.h"
#include "shell/editor_fixture.h"

namespace {

using Clock = std::chrono::steady_clock;

std::string file_name(bool declared) {
  char name[16];
  std::snprintf(name, sizeof name, "B%06d.%s", int(getpid() % 1000000), declared ? "GBX" : "GBR");
  return name;
}

// Strokes of 100 mils in rows, each its own run; the declared file in
// format 2.4 inches with a round aperture.
std::string generate(bool declared, int strokes) {
  std::string text =
      declared ? "G04 generated*\n%FSLAX24Y24*%\n%MOIN*%\n%ADD10C,0.010*%\nD10*\n" : "";
  char block[64];
  for (int i = 0; i < strokes; ++i) {
    const int y = 100 + (i % 3000) * 10, x = 100 + (i / 3000) * 200;
    if (declared) {
      std::snprintf(block, sizeof block, "X%dY-%dD02*\nX%dY-%dD01*\n", x * 10, y * 10,
                    (x + 100) * 10, y * 10);
    } else {
      std::snprintf(block, sizeof block, "X%dY%dD02*\nX%dY%dD01*\n", x, y, x + 100, y);
    }
    text += block;
  }
  if (!declared) text += "M02*\n";
  return text;
}

uint32_t scan(const char* name) {
  static uint8_t piece[32768];
  uint32_t blocks = 0;
  if (!files::open_named(name)) return 0;
  uint32_t remaining = files::open_file_size();
  while (remaining > 0) {
    const uint16_t n = uint16_t(remaining < sizeof piece ? remaining : sizeof piece);
    if (!files::read(piece, n)) break;
    for (uint16_t i = 0; i < n; ++i) blocks += piece[i] == '*';
    remaining -= n;
  }
  files::close();
  return blocks;
}

void BM_ImportLargeGerber(benchmark::State& state) {
  static bool started = false;
  if (!started) {
    // One key for the buffer full error that ends each import.
    test_support::start_editor(std::string(4096, ' '));
    started = true;
  }
  const bool declared = state.range(0) != 0;
  const std::string name = file_name(declared);
  {
    std::FILE* f = std::fopen(name.c_str(), "wb");
    const std::string text = generate(declared, int(state.range(1)));
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
    state.counters["bytes"] = double(text.size());
  }
  double import_seconds = 0, scan_seconds = 0;
  uint32_t blocks = 0;
  for (auto _ : state) {
    board::make_fresh_board_state();
    const auto t0 = Clock::now();
    const bool opened = files::open_named(name.c_str());
    file_import::read_open_file(file_import::ImportKind::kGerber, opened);
    const auto t1 = Clock::now();
    blocks = scan(name.c_str());
    benchmark::DoNotOptimize(blocks);
    const auto t2 = Clock::now();
    const double d = std::chrono::duration<double>(t1 - t0).count();
    import_seconds += d;
    scan_seconds += std::chrono::duration<double>(t2 - t1).count();
    state.SetIterationTime(d);
  }
  std::remove(name.c_str());
  state.counters["tracks"] = board::board_state().track_count;
  state.counters["blocks"] = blocks;
  state.counters["ratio"] = scan_seconds > 0 ? import_seconds / scan_seconds : 0;
}

BENCHMARK(BM_ImportLargeGerber)
    ->ArgsProduct({{0, 1}, {50000, 200000}})
    ->ArgNames({"declared", "strokes"})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
