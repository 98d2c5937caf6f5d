// The emulated EGA's register semantics: latches, write modes, functions,
// masks and the read paths.
#include <gtest/gtest.h>

#include "ega_ports.h"
#include "platform/ega.h"

namespace {

uint8_t plane_byte(int p, uint16_t offset) { return ega::plane(p)[offset]; }

// Puts one byte into each plane at `offset` (write mode 0, replace, one plane at a time).
void poke_planes(uint16_t offset, const uint8_t bytes[4]) {
  for (int p = 0; p < 4; ++p) {
    sequencer(2, uint8_t(1 << p));
    ega::write(offset, bytes[p]);
  }
  sequencer(2, 0x0F);
}

class EgaTest : public ::testing::Test {
 protected:
  void SetUp() override { ega::reset(); }
};

struct FunctionCase {
  const char* name;
  uint8_t function_select, latch, data, expected;
};
class EgaFunctions : public EgaTest, public ::testing::WithParamInterface<FunctionCase> {};

// Catches a wrong combination of CPU data with the latches in write mode 0.
TEST_P(EgaFunctions, WriteModeZeroCombinesDataWithTheLatches) {
  const FunctionCase& c = GetParam();
  const uint8_t latches[4] = {c.latch, c.latch, c.latch, c.latch};
  poke_planes(100, latches);
  graphics(3, c.function_select);
  ega::read(100);
  ega::write(100, c.data);
  for (int p = 0; p < 4; ++p) EXPECT_EQ(plane_byte(p, 100), c.expected) << p;
}
INSTANTIATE_TEST_SUITE_P(Functions, EgaFunctions,
                         ::testing::Values(FunctionCase{"replace", 0x00, 0xF0, 0x3C, 0x3C},
                                           FunctionCase{"and", 0x08, 0xF0, 0x3C, 0x30},
                                           FunctionCase{"or", 0x10, 0xF0, 0x3C, 0xFC},
                                           FunctionCase{"xor", 0x18, 0xF0, 0x3C, 0xCC},
                                           FunctionCase{"rotate_3_replace", 0x03, 0x00, 0x81, 0x30},
                                           FunctionCase{"rotate_1_or", 0x11, 0x01, 0x01, 0x81}),
                         [](const ::testing::TestParamInfo<FunctionCase>& i) {
                           return std::string(i.param.name);
                         });

// Catches a bit mask that does not keep the latched bits, and a map mask that writes every plane.
TEST_F(EgaTest, BitMaskKeepsLatchedBitsAndMapMaskChoosesPlanes) {
  const uint8_t start[4] = {0xAA, 0xAA, 0xAA, 0xAA};
  poke_planes(7, start);
  graphics(8, 0x0F);
  sequencer(2, 0x05);  // planes 0 and 2
  ega::read(7);
  ega::write(7, 0x00);
  EXPECT_EQ(plane_byte(0, 7), 0xA0);
  EXPECT_EQ(plane_byte(1, 7), 0xAA);
  EXPECT_EQ(plane_byte(2, 7), 0xA0);
  EXPECT_EQ(plane_byte(3, 7), 0xAA);
}

// Catches set/reset applied to planes it is not enabled for, or ignoring the bit mask.
TEST_F(EgaTest, SetResetReplacesDataOnEnabledPlanes) {
  graphics(0, 0x09);  // colour 9: planes 0 and 3
  graphics(1, 0x03);  // only planes 0 and 1 take it
  graphics(8, 0xF0);
  ega::read(0);
  ega::write(0, 0x3C);
  EXPECT_EQ(plane_byte(0, 0), 0xF0);  // set/reset bit 1
  EXPECT_EQ(plane_byte(1, 0), 0x00);  // set/reset bit 0
  EXPECT_EQ(plane_byte(2, 0), 0x30);  // data, masked
  EXPECT_EQ(plane_byte(3, 0), 0x30);
}

// Catches write mode 1 writing CPU data instead of the four latches.
TEST_F(EgaTest, WriteModeOneCopiesAllFourLatches) {
  const uint8_t source[4] = {0x12, 0x34, 0x56, 0x78};
  poke_planes(10, source);
  graphics(5, 0x01);
  graphics(8, 0x00);  // the bit mask does not apply in write mode 1
  ega::read(10);
  ega::write(0x6D80, 0xFF);
  for (int p = 0; p < 4; ++p) EXPECT_EQ(plane_byte(p, 0x6D80), source[p]) << p;
}

// Catches write mode 2 that does not spread the colour bits over the bit mask.
TEST_F(EgaTest, WriteModeTwoWritesAColourUnderTheBitMask) {
  const uint8_t start[4] = {0x0F, 0x0F, 0x0F, 0x0F};
  poke_planes(3, start);
  graphics(5, 0x02);
  graphics(8, 0x3C);
  ega::read(3);
  ega::write(3, 0x06);  // colour 6: planes 1 and 2
  EXPECT_EQ(plane_byte(0, 3), 0x03);
  EXPECT_EQ(plane_byte(1, 3), 0x3F);
  EXPECT_EQ(plane_byte(2, 3), 0x3F);
  EXPECT_EQ(plane_byte(3, 3), 0x03);
}

// Catches reads that return the wrong plane or a wrong colour-compare result.
TEST_F(EgaTest, ReadMapSelectAndColourCompare) {
  const uint8_t bytes[4] = {0xF0, 0xCC, 0xAA, 0x01};
  poke_planes(50, bytes);
  for (int p = 0; p < 4; ++p) {
    graphics(4, uint8_t(p));
    EXPECT_EQ(ega::read(50), bytes[p]) << p;
  }
  graphics(5, 0x08);  // read mode 1
  graphics(2, 0x03);  // colour 3 on planes 0 and 1 ...
  graphics(7, 0x03);  // ... planes 2 and 3 do not matter
  EXPECT_EQ(ega::read(50), 0xC0);
  graphics(7, 0x0F);
  EXPECT_EQ(ega::read(50), 0x40);
}

// Catches pixel() assembling colours from the wrong bits, and a palette out of order.
TEST_F(EgaTest, PixelJoinsThePlanesAndThePaletteIsTheStandardOne) {
  const uint8_t bytes[4] = {0x80, 0x00, 0x80, 0x01};
  poke_planes(80 + 2, bytes);  // row 1, pixels 16..23
  EXPECT_EQ(ega::pixel(16, 1), 5);
  EXPECT_EQ(ega::pixel(23, 1), 8);
  EXPECT_EQ(ega::pixel(17, 1), 0);
  EXPECT_EQ(ega::pixel(-1, 0), 0);
  const uint32_t expected[16] = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA,
                                 0xAA5500, 0xAAAAAA, 0x555555, 0x5555FF, 0x55FF55, 0x55FFFF,
                                 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};
  for (int c = 0; c < 16; ++c) EXPECT_EQ(ega::palette_rgb(uint8_t(c)), expected[c]) << c;
}

// Catches registers that do not read back, a reset that keeps them, and a lost dirty flag.
TEST_F(EgaTest, RegistersReadBackResetRestoresThemAndWritesMarkDirty) {
  graphics(3, 0x18);
  graphics(8, 0x42);
  sequencer(2, 0x03);
  ega::port_out(0x3CE, 3);
  EXPECT_EQ(ega::port_in(0x3CF), 0x18);
  ega::port_out(0x3CE, 8);
  EXPECT_EQ(ega::port_in(0x3CF), 0x42);
  ega::port_out(0x3C4, 2);
  EXPECT_EQ(ega::port_in(0x3C5), 0x03);
  ega::reset();
  ega::take_dirty();
  ega::port_out(0x3CE, 8);
  EXPECT_EQ(ega::port_in(0x3CF), 0xFF);
  ega::port_out(0x3C4, 2);
  EXPECT_EQ(ega::port_in(0x3C5), 0x0F);
  EXPECT_FALSE(ega::take_dirty());
  ega::write(0, 0x80);
  EXPECT_TRUE(ega::take_dirty());
  EXPECT_FALSE(ega::take_dirty());
  EXPECT_EQ(ega::pixel(0, 0), 15);  // after reset: replace, all planes, full bit mask
}

}  // namespace
