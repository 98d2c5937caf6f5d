// Loading, starting and closing the driver, its entry and its bookkeeping.
#include "driver_fixture.h"

namespace {

int g_previous_tick_calls = 0;
uint32_t count_previous_tick(const uint16_t*, int) {
  ++g_previous_tick_calls;
  return 0;
}

// Catches a start routine that keeps its whole load block or fills the link wrongly.
TEST_F(LoadedDriverTest, StartRoutineShrinksItsBlockAndFillsTheLink) {
  EXPECT_EQ(word(kLink), 11);
  EXPECT_EQ(entry_.segment, load_segment_);
  uint16_t next = 0, largest = 0;
  ASSERT_EQ(dos::allocate(16, &next, &largest), dos::kOk);
  EXPECT_GT(next, load_segment_);
  EXPECT_LT(next, load_segment_ + kLoadParagraphs);  // first fit found the returned memory
}

// Catches an initialise that skips the mode switch, the buffer or the tick hook,
// and a close that does not put them back.
TEST_F(LoadedDriverTest, InitialiseAndCloseSwitchModeBufferAndTickVector) {
  const dos::FarPtr old_tick = dos::get_vector(0x1C);
  ASSERT_EQ(init(), 0u);
  uint8_t mode = 0, columns = 0, page = 0;
  bios::get_video_mode(&mode, &columns, &page);
  EXPECT_EQ(mode, bios::kEgaMode);
  const uint16_t buffer = word(kBufferSegment);
  EXPECT_NE(buffer, 0);
  EXPECT_EQ(call(58), uint32_t(buffer) << 16);  // the dump buffer is the work buffer
  EXPECT_FALSE(dos::get_vector(0x1C) == old_tick);

  call(2);
  bios::get_video_mode(&mode, &columns, &page);
  EXPECT_EQ(mode, bios::kTextMode);
  EXPECT_TRUE(dos::get_vector(0x1C) == old_tick);

  // Starting again after a return from DOS keeps the same work buffer.
  ASSERT_EQ(init(), 0u);
  EXPECT_EQ(word(kBufferSegment), buffer);
}

// Catches a missing memory check: without room for the work buffer graphics must not start.
TEST_F(LoadedDriverTest, InitialiseWithoutMemoryReportsEightAndStaysInText) {
  uint16_t segment = 0, largest = 0;
  while (dos::allocate(0xFFFF, &segment, &largest) != dos::kOk && largest > 0) {
    ASSERT_EQ(dos::allocate(largest, &segment, &largest), dos::kOk);  // take every free block
  }
  EXPECT_EQ(init(), 8u);
  EXPECT_EQ(data(kStatus)[0], 8);
  uint8_t mode = 0, columns = 0, page = 0;
  bios::get_video_mode(&mode, &columns, &page);
  EXPECT_EQ(mode, bios::kTextMode);
}

// Catches a repeated initialise that restarts graphics (clearing the screen)
// or leaves exclusive-or drawing on.
TEST_F(DriverTest, SecondInitialiseOnlyResetsTheDrawFunctionToOr) {
  colour(1);
  fill(0, 0, 9, 9);
  call(68);  // exclusive-or
  EXPECT_EQ(init(), 0u);
  EXPECT_EQ(ega::pixel(5, 5), 1);  // screen kept
  fill(0, 0, 9, 9);                // or: stays set
  EXPECT_EQ(ega::pixel(5, 5), 1);
}

// Catches an entry that acts on numbers it should refuse.
TEST_F(DriverTest, UnknownAndOddNumbersReturnZeroAndDoNothing) {
  colour(5);
  ASSERT_EQ(call(36), 5u);  // the entry does answer known numbers
  for (uint16_t number : {35, 37, 91, 92, 100, 0xFFFF}) {
    SCOPED_TRACE(number);
    EXPECT_EQ(call(number, {9, 0, 0, 100, 100}), 0u);
    EXPECT_EQ(call(36), 5u);
  }
  EXPECT_EQ(count_set(), 0);
}

// Catches get/set pairs that do not store what they were given.
TEST_F(DriverTest, QueriesReportTheStoredValues) {
  call(6, {data_segment_, kWords, data_segment_, kWords + 2});
  EXPECT_EQ(word(kWords), 639);
  EXPECT_EQ(word(kWords + 2), 349);
  call(30, {3});
  EXPECT_EQ(call(32), 3u);
  colour(12);
  call(34, {16});  // out of range: ignored
  EXPECT_EQ(call(36), 12u);
}

// Catches a tick routine that does not count down, goes below zero, or breaks the chain.
TEST_F(LoadedDriverTest, TickCounterCountsDownToZeroAndChains) {
  dos::set_vector(0x1C, dos::register_far_proc(data_segment_, count_previous_tick));
  ASSERT_EQ(init(), 0u);
  g_previous_tick_calls = 0;
  call(62, {3});
  const dos::FarPtr tick = dos::get_vector(0x1C);
  for (int i = 0; i < 2; ++i) dos::far_call(tick, {});
  EXPECT_EQ(call(64), 1u);
  for (int i = 0; i < 3; ++i) dos::far_call(tick, {});
  EXPECT_EQ(call(64), 0u);
  EXPECT_EQ(g_previous_tick_calls, 5);
}

// Catches a pop that restores the wrong fields or a push that keeps references.
TEST_F(DriverTest, PopStateRestoresColourDivisorPositionWindowAndOrigin) {
  colour(3);
  window(10, 20, 200, 100);
  call(8, {5, 6});
  call(38, {50, 60});
  call(20);
  colour(9);
  call(30, {4});
  window(0, 0, 639, 349);
  call(8, {0, 0});
  call(38, {0, 0});
  call(22);
  EXPECT_EQ(call(36), 3u);
  EXPECT_EQ(call(32), 1u);
  // Position (50, 60) and window/origin: a line by (0, 0) lands at 5 + 40, 6 + 40.
  colour(2);
  call(44, {0, 0});
  EXPECT_EQ(ega::pixel(45, 46), 2);
  EXPECT_EQ(count_set(), 1);
}

}  // namespace
