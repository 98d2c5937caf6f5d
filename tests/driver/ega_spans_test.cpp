// The runs of bytes of the emulated EGA against the byte-by-byte CPU
// accesses they stand for: for every register setting and every kind of run,
// the same plane bytes and the same latches afterwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "ega_ports.h"
#include "platform/ega.h"

namespace {


struct Registers {
  const char* name;
  uint8_t map_mask, mode, data_rotate, set_reset, enable_set_reset, bit_mask;
};

// Write modes 0..3, every function, rotation, set/reset on some planes,
// partial bit masks and map masks, the read mode bit set beside a write mode.
const Registers kRegisters[] = {
    {"mode0_replace_all_planes", 0x0F, 0x00, 0x00, 0x00, 0x00, 0xFF},
    {"mode0_or_two_planes", 0x05, 0x00, 0x10, 0x00, 0x00, 0xFF},
    {"mode0_and_bit_mask", 0x0F, 0x00, 0x08, 0x00, 0x00, 0x3C},
    {"mode0_xor_rotate_3", 0x0E, 0x00, 0x1B, 0x00, 0x00, 0xFF},
    {"mode0_xor_bit_mask", 0x0B, 0x00, 0x18, 0x00, 0x00, 0x5A},
    {"mode0_or_bit_mask_set_reset_one_plane", 0x0F, 0x00, 0x10, 0x03, 0x01, 0xC3},
    {"mode0_replace_rotate_bit_mask", 0x0F, 0x00, 0x05, 0x00, 0x00, 0xA5},
    {"mode0_set_reset_some_planes", 0x0F, 0x00, 0x00, 0x09, 0x03, 0xF0},
    {"mode0_set_reset_or_rotate", 0x0B, 0x00, 0x12, 0x06, 0x0F, 0x7E},
    {"mode0_set_reset_xor", 0x0F, 0x08, 0x18, 0x0C, 0x0A, 0xFF},
    {"mode1_latch_copy", 0x0F, 0x01, 0x00, 0x00, 0x00, 0x00},
    {"mode1_latch_copy_some_planes", 0x06, 0x01, 0x18, 0x05, 0x0F, 0x81},
    {"mode2_colour_replace", 0x0F, 0x02, 0x00, 0x00, 0x00, 0xFF},
    {"mode2_colour_xor_bit_mask", 0x0D, 0x02, 0x1A, 0x0F, 0x0F, 0x5A},
    {"mode2_colour_and", 0x0F, 0x0A, 0x08, 0x00, 0x00, 0xE7},
    {"mode3_keeps_planes", 0x0F, 0x03, 0x10, 0x00, 0x00, 0xFF},
    {"no_planes", 0x00, 0x00, 0x00, 0x00, 0x00, 0xFF},
};

struct Run {
  const char* name;
  std::function<void(uint8_t value)> fast;
  std::function<void(uint8_t value)> slow;
};

void modify_bytes(uint32_t offset, uint32_t count, uint8_t value) {
  for (uint32_t i = 0; i < count; ++i) {
    ega::read(uint16_t(offset + i));
    ega::write(uint16_t(offset + i), value);
  }
}

void copy_bytes(uint32_t from, uint32_t to, uint32_t count, uint8_t value) {
  for (uint32_t i = 0; i < count; ++i) {
    ega::read(uint16_t(from + i));
    ega::write(uint16_t(to + i), value);
  }
}

void rect_bytes(uint32_t offset, uint32_t count, uint32_t rows, uint32_t stride, uint8_t value) {
  for (uint32_t r = 0; r < rows; ++r) modify_bytes(offset + r * stride, count, value);
}

// Each kind of run, and the cases where it cannot be done a row at a time.
const Run kRuns[] = {
    {"modify_one_byte", [](uint8_t v) { ega::modify(1234, v); },
     [](uint8_t v) { modify_bytes(1234, 1, v); }},
    // Scattered bytes with masks of their own; offsets repeat (the second
    // reads what the first wrote), go back, and end at the plane's last byte.
    {"modify_list",
     [](uint8_t v) {
       const uint16_t offsets[] = {90, 91, 171, 90, 7000, 12, 0xFFFF};
       const uint8_t values[] = {v, uint8_t(~v), 0x81, uint8_t(v ^ 0x5A), 0xFF, 0x01, v};
       uint32_t entries[7];
       for (int i = 0; i < 7; ++i) entries[i] = ega::list_entry(offsets[i], values[i]);
       ega::modify_list(entries, 7);
     },
     [](uint8_t v) {
       const uint16_t offsets[] = {90, 91, 171, 90, 7000, 12, 0xFFFF};
       const uint8_t values[] = {v, uint8_t(~v), 0x81, uint8_t(v ^ 0x5A), 0xFF, 0x01, v};
       for (int i = 0; i < 7; ++i) modify_bytes(offsets[i], 1, values[i]);
     }},
    // The last byte was changed before in the same list: its latches are
    // what the earlier change left.
    {"modify_list_last_repeats",
     [](uint8_t v) {
       const uint32_t entries[] = {ega::list_entry(500, v), ega::list_entry(501, 0x0F),
                                   ega::list_entry(500, uint8_t(~v))};
       ega::modify_list(entries, 3);
     },
     [](uint8_t v) {
       modify_bytes(500, 1, v);
       modify_bytes(501, 1, 0x0F);
       modify_bytes(500, 1, uint8_t(~v));
     }},
    {"modify_span", [](uint8_t v) { ega::modify_span(801, 78, v); },
     [](uint8_t v) { modify_bytes(801, 78, v); }},
    {"modify_span_wrapping", [](uint8_t v) { ega::modify_span(0xFFF0, 40, v); },
     [](uint8_t v) { modify_bytes(0xFFF0, 40, v); }},
    {"modify_rect_columns", [](uint8_t v) { ega::modify_rect(163, 5, 30, 80, v); },
     [](uint8_t v) { rect_bytes(163, 5, 30, 80, v); }},
    {"modify_rect_whole_rows", [](uint8_t v) { ega::modify_rect(0, 80, 350, 80, v); },
     [](uint8_t v) { rect_bytes(0, 80, 350, 80, v); }},
    {"modify_rect_overlapping_rows", [](uint8_t v) { ega::modify_rect(500, 20, 6, 7, v); },
     [](uint8_t v) { rect_bytes(500, 20, 6, 7, v); }},
    {"modify_rect_wrapping", [](uint8_t v) { ega::modify_rect(0xFF00, 16, 5, 80, v); },
     [](uint8_t v) { rect_bytes(0xFF00, 16, 5, 80, v); }},
    {"write_span",
     [](uint8_t v) { ega::write_span(300, 200, v); },
     [](uint8_t v) {
       for (uint32_t i = 0; i < 200; ++i) ega::write(uint16_t(300 + i), v);
     }},
    {"write_span_wrapping",
     [](uint8_t v) { ega::write_span(0xFFFE, 9, v); },
     [](uint8_t v) {
       for (uint32_t i = 0; i < 9; ++i) ega::write(uint16_t(0xFFFE + i), v);
     }},
    {"copy_span_apart", [](uint8_t v) { ega::copy_span(2000, 0x6D80, 300, v); },
     [](uint8_t v) { copy_bytes(2000, 0x6D80, 300, v); }},
    {"copy_span_onto_itself", [](uint8_t v) { ega::copy_span(4000, 4000, 64, v); },
     [](uint8_t v) { copy_bytes(4000, 4000, 64, v); }},
    {"copy_span_overlapping_behind", [](uint8_t v) { ega::copy_span(4000, 3990, 64, v); },
     [](uint8_t v) { copy_bytes(4000, 3990, 64, v); }},
    {"copy_span_overlapping_ahead", [](uint8_t v) { ega::copy_span(4000, 4010, 64, v); },
     [](uint8_t v) { copy_bytes(4000, 4010, 64, v); }},
    {"copy_span_wrapping", [](uint8_t v) { ega::copy_span(0xFFF8, 100, 20, v); },
     [](uint8_t v) { copy_bytes(0xFFF8, 100, 20, v); }},
    // Registers that change between two runs must reach the second one.
    {"modify_then_new_function_and_mask",
     [](uint8_t v) {
       ega::modify_span(640, 30, v);
       graphics(3, 0x18);
       graphics(8, 0x3F);
       ega::modify(650, v);
       graphics(1, 0x0F);
       ega::modify_span(700, 9, v);
     },
     [](uint8_t v) {
       modify_bytes(640, 30, v);
       graphics(3, 0x18);
       graphics(8, 0x3F);
       modify_bytes(650, 1, v);
       graphics(1, 0x0F);
       modify_bytes(700, 9, v);
     }},
};

struct Snapshot {
  std::vector<uint8_t> planes[4];
  uint8_t latches[4];
  bool dirty;
};

// Random planes and latches, then the registers of the row.
void set_up(uint32_t seed, const Registers& r) {
  ega::reset();
  std::mt19937 random(seed);
  for (int p = 0; p < 4; ++p) {
    sequencer(2, uint8_t(1 << p));
    for (uint32_t o = 0; o < ega::kPlaneBytes; ++o) ega::write(uint16_t(o), uint8_t(random()));
  }
  ega::read(uint16_t(random()));
  ega::take_dirty();
  sequencer(2, r.map_mask);
  graphics(5, r.mode);
  graphics(3, r.data_rotate);
  graphics(0, r.set_reset);
  graphics(1, r.enable_set_reset);
  graphics(8, r.bit_mask);
}

Snapshot snapshot() {
  Snapshot s;
  for (int p = 0; p < 4; ++p) s.planes[p].assign(ega::plane(p), ega::plane(p) + ega::kPlaneBytes);
  ega::read_latches(s.latches);
  s.dirty = ega::take_dirty();
  return s;
}

class EgaRuns
    : public ::testing::TestWithParam<std::tuple<Registers, Run>> {};

// Catches a run that leaves other plane bytes, latches or the dirty flag than
// the CPU accesses it stands for.
TEST_P(EgaRuns, GiveTheSamePlanesAndLatchesAsTheByteLoop) {
  const auto& [registers, run] = GetParam();
  for (uint32_t seed = 1; seed <= 3; ++seed) {
    const uint8_t value = uint8_t(std::mt19937(seed * 77)());
    set_up(seed, registers);
    run.fast(value);
    const Snapshot fast = snapshot();
    set_up(seed, registers);
    run.slow(value);
    const Snapshot slow = snapshot();
    for (int p = 0; p < 4; ++p) {
      const auto diff = std::mismatch(fast.planes[p].begin(), fast.planes[p].end(),
                                      slow.planes[p].begin());
      ASSERT_TRUE(diff.first == fast.planes[p].end())
          << "plane " << p << " offset " << (diff.first - fast.planes[p].begin()) << " seed "
          << seed;
    }
    for (int p = 0; p < 4; ++p) EXPECT_EQ(fast.latches[p], slow.latches[p]) << "latch " << p;
    EXPECT_EQ(fast.dirty, slow.dirty);
  }
}

INSTANTIATE_TEST_SUITE_P(
    AllSettings, EgaRuns, ::testing::Combine(::testing::ValuesIn(kRegisters),
                                             ::testing::ValuesIn(kRuns)),
    [](const ::testing::TestParamInfo<std::tuple<Registers, Run>>& i) {
      return std::string(std::get<0>(i.param).name) + "_" + std::get<1>(i.param).name;
    });

// Catches a page picture that disagrees with the planes, or one that is not
// converted again after a write.
TEST(EgaPage, ColoursFollowThePlanesAndTheirLatestWrite) {
  set_up(9, kRegisters[0]);
  const uint8_t* page = ega::page_colours();
  for (int y = 0; y < ega::kHeight; ++y)
    for (int x = 0; x < ega::kWidth; ++x)
      ASSERT_EQ(page[y * ega::kWidth + x], ega::pixel(x, y)) << x << "," << y;
  const uint8_t before = ega::pixel(100, 200);
  graphics(5, 0x02);
  graphics(8, 0x08);  // pixel 100 is bit 3 of its byte
  ega::read(200 * 80 + 12);
  ega::write(200 * 80 + 12, uint8_t(before ^ 0x0F));
  page = ega::page_colours();
  EXPECT_EQ(page[200 * ega::kWidth + 100], uint8_t(before ^ 0x0F));
  EXPECT_EQ(page[200 * ega::kWidth + 100], ega::pixel(100, 200));
}

}  // namespace
