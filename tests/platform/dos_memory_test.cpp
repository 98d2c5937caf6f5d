// DOS memory blocks, the program prefix and the command tail.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/dos.h"
#include "platform/machine.h"
#include "platform/src/internal.h"

namespace {

class DosMemory : public ::testing::Test {
 protected:
  void SetUp() override {
    machine::Options options;
    options.headless = true;
    machine::start(options);
  }
};

constexpr uint16_t kPsp = 0x0800;
constexpr uint16_t kAllAfterPsp = 0xA000 - 0x0800;

// Catches a program block that does not own all memory at start, or a
// shrunken program that can still get 512 kB / reports the wrong largest block.
TEST_F(DosMemory, ShrunkProgramCannotGetHalfAMegabyteAndLearnsTheLargestBlock) {
  ASSERT_EQ(dos::psp_segment(), kPsp);
  uint16_t segment = 0, largest = 0xFFFF;
  EXPECT_EQ(dos::allocate(1, &segment, &largest), dos::kInsufficientMemory);
  EXPECT_EQ(largest, 0);

  // A 128 kB program leaves less than 512 kB: everything above it except
  // the free block's control paragraph.
  ASSERT_EQ(dos::resize(kPsp, 0x2000, &largest), dos::kOk);
  EXPECT_EQ(dos::allocate(32768, &segment, &largest), dos::kInsufficientMemory);
  EXPECT_EQ(largest, kAllAfterPsp - 0x2000 - 1);
  ASSERT_EQ(dos::allocate(largest, &segment, &largest), dos::kOk);
  EXPECT_EQ(segment, kPsp + 0x2000 + 1);
}

// Catches first-fit, splitting, merging and in-place growth going wrong.
TEST_F(DosMemory, AllocateFreeAndResizeReuseTheSamePlaces) {
  uint16_t largest = 0;
  ASSERT_EQ(dos::resize(kPsp, 0x100, &largest), dos::kOk);
  uint16_t a = 0, b = 0, c = 0;
  ASSERT_EQ(dos::allocate(0x800, &a, &largest), dos::kOk);
  ASSERT_EQ(dos::allocate(0x800, &b, &largest), dos::kOk);
  EXPECT_EQ(a, kPsp + 0x100 + 1);
  EXPECT_EQ(b, a + 0x800 + 1);

  // Freed a is reused first fit by a smaller request.
  ASSERT_EQ(dos::free_block(a), dos::kOk);
  ASSERT_EQ(dos::allocate(0x400, &c, &largest), dos::kOk);
  EXPECT_EQ(c, a);
  // c can grow back into the rest of a's old place, but not into b.
  EXPECT_EQ(dos::resize(c, 0x800, &largest), dos::kOk);
  EXPECT_EQ(dos::resize(c, 0x801, &largest), dos::kInsufficientMemory);
  EXPECT_EQ(largest, 0x800);
  // Freeing b and c leaves one free block up to the top again.
  ASSERT_EQ(dos::free_block(b), dos::kOk);
  ASSERT_EQ(dos::free_block(c), dos::kOk);
  EXPECT_EQ(dos::allocate(0xFFFF, &c, &largest), dos::kInsufficientMemory);
  EXPECT_EQ(largest, kAllAfterPsp - 0x100 - 1);
}

// Catches bad block addresses being accepted, and a damaged control block
// going unnoticed.
TEST_F(DosMemory, BadAddressesAndDamagedChainAreReported) {
  uint16_t largest = 0, a = 0;
  ASSERT_EQ(dos::resize(kPsp, 0x100, &largest), dos::kOk);
  ASSERT_EQ(dos::allocate(0x10, &a, &largest), dos::kOk);
  EXPECT_EQ(dos::free_block(a + 1), dos::kInvalidBlockAddress);
  EXPECT_EQ(dos::resize(0x1234, 4, &largest), dos::kInvalidBlockAddress);
  ASSERT_EQ(dos::free_block(a), dos::kOk);
  EXPECT_EQ(dos::free_block(a), dos::kInvalidBlockAddress);  // already free

  *dos::linear(uint16_t(a - 1), 0) = 'X';  // a program wrote over the control block
  EXPECT_EQ(dos::allocate(1, &a, &largest), dos::kMemoryBlocksDestroyed);
}

// Catches linear addresses past the 640 kB arena being handed out.
TEST_F(DosMemory, LinearStopsAtTheEndOfConventionalMemory) {
  EXPECT_NE(dos::linear(0x9FFF, 0x000F), nullptr);
  EXPECT_EQ(dos::linear(0xA000, 0), nullptr);
  EXPECT_EQ(dos::linear(0x9FFF, 0x000F, 2), nullptr);
  EXPECT_EQ(dos::linear(0x0800, 0) - dos::linear(0, 0), 0x8000);
}

// Catches a command tail without its leading blank, its length byte or its
// carriage return.
TEST_F(DosMemory, CommandTailIsLaidOutAsInTheProgramPrefix) {
  struct Row {
    std::string given, stored;
  };
  for (const Row& row : {Row{"", ""}, Row{"/C", " /C"}, Row{" BOARD /c", " BOARD /c"}}) {
    dos::detail::set_command_tail(row.given);
    const uint8_t* tail = dos::command_tail();
    ASSERT_EQ(tail, dos::linear(kPsp, 0x80));
    EXPECT_EQ(tail[0], row.stored.size()) << row.given;
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(tail + 1), tail[0]), row.stored);
    EXPECT_EQ(tail[1 + tail[0]], '\r');
  }
}

}  // namespace
