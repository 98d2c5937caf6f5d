// The cell byte: classes, their masks and the cell operations.
#include <gtest/gtest.h>

#include "autorouter/cell_encoding.h"
#include "autorouter/routing_grid.h"

namespace autorouter {
namespace {

struct OpCase {
  const char* name;
  uint8_t before;
  CellOp op;
  uint16_t value;
  Protect protect;
  uint8_t after;
};

class CellOpTest : public ::testing::TestWithParam<OpCase> {};

// Catches a wrong encoding table or an operation that keeps or drops the
// wrong bits.
TEST_P(CellOpTest, GivesTheByteOfTheTable) {
  const OpCase& c = GetParam();
  uint8_t cell = c.before;
  apply_cell_op(cell, c.op, c.value, c.protect);
  EXPECT_EQ(cell, c.after) << std::hex << int(cell);
}

INSTANTIATE_TEST_SUITE_P(
    Operations, CellOpTest,
    ::testing::Values(
        OpCase{"RestrictOpenWithNoDiagonalCorner", 0xFF, CellOp::kRestrict, 0x00FA, Protect::kNone, 0xAF},
        // Class 10 (00FA) AND 01EA is 00EA, class 6, as the table says.
        OpCase{"RestrictClassTenWithHighXSide", 0xAF, CellOp::kRestrict, 0x01EA, Protect::kNone, 0x6F},
        OpCase{"RestrictToUnrepresentableBlocks", 0xEF, CellOp::kRestrict, 0x0154, Protect::kNone, 0x0F},
        OpCase{"RestrictKeepsState", 0xF3, CellOp::kRestrict, 0x01FE, Protect::kNone, 0xE3},
        OpCase{"OpenBlockedGivesFreeClassThree", 0x02, CellOp::kOpen, 0x00AA, Protect::kPad, 0x3F},
        OpCase{"OpenLeavesBoardEdge", 0x07, CellOp::kOpen, 0x00AA, Protect::kPad, 0x07},
        OpCase{"OpenAddsViaBits", 0xEF, CellOp::kOpen, 0x0201, Protect::kNone, 0xFF},
        OpCase{"OpenViaBitsAloneOnBlockedStaysBlocked", 0x02, CellOp::kOpen, 0x0201, Protect::kNone, 0x0F},
        OpCase{"TrackDrawingSparesPadCopper", 0x01, CellOp::kSetByte, 0x02, Protect::kTrack, 0x01},
        OpCase{"TrackDrawingOverwritesStraightTrack", 0x03, CellOp::kSetByte, 0x02, Protect::kTrack, 0x02},
        OpCase{"StateCheckLooksAtLowNibble", 0xF6, CellOp::kSetByte, 0x04, Protect::kTrackState, 0xF6},
        OpCase{"SetStateKeepsClass", 0x3F, CellOp::kSetState, 0x0C, Protect::kNone, 0x3C}),
    [](const ::testing::TestParamInfo<OpCase>& row) { return std::string(row.param.name); });

// Catches an encoding that accepts masks outside the thirteen classes, so
// that a via could stand in a cell that is not class 15.
TEST(CellEncodingTest, OnlyClassFifteenHasTheViaBits) {
  for (uint8_t c = 0; c < 16; ++c) {
    const uint16_t mask = kClassMasks[c];
    if (c >= 3) {
      EXPECT_EQ(encode_mask(mask), c);
    }
    const bool via = (mask & 0x0201) == 0x0201 && c >= 3;
    EXPECT_EQ(via, c == 15) << int(c);
  }
  EXPECT_EQ(encode_mask(0x0154), 0);  // three diagonals
  EXPECT_EQ(encode_mask(0x0201), 0);  // via bits alone
  for (int d = 1; d <= 8; ++d) EXPECT_EQ(reverse_direction(reverse_direction(d)), d);
}

}  // namespace
}  // namespace autorouter
