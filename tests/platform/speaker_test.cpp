// The speaker behind the timer and port 61 hex, and the other ports.
#include <gtest/gtest.h>

#include "headless_machine.h"
#include "platform/ports.h"

namespace {

void bell(uint16_t divisor, int units) {
  port::out8(0x43, 0xB6);
  port::out8(0x42, uint8_t(divisor));
  port::out8(0x42, uint8_t(divisor >> 8));
  const uint8_t gate = port::in8(0x61);
  port::out8(0x61, gate | 3);
  for (int i = 0; i < units; ++i) timing::delay_unit();
  port::out8(0x61, gate & ~3);
}

// Catches a divisor assembled from the wrong bytes, delay units counted
// outside the tone, and a tone logged without both gate bits set.
TEST(Speaker, LogsEachToneWithDivisorAndLength) {
  const auto events = test_machine::scratch_folder() / "events.txt";
  machine::start(test_machine::headless("", events.string()));
  timing::delay_unit();  // silent: not part of any tone
  bell(1193, 3);
  bell(5965, 2);
  port::out8(0x61, 0x01);  // gate without speaker data: silent
  timing::delay_unit();
  port::out8(0x61, 0x00);
  // A control word for timer channel 0 between the two bytes leaves channel 2 alone.
  port::out8(0x43, 0xB6);
  port::out8(0x42, uint8_t(2982));
  port::out8(0x43, 0x36);
  port::out8(0x42, uint8_t(2982 >> 8));
  port::out8(0x61, 3);
  timing::delay_unit();
  port::out8(0x61, 0);
  EXPECT_EQ(test_machine::read_text(events), "tone 1193 3\ntone 5965 2\ntone 2982 1\n");
}

// Catches unknown ports that answer with something other than an empty bus
// or a gate that does not read back.
TEST(Ports, UnknownPortsReadFfAndTheGateReadsBack) {
  machine::start(test_machine::headless());
  port::out8(0x300, 0x12);
  EXPECT_EQ(port::in8(0x300), 0xFF);
  EXPECT_EQ(port::in8(0x40), 0xFF);
  port::out8(0x61, 0x30);
  EXPECT_EQ(port::in8(0x61), 0x30);
}

}  // namespace
