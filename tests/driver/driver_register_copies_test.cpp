// The driver leaves out register writes of values the registers already
// hold. A recorded sequence of driver calls must leave the registers after
// every call, and the planes and latches at the end, as they are when every
// register is written.
#include <array>
#include <functional>

#include "driver_fixture.h"
#include "platform/ports.h"

namespace {

struct Snapshot {
  std::vector<ega::RegisterFile> registers;  // after every call
  std::vector<uint8_t> planes;
  std::array<uint8_t, 4> latches{};
};

class DriverRegisterCopies : public DriverTest {
 protected:
  void TearDown() override { ega::allow_register_copies(true); }

  // Every register-programming operation of the driver in colours and draw
  // functions that change from call to call, and writes of another program
  // between calls, which the driver must not take for its own.
  Snapshot run() {
    Snapshot s;
    const uint16_t text = counted("AB");
    uint8_t* bitmap = data(kText + 8);
    for (int i = 0; i < 6; ++i) bitmap[i] = uint8_t(0xA5 ^ (i * 0x11));
    const std::vector<std::function<void()>> steps = {
        [&] { window(0, 0, 639, 349); },
        [&] { colour(3); },
        [&] { call(42, {10, 10, 200, 40}); },
        [&] { call(42, {10, 50, 12, 50}); },
        [&] { colour(7); },
        [&] { call(46, {20, 60, 21, 62}); },
        [&] { fill(30, 70, 90, 95); },
        [&] { port::out16(0x3C4, 0x0302); },  // another program: map mask 3
        [&] { call(42, {5, 100, 300, 100}); },
        [&] { port::out16(0x3CE, 0x1803); },  // another program: xor
        [&] { port::out8(0x3CE, 0x05); },     // and the mode register's index
        [&] { call(42, {5, 102, 300, 103}); },
        [&] { call(66); },
        [&] { colour(5); },
        [&] { call(42, {0, 0, 639, 349}); },
        [&] { call(68); },
        [&] { call(80, {320, 175, 40, 20, 0}); },
        [&] { call(80, {100, 200, 12, 12, 1}); },
        [&] { call(88, {50, 250, 250, 300, 7, 1}); },
        [&] { call(70); },
        [&] { colour(15); },
        [&] { call(88, {60, 260, 240, 290, 5, 0}); },
        [&] { call(24, {16, 0, 0}); },
        [&] { call(14, {100, 100, 180, 160}); },
        [&] { call(16, {41, 10, 90, 40}); },
        [&] { call(12, {0, 0, 200, 60}); },
        [&] { call(18); },
        [&] { colour(9); },
        [&] { call(56, {data_segment_, text, 400, 20}); },
        [&] { call(38, {100, 50}); },
        [&] { call(52, {data_segment_, uint16_t(kText + 8), 2, 3, 0, 0, 0, 0, 0}); },
        [&] { call(28, {1, 300, 120}); },
        [&] { call(28, {0, 300, 120}); },
        [&] { call(60, {data_segment_, kWords, 3, 2}); },
        [&] { colour(0); },
        [&] { fill(0, 0, 20, 20); },
        [&] { call(90, {600, 300, 639, 349}); },
    };
    for (const auto& step : steps) {
      step();
      s.registers.push_back(ega::register_file());
    }
    for (int p = 0; p < 4; ++p) s.planes.insert(s.planes.end(), ega::plane(p), ega::plane(p) + ega::kPlaneBytes);
    ega::read_latches(s.latches.data());
    return s;
  }
};

// Catches a left-out write that changes what the card holds: a register
// whose value the driver took for known after another program wrote it, an
// index register left at another index than the full sequence leaves, or a
// copy kept across a machine restart.
TEST_F(DriverRegisterCopies, LeavesTheCardAsWritingEveryRegisterDoes) {
  const Snapshot with_copies = run();
  ega::allow_register_copies(false);
  SetUp();
  const Snapshot without = run();
  ASSERT_EQ(with_copies.registers.size(), without.registers.size());
  for (size_t i = 0; i < without.registers.size(); ++i)
    EXPECT_TRUE(with_copies.registers[i] == without.registers[i]) << "after step " << i;
  EXPECT_TRUE(with_copies.planes == without.planes);
  EXPECT_EQ(with_copies.latches, without.latches);
}

}  // namespace
