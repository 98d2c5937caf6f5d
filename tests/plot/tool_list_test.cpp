// The photo-plotter tool list: which pads and segments make which tools,
// the tool file's text and the aperture table left behind.
#include "plot/tool_list.h"

#include <gtest/gtest.h>

#include <string>

#include "board/pad_record.h"
#include "board/point_record.h"
#include "files/time_stamp.h"
#include "plot/pen_tables.h"
#include "plot/plot_settings.h"
#include "plot_fixture.h"

namespace {

using test_support::add_module_with_pads;
using test_support::add_track_point;
using test_support::PlotTest;

constexpr uint8_t kBoth = board::kBothSidesPad;
const std::string kHeading = "\r\r\n\nVer Hor Type Tool\r\r\n\n";

std::string tool_text() {
  static char text[plot::kToolTextBytes];
  return std::string(text, size_t(plot::format_tool_list(text)));
}

// Catches a missing default line tool: an empty board lists only it.
TEST_F(PlotTest, EmptyBoardGivesTheEightMilLine) {
  plot::build_tool_list();
  EXPECT_EQ(tool_text(), kHeading + "  8,  8, L,  D10\r\n");
  EXPECT_EQ(plot::pen_tables().aperture_count, 1);
  EXPECT_EQ(plot::pen_tables().apertures[0].shape, plot::kLineShape);
}

struct ToolCase {
  const char* name;
  std::vector<test_support::PadSpec> pads;
  bool solder_mask;
  std::string lines;  // after the heading and the 8-mil line
};
class ToolListTest : public ::testing::TestWithParam<ToolCase> {
 protected:
  void SetUp() override { test_support::start_plot_machine(); }
};

// Catches tools told apart wrongly: shape by type, sizes by orientation,
// and the guard of the solder mask.
TEST_P(ToolListTest, PadsBecomeDistinctTools) {
  const ToolCase& c = GetParam();
  for (const auto& p : c.pads) add_module_with_pads({p});
  plot::plot_settings().item = c.solder_mask ? plot::kSolderMaskItem : plot::kLayerItem;
  plot::plot_settings().guard = 5;
  plot::build_tool_list();
  EXPECT_EQ(tool_text(), kHeading + "  8,  8, L,  D10\r\n" + c.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Pads, ToolListTest,
    ::testing::Values(ToolCase{"CircleAndSquareAreTwo",
                               {{board::kCirclePad, 60, 60, 0, kBoth, 100, 100},
                                {board::kRectanglePad, 60, 60, 0, kBoth, 200, 100}},
                               false,
                               " 60, 60, C,  D11\r\n 60, 60, R,  D12\r\n"},
                      ToolCase{"TurnedRectangleIsTheSameTool",
                               {{board::kRectanglePad, 40, 80, 1, kBoth, 100, 100},
                                {board::kRectanglePad, 80, 40, 0, kBoth, 200, 100}},
                               false,
                               " 80, 40, R,  D11\r\n"},
                      ToolCase{"SolderMaskAddsTwiceTheGuard",
                               {{board::kCirclePad, 60, 60, 0, kBoth, 100, 100}},
                               true,
                               " 70, 70, C,  D11\r\n"},
                      ToolCase{"OvalSmdConnectorAndTextPad",
                               {{board::kOvalPad, 90, 60, 0, kBoth, 100, 100},
                                {board::kSmdPad, 50, 40, 0, board::kComponentPad, 200, 100},
                                {board::kConnectorPad, 50, 40, 0, board::kComponentPad, 300, 100},
                                {board::kTextPad, 70, 70, 0, board::kComponentPad, 400, 100}},
                               false,
                               " 90, 60, O,  D11\r\n 50, 40, R,  D12\r\n"},
                      ToolCase{"LargeSizesAreWrittenInFull",
                               {{board::kRectanglePad, 1250, 300, 0, kBoth, 100, 100}},
                               false,
                               "1250,300, R,  D11\r\n"}),
    [](const auto& row) { return std::string(row.param.name); });

// Catches segments read as the wrong tools: track and copper-fill lines
// by width, vias as circles of their size, other fills not at all.
TEST_F(PlotTest, SegmentsGiveLinesAndViaCircles) {
  add_track_point(0, board::kTrackPoint, 0, 25, 100, 100);
  add_track_point(1, board::kTrackPoint, 0, 25, 100, 500);
  add_track_point(0, board::kThroughVia, 0, 50, 200, 200);
  add_track_point(1, board::kThroughVia, 1, 50, 200, 200);
  add_track_point(0, board::kForbiddenFill, 0, 30, 300, 100);
  add_track_point(1, board::kForbiddenFill, 0, 30, 300, 200);
  add_track_point(0, board::kCopperFill, 0, 12, 400, 100);
  add_track_point(1, board::kCopperFill, 0, 12, 400, 200);
  plot::build_tool_list();
  EXPECT_EQ(tool_text(), kHeading +
                             "  8,  8, L,  D10\r\n 25, 25, L,  D11\r\n 50, 50, C,  D12\r\n"
                             " 12, 12, L,  D13\r\n");
}

// Catches D-codes past the list, an aperture table that wraps big sizes
// into small apertures, and a tool list that grows past 99.
TEST_F(PlotTest, ManyToolsKeepTheirOrderAndLimits) {
  for (int i = 0; i < 120; ++i) plot::add_tool(uint16_t(10 + i * 3), 20, 'R');
  const plot::ToolList& list = plot::tool_list();
  EXPECT_EQ(list.count, plot::kToolListCapacity);
  const std::string text = tool_text();
  EXPECT_NE(text.find(" 79, 20, R,  D73\r\n"), std::string::npos);  // the 24th tool
  EXPECT_NE(text.find(" 82, 20, R,  D74\r\n"), std::string::npos);  // the 25th
  EXPECT_EQ(plot::pen_tables().aperture_count, 99);
  EXPECT_EQ(plot::pen_tables().apertures[81].vertical, 253);
  // 256 mils does not fit the byte: no aperture any object could match.
  EXPECT_EQ(plot::pen_tables().apertures[82].vertical, 0);
  EXPECT_EQ(plot::pen_tables().apertures[82].shape, plot::kOtherShape);
}

// Catches a list built although no file was written: an empty name leaves
// the aperture table as it was.
TEST(ToolFile, EmptyNameBuildsNothing) {
  test_support::start_plot_machine("{ENTER}");
  plot::pen_tables().apertures[0] = {33, 44, plot::kRectangleShape};
  plot::pen_tables().aperture_count = 1;
  add_module_with_pads({{board::kCirclePad, 60, 60, 0, kBoth, 100, 100}});
  EXPECT_FALSE(plot::write_tool_file());
  EXPECT_EQ(plot::pen_tables().apertures[0].vertical, 33);
  EXPECT_EQ(plot::tool_list().count, 0);
}

// Catches a time stamp line off its 44 bytes or its blanks.
TEST(TimeStampLine, FieldsAtTheirPlaces) {
  char line[files::kTimeStampLineBytes];
  files::format_time_stamp_line({2026, 3, 5, 4}, {9, 7, 3, 0}, line);
  EXPECT_EQ(std::string(line, sizeof line), "({ Time Stamp -   5-MAR-2026     9:07:03 }\r\n");
  files::format_time_stamp_line({1988, 12, 31, 6}, {23, 59, 58, 0}, line);
  EXPECT_EQ(std::string(line, sizeof line), "({ Time Stamp -  31-DEC-1988    23:59:58 }\r\n");
}

}  // namespace
