// Console input and output, the interrupt vectors and the timer tick.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "platform/dos.h"
#include "platform/machine.h"
#include "platform/ports.h"
#include "platform/src/internal.h"

namespace {

void start(bool mouse, const std::string& keys = "") {
  machine::Options options;
  options.headless = true;
  options.mouse = mouse;
  options.keys = keys;
  machine::start(options);
}

// Catches an extended key read as one call, or its scan code lost.
TEST(DosConsole, ExtendedKeysArriveInTwoReads) {
  start(true);
  bios::detail::push_key(0x4800);  // Up
  bios::detail::push_key(0x1E61);  // a
  EXPECT_EQ(dos::read_char_no_echo(), 0);
  EXPECT_EQ(dos::read_char_no_echo(), 0x48);
  EXPECT_EQ(dos::read_char_no_echo(), 'a');
}

// Catches type-ahead that survives the flush (the answer to a question would
// be a stale key).
TEST(DosConsole, FlushDropsTypeAheadBeforeReading) {
  start(true, "y");
  bios::detail::push_key(0x316E);  // n, typed before the question
  EXPECT_EQ(dos::flush_and_read_no_echo(), 'y');
}

// Catches print_string running past "$", and handle output applying the "$" rule.
TEST(DosConsole, DollarEndsPrintStringButNotHandleOutput) {
  start(true);
  testing::internal::CaptureStdout();
  dos::print_string("Tarvo$ not this");
  uint16_t n = 0;
  EXPECT_EQ(dos::write(dos::kStdout, "a$b\r\n", 5, &n), dos::kOk);
  EXPECT_EQ(n, 5);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Tarvoa$b\r\n");
}

// Catches a mouse vector that is set without a mouse (or looks like an
// interrupt return with one), and a tick vector that is not the platform's
// interrupt return.
TEST(DosVectors, MouseAndTickVectorsAsAProgramFindsThem) {
  for (bool mouse : {true, false}) {
    start(mouse);
    const dos::FarPtr m = dos::get_vector(0x33);
    const dos::FarPtr tick = dos::get_vector(0x1C);
    ASSERT_FALSE(tick.is_null());
    EXPECT_EQ(*dos::linear(tick), 0xCF);
    EXPECT_EQ(m.is_null(), !mouse);
    if (mouse) {
      EXPECT_NE(*dos::linear(m), 0xCF);
    }
  }
}

int g_ticks_seen = 0;
dos::FarPtr g_previous;
uint32_t count_tick(const uint16_t*, int) {
  ++g_ticks_seen;
  return dos::far_call(g_previous, {});
}

// Catches ticks not delivered at 18.2 a second, delivered twice, or a long
// pause flooding the hooked routine.
TEST(DosVectors, TicksReachTheHookedVectorAtTheTimerRate) {
  start(true);
  g_previous = dos::get_vector(0x1C);
  const dos::FarPtr hook = dos::register_far_proc(0x3000, count_tick);
  dos::set_vector(0x1C, hook);

  std::this_thread::sleep_for(std::chrono::milliseconds(350));  // six ticks and a bit
  dos::detail::deliver_ticks();
  EXPECT_GE(g_ticks_seen, 6);
  EXPECT_LE(g_ticks_seen, 18);
  EXPECT_GE(timing::ticks(), uint32_t(g_ticks_seen));

  std::this_thread::sleep_for(std::chrono::milliseconds(1500));  // 27 ticks
  g_ticks_seen = 0;
  dos::detail::deliver_ticks();
  EXPECT_EQ(g_ticks_seen, 18);
  g_ticks_seen = 0;
  dos::detail::deliver_ticks();
  EXPECT_LE(g_ticks_seen, 2);  // the dropped excess is not delivered late (room for a busy machine)
}

}  // namespace
