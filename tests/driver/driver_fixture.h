#pragma once
// Loads the real GRDRVA.DRV from the build's workspace into a fresh machine,
// runs its start routine and initialises graphics, as the editor does.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/bios.h"
#include "platform/dos.h"
#include "platform/ega.h"
#include "platform/far.h"
#include "platform/machine.h"

// Names parameterised cases after their row's `name`.
struct CaseName {
  template <class P>
  std::string operator()(const ::testing::TestParamInfo<P>& info) const {
    return info.param.name;
  }
};

class DriverTest : public ::testing::Test {
 public:
  // Offsets in the fixture's data block.
  static constexpr uint16_t kLink = 0x00;
  static constexpr uint16_t kStatus = 0x08;
  static constexpr uint16_t kBufferSegment = 0x0A;
  static constexpr uint16_t kWords = 0x10;  // scratch words for results
  static constexpr uint16_t kText = 0x40;   // counted strings, bitmaps
  static constexpr uint16_t kLoadParagraphs = 3072;

 protected:
  void SetUp() override {
    // Drive C: is the directory the machine starts in: the build folder.
    std::filesystem::current_path(PCB_BINARY_DIR);
    machine::Options options;
    options.headless = true;
    options.mouse = false;
    machine::start(options);
    uint16_t largest = 0;
    ASSERT_EQ(dos::resize(dos::psp_segment(), 0x100, &largest), dos::kOk);
    ASSERT_EQ(dos::allocate(kLoadParagraphs, &load_segment_, &largest), dos::kOk);
    ASSERT_EQ(dos::load_overlay("workspace\\DRIVER\\GRDRVA.DRV", load_segment_), dos::kOk);
    ASSERT_EQ(dos::allocate(64, &data_segment_, &largest), dos::kOk);
    dos::far_call({0, load_segment_}, {data_segment_, kLink});
    entry_ = {word(kLink + 2), word(kLink + 4)};
    ASSERT_FALSE(entry_.is_null());
    if (initialise_on_setup_) {
      ASSERT_EQ(init(), 0u);
      ASSERT_EQ(data(kStatus)[0], 0);
    }
  }

  // Function 0 with no scaling.
  uint32_t init(uint16_t max_divisor = 1) {
    return call(0, {data_segment_, kStatus, max_divisor, data_segment_, kBufferSegment});
  }

  uint32_t call(uint16_t function, std::initializer_list<uint16_t> args = {}) {
    std::vector<uint16_t> words{function};
    words.insert(words.end(), args.begin(), args.end());
    return dos::far_call(entry_, words.data(), int(words.size()));
  }
  static uint16_t w(int v) { return uint16_t(int16_t(v)); }

  uint8_t* data(uint16_t offset) { return dos::linear(data_segment_, offset); }
  uint16_t word(uint16_t offset) { return dos::peek16(data(offset)); }

  // A counted string in the data block; returns its offset.
  uint16_t counted(const std::string& text) {
    uint8_t* p = data(kText);
    p[0] = uint8_t(text.size());
    std::memcpy(p + 1, text.data(), text.size());
    return kText;
  }

  // Window with the origin at its top-left corner, so user coordinates are screen pixels.
  void window(int x1, int y1, int x2, int y2) {
    call(10, {w(x1), w(y1), w(x2), w(y2)});
    call(8, {w(x1), w(y1)});
  }
  void colour(int c) { call(34, {w(c)}); }
  void fill(int x1, int y1, int x2, int y2) { call(90, {w(x1), w(y1), w(x2), w(y2)}); }

  // The visible page as colour numbers.
  static std::vector<uint8_t> screen() {
    std::vector<uint8_t> s(ega::kWidth * ega::kHeight);
    for (int y = 0; y < ega::kHeight; ++y)
      for (int x = 0; x < ega::kWidth; ++x) s[y * ega::kWidth + x] = ega::pixel(x, y);
    return s;
  }
  static int count_set(int x1, int y1, int x2, int y2) {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) n += ega::pixel(x, y) != 0;
    return n;
  }
  static int count_set() { return count_set(0, 0, ega::kWidth - 1, ega::kHeight - 1); }

  bool initialise_on_setup_ = true;
  uint16_t load_segment_ = 0;
  uint16_t data_segment_ = 0;
  dos::FarPtr entry_;
};

// The same, with the driver loaded but graphics not yet started.
class LoadedDriverTest : public DriverTest {
 protected:
  LoadedDriverTest() { initialise_on_setup_ = false; }
};
