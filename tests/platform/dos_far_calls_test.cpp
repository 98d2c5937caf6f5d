// The far-entry registry and the code segment of the running routine.
#include <gtest/gtest.h>

#include "platform/dos.h"
#include "platform/far.h"
#include "platform/machine.h"

namespace {

class DosFarCalls : public ::testing::Test {
 protected:
  void SetUp() override {
    machine::Options options;
    options.headless = true;
    machine::start(options);
  }
};

// AX = the argument words as hex digits in push order, DX = its code segment.
uint32_t report_call(const uint16_t* words, int count) {
  uint32_t digits = 0;
  for (int i = 0; i < count; ++i) digits = digits * 16 + words[i];
  return uint16_t(digits) | (uint32_t(dos::current_code_segment()) << 16);
}

// Code segments seen by `outer` (at 3000:0): its own before and after it
// calls the routine at 4000:0, and the one that routine saw.
uint16_t g_before, g_inner, g_after;
uint32_t outer(const uint16_t*, int) {
  g_before = dos::current_code_segment();
  g_inner = uint16_t(dos::far_call({0, 0x4000}, {}) >> 16);
  g_after = dos::current_code_segment();
  return 0;
}

// Catches arguments lost in order, DX:AX packing, or unregistered entries
// returning anything but 0.
TEST_F(DosFarCalls, CallsPassWordsAndReturnDxAx) {
  dos::register_far_proc({0, 0x4000}, report_call);
  EXPECT_EQ(dos::far_call({0, 0x4000}, {1, 2, 3}), 0x40000123u);
  EXPECT_EQ(dos::far_call({3, 0x4000}, {1}), 0u);
  EXPECT_EQ(dos::current_code_segment(), 0);
}

// Catches a code segment that is not restored after a nested far call.
TEST_F(DosFarCalls, NestedCallsKeepTheCallersCodeSegment) {
  dos::register_far_proc({0, 0x4000}, report_call);
  dos::register_far_proc({0, 0x3000}, outer);
  dos::far_call({0, 0x3000}, {});
  EXPECT_EQ(g_before, 0x3000);
  EXPECT_EQ(g_inner, 0x4000);
  EXPECT_EQ(g_after, 0x3000);
  EXPECT_EQ(dos::current_code_segment(), 0);
}

// Catches slot numbering that reuses an occupied offset or skips 3-byte
// slots, and forgetting that reaches other segments.
TEST_F(DosFarCalls, SlotsAreThreeBytesApartAndForgottenPerSegment) {
  dos::register_far_proc({0, 0x5000}, report_call);
  const dos::FarPtr first = dos::register_far_proc(0x5000, report_call);
  const dos::FarPtr second = dos::register_far_proc(0x5000, report_call);
  EXPECT_EQ(first, (dos::FarPtr{3, 0x5000}));
  EXPECT_EQ(second, (dos::FarPtr{6, 0x5000}));
  dos::register_far_proc({0, 0x5001}, report_call);

  dos::forget_far_procs(0x5000);
  EXPECT_EQ(dos::far_call(first, {1}), 0u);
  EXPECT_EQ(dos::far_call({0, 0x5000}, {1}), 0u);
  EXPECT_EQ(dos::far_call({0, 0x5001}, {1}), 0x50010001u);
}

// Catches code of a freed block staying callable.
TEST_F(DosFarCalls, FreeingABlockForgetsItsEntries) {
  uint16_t largest = 0, block = 0;
  ASSERT_EQ(dos::resize(dos::psp_segment(), 0x100, &largest), dos::kOk);
  ASSERT_EQ(dos::allocate(0x10, &block, &largest), dos::kOk);
  dos::register_far_proc({0, block}, report_call);
  ASSERT_NE(dos::far_call({0, block}, {1}), 0u);
  ASSERT_EQ(dos::free_block(block), dos::kOk);
  EXPECT_EQ(dos::far_call({0, block}, {1}), 0u);
}

// Calls nested `g_depth_left` deep through far_call, each checking its own
// code segment (its depth) before and after the inner call.
int g_depth_left = 0;
bool g_segments_right = true;
uint32_t nest(const uint16_t*, int) {
  const uint16_t own = dos::current_code_segment();
  if (g_depth_left-- > 0) dos::far_call({0, uint16_t(own + 1)}, {});
  if (dos::current_code_segment() != own) g_segments_right = false;
  return own;
}

// Catches a found entry that calls another routine than far_call would, or
// without its code segment; a generation that does not change when the
// table does (a caller would keep calling a forgotten routine); and a
// code-segment stack that loses segments when calls nest deeper than it
// holds in place.
TEST_F(DosFarCalls, FoundEntriesCallAsFarCallAndKnowWhenTheTableChanged) {
  dos::register_far_proc({0, 0x4000}, report_call);
  const dos::FarEntry found = dos::find_far_entry({0, 0x4000});
  const uint16_t words[] = {1, 2, 3};
  EXPECT_EQ(dos::call_far_entry(found, words, 3), dos::far_call({0, 0x4000}, words, 3));
  EXPECT_EQ(found.generation, dos::far_table_generation());
  EXPECT_EQ(dos::call_far_entry(dos::find_far_entry({3, 0x4000}), words, 3), 0u);

  uint32_t before = dos::far_table_generation();
  dos::register_far_proc(0x4000, report_call);
  EXPECT_NE(dos::far_table_generation(), before);
  before = dos::far_table_generation();
  dos::forget_far_procs(0x4000);
  EXPECT_NE(dos::far_table_generation(), before);
  EXPECT_EQ(dos::find_far_entry({0, 0x4000}).proc, nullptr);

  constexpr int kDepth = 80;
  for (int i = 0; i <= kDepth; ++i) dos::register_far_proc({0, uint16_t(0x6000 + i)}, nest);
  g_depth_left = kDepth;
  EXPECT_EQ(dos::far_call({0, 0x6000}, {}), 0x6000u);
  EXPECT_TRUE(g_segments_right);
  EXPECT_EQ(dos::current_code_segment(), 0);
}

}  // namespace
