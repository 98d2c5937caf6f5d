// The display driver's clear, fill, line and text functions, each timed
// beside the plain loop that bounds it: a memset of the four planes, a span
// fill of a linear frame, a Bresenham on a linear 640 x 350 byte frame and a
// direct glyph blit. The reported time is the driver's; "ratio" is driver
// time over reference time.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "platform/dos.h"
#include "platform/ega.h"
#include "platform/far.h"
#include "platform/machine.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kWidth = 640, kHeight = 350, kPageBytes = 80 * 350;

struct Driver {
  dos::FarPtr entry;
  uint16_t data = 0;
  bool ready = false;

  // Any step that fails returns with ready still false, which run_pair reports as a skipped
  // benchmark. The resize comes first because a DOS program normally owns the free memory, and the
  // two allocations need some of it released.
  Driver() {
    std::filesystem::current_path(PCB_BINARY_DIR);
    machine::Options options;
    options.headless = true;
    options.mouse = false;
    machine::start(options);
    uint16_t largest = 0, load = 0;
    if (dos::resize(dos::psp_segment(), 0x100, &largest) != dos::kOk) return;
    if (dos::allocate(3072, &load, &largest) != dos::kOk) return;
    if (dos::load_overlay("workspace\\DRIVER\\GRDRVA.DRV", load) != dos::kOk) return;
    if (dos::allocate(64, &data, &largest) != dos::kOk) return;
    // This first call passes the address of the data block. The words at offsets 2 and 4 are read
    // only afterwards, as the offset and segment of the entry that all later calls use.
    dos::far_call({0, load}, {data, 0});
    const uint8_t* link = dos::linear(data, 0, 6);
    entry = {dos::peek16(link + 2), dos::peek16(link + 4)};
    ready = call({0, data, 8, 1, data, 10}) == 0;
  }
  uint32_t call(std::initializer_list<uint16_t> words) { return dos::far_call(entry, words); }
};

// Built on first use, so the machine starts once and the benchmarks share one driver and its
// settings.
Driver& driver() {
  static Driver d;
  return d;
}

// Times `driver_op` and `reference_op` alternately; reports the driver's time.
template <class D, class R>
void run_pair(benchmark::State& state, D driver_op, R reference_op) {
  if (!driver().ready) {
    state.SkipWithError("display driver not loaded");
    return;
  }
  double driver_seconds = 0, reference_seconds = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    driver_op();
    const auto t1 = Clock::now();
    reference_op();
    // Makes the compiler treat the reference's writes as seen, so they are not dropped as dead
    // stores.
    benchmark::ClobberMemory();
    const auto t2 = Clock::now();
    const double d = std::chrono::duration<double>(t1 - t0).count();
    driver_seconds += d;
    reference_seconds += std::chrono::duration<double>(t2 - t1).count();
    state.SetIterationTime(d);
  }
  state.counters["ratio"] = reference_seconds > 0 ? driver_seconds / reference_seconds : 0;
}

std::vector<uint8_t>& linear_frame() {
  static std::vector<uint8_t> frame(kWidth * kHeight);
  return frame;
}

void BM_ClearScreen(benchmark::State& state) {
  static std::array<std::vector<uint8_t>, 4> planes;
  for (auto& p : planes) p.resize(kPageBytes);
  Driver& d = driver();
  run_pair(
      state,
      [&] {
        d.call({12, 0, 0, 639, 349});
      },
      [&] {
        for (auto& p : planes) std::memset(p.data(), 0, p.size());
        benchmark::DoNotOptimize(planes[3].data());
      });
}

void BM_FillRectangle(benchmark::State& state) {
  Driver& d = driver();
  d.call({34, 5});
  run_pair(
      state,
      [&] {
        d.call({90, 13, 20, 612, 300});
      },
      [&] {
        uint8_t* f = linear_frame().data();
        // Both edges are inclusive: 600 pixels in each of 281 rows. Neither 13 nor 613 is a
        // multiple of 8, so with eight pixels to a plane byte the rectangle begins and ends inside
        // a byte.
        for (int y = 20; y <= 300; ++y) std::memset(f + y * kWidth + 13, 5, 612 - 13 + 1);
        benchmark::DoNotOptimize(f);
      });
}

// Draws both ends and does not clip, so they must lie inside the frame. From (0, 0) to (2, 1) err
// starts at 1; the first pass steps x and y to (1, 1) and leaves err at 2, the second steps x
// alone. e2 is taken once per pass because the x step changes err before the y test.
void bresenham(uint8_t* frame, int x1, int y1, int x2, int y2, uint8_t colour) {
  const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
  const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    frame[y1 * kWidth + x1] = colour;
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

// A fan of lines in all directions, the kind a board redraw produces.
constexpr int kFanLines = 32;
// The modulo keeps each end inside the frame: i = 7 gives x = 679 % 640 = 39 and y = 371 % 350 =
// 21.
int fan_x(int i) { return (i * 97) % kWidth; }
int fan_y(int i) { return (i * 53) % kHeight; }

void BM_Line(benchmark::State& state) {
  Driver& d = driver();
  d.call({34, 3});
  run_pair(
      state,
      [&] {
        for (int i = 0; i < kFanLines; ++i)
          d.call({42, 320, 175, uint16_t(fan_x(i)), uint16_t(fan_y(i))});
      },
      [&] {
        uint8_t* f = linear_frame().data();
        for (int i = 0; i < kFanLines; ++i) bresenham(f, 320, 175, fan_x(i), fan_y(i), 3);
        benchmark::DoNotOptimize(f);
      });
}

void BM_Text(benchmark::State& state) {
  Driver& d = driver();
  d.call({34, 15});
  static const char kLine[] = "U1 74LS244 RN3 C12 +5V GND /RESET D0 D1 D2 D3 A15 CLK OSC";
  const uint8_t length = uint8_t(sizeof kLine - 1);
  // The text is stored with its length byte first, at the offset 0x40 that call 56 is given below.
  uint8_t* counted = dos::linear(d.data, 0x40, 1u + length);
  counted[0] = length;
  std::memcpy(counted + 1, kLine, length);
  // Stand-in glyphs of the same size as the driver's: eight bytes each.
  static std::array<uint8_t, 96 * 8> glyphs;
  for (size_t i = 0; i < glyphs.size(); ++i) glyphs[i] = uint8_t(i * 37 + 11);
  static std::vector<uint8_t> bits(kPageBytes);
  constexpr int kX = 13, kY = 100;  // unaligned, as text usually is
  run_pair(
      state,
      [&] {
        d.call({56, d.data, 0x40, kX, kY});
      },
      [&] {
        for (int c = 0; c < length; ++c) {
          const uint8_t* g = &glyphs[(uint8_t(kLine[c]) - 32) * 8];
          const int x = kX + 8 * c, shift = x & 7;
          for (int k = 0; k < 8; ++k) {
            // Glyph byte 0 goes on row kY and the later ones above it, up to row 93. From x = 13
            // in steps of 8 the shift is 5 for every character, so each glyph row is split: three
            // bits in one byte, five in the next.
            uint8_t* row = &bits[(kY - k) * 80 + (x >> 3)];
            row[0] |= uint8_t(g[k] >> shift);
            if (shift) row[1] |= uint8_t(g[k] << (8 - shift));
          }
        }
        benchmark::DoNotOptimize(bits.data());
      });
}

BENCHMARK(BM_ClearScreen)->UseManualTime();
BENCHMARK(BM_FillRectangle)->UseManualTime();
BENCHMARK(BM_Line)->UseManualTime();
BENCHMARK(BM_Text)->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
