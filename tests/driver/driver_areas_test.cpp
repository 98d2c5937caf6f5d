// Saved area, screen dump and bitmaps.
#include "driver_fixture.h"

namespace {

// Catches a restore that puts back the wrong bytes or restores more than once.
TEST_F(DriverTest, SavedAreaIsRestoredOnceOnly) {
  colour(3);
  fill(40, 10, 80, 30);
  colour(12);
  fill(50, 20, 60, 25);
  const std::vector<uint8_t> before = screen();
  call(16, {41, 10, 90, 40});  // x1 rounds down to 40: bytes 5..11, x 40..95
  colour(15);
  fill(40, 10, 95, 40);
  call(18);
  EXPECT_EQ(screen(), before);

  colour(1);
  call(68);
  fill(40, 10, 95, 40);
  const std::vector<uint8_t> overwritten = screen();
  call(18);
  EXPECT_EQ(screen(), overwritten);
}

// Catches a save that does not go to the off-screen area or loses planes.
TEST_F(DriverTest, SavedAreaLiesOffScreenAt6D80InAllPlanes) {
  colour(5);  // planes 0 and 2
  fill(8, 1, 15, 1);
  call(16, {8, 0, 23, 1});  // two bytes wide, two rows
  for (int p = 0; p < 4; ++p) {
    const uint8_t* plane = ega::plane(p);
    EXPECT_EQ(plane[0x6D80 + 2], (5 >> p) & 1 ? 0xFF : 0x00) << p;  // row 1, first byte
    EXPECT_EQ(plane[0x6D80 + 0], 0) << p;
  }
}

// Catches a dump that misses a plane or writes the wrong result words.
TEST_F(DriverTest, ScreenDumpSetsABitWhereAnyPlaneIsSet) {
  colour(8);
  fill(9, 3, 9, 3);
  colour(1);
  fill(0, 4, 0, 4);
  call(60, {data_segment_, kWords, 3, 2});
  const uint16_t buffer = word(kBufferSegment);
  EXPECT_EQ(word(kWords), 0);
  EXPECT_EQ(word(kWords + 2), buffer);
  EXPECT_EQ(word(kWords + 4), 80);
  const uint8_t* dump = dos::linear(buffer, 0, 160);
  EXPECT_EQ(dump[1], 0x40);
  EXPECT_EQ(dump[0], 0x00);
  EXPECT_EQ(dump[80], 0x80);
}

// Catches bitmaps placed away from the moved position, misaligned, or drawn past the window.
TEST_F(DriverTest, BitmapIsDrawnAtTheMovedPositionAndCut) {
  uint8_t* image = data(kText);
  const uint8_t rows[2][2] = {{0x81, 0xFF}, {0x40, 0x01}};
  std::memcpy(image, rows, sizeof rows);
  colour(4);
  call(38, {100, 50});
  call(52, {data_segment_, kText, 2, 2, 3, 2, 0, 0, 0});  // top-left at (103, 52)
  EXPECT_EQ(ega::pixel(103, 52), 4);
  EXPECT_EQ(ega::pixel(110, 52), 4);
  EXPECT_EQ(count_set(111, 52, 118, 52), 8);
  EXPECT_EQ(ega::pixel(104, 53), 4);
  EXPECT_EQ(ega::pixel(118, 53), 4);
  EXPECT_EQ(count_set(), 2 + 8 + 2);

  call(12, {0, 0, 639, 349});
  window(0, 0, 112, 349);
  call(52, {data_segment_, kText, 2, 2, 0, 0, 0, 0, 0});  // again at (103, 52)
  EXPECT_EQ(count_set(), 2 + 2 + 1);
  EXPECT_EQ(count_set(113, 0, 639, 349), 0);
}

}  // namespace
