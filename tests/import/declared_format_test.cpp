// Files that declare their format, as today's PCB tools write them: an
// RS-274X copper layer (attributes, macros, arcs, a region, clear polarity,
// step and repeat) and its Excellon drill file, imported together; other
// formats and units; a plot that has to be moved onto the board.
#include <fstream>
#include <sstream>
#include <string>

#include "case_name.h"
#include "import_fixture.h"

namespace import_test {
namespace {

using file_import::ImportKind;

std::string fixture(const std::string& name) {
  std::ifstream in(std::string(PCB_SOURCE_DIR) + "/tests/import/fixtures/" + name,
                   std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

struct TrackRun {
  std::vector<Point> points;
};
// The runs of the track buffer.
std::vector<TrackRun> runs() {
  std::vector<TrackRun> out;
  for (const Point& p : ImportTest::tracks_of_board()) {
    if (p.join == 0 || out.empty()) out.push_back({});
    out.back().points.push_back(p);
  }
  return out;
}
const TrackRun* run_from(const std::vector<TrackRun>& all, int y, int x) {
  for (const TrackRun& r : all)
    if (r.points.front().y == y && r.points.front().x == x) return &r;
  return nullptr;
}

// Catches pads and tracks of a current tool's files that arrive in the
// wrong place, size or shape: every flash, stroke, arc point and region
// corner of the copper layer and every hole of its drill file, to the mil.
TEST_F(ImportTest, CopperLayerAndDrillFileOfACurrentTool) {
  const file_import::ImportOutcome copper = import_text(ImportKind::kGerber, fixture("copper.gbr"));
  EXPECT_EQ(copper.form, file_import::GerberForm::kDeclared);
  EXPECT_FALSE(copper.moved);
  EXPECT_FALSE(copper.dropped);
  const uint16_t drill_module = board::board_state().module_end;
  const file_import::ImportOutcome drill = import_text(ImportKind::kGerber, fixture("copper.drl"));
  EXPECT_EQ(drill.form, file_import::GerberForm::kExcellon);

  EXPECT_EQ(pads(48), (std::vector<Pad>{
                          {800, 400, 1, 60, 60},  // C 1.524 mm
                          {800, 500, 2, 67, 67},  // R 1.7 x 1.7 mm
                          {800, 600, 3, 94, 67},  // O 1.7 x 2.4 mm
                          {800, 700, 2, 47, 55},  // a rounded-rectangle macro, 1.4 x 1.2 mm
                          {200, 200, 2, 67, 67},  // step and repeat, 3 x 2.54 mm
                          {200, 300, 2, 67, 67},
                          {200, 400, 2, 67, 67},
                      }));  // the flash in clear polarity is not there
  EXPECT_EQ(pads(drill_module), (std::vector<Pad>{
                                    {800, 400, 1, 31, 31},
                                    {800, 500, 1, 40, 40},
                                    {200, 200, 1, 40, 40},
                                }));
  const board::PadRecord hole{{board::board_state().module_buffer.data(), drill_module + 48u}};
  EXPECT_EQ(hole.drill(), 31);
  EXPECT_EQ(hole.sides(), board::kBothSidesPad);

  const std::vector<TrackRun> all = runs();
  const TrackRun* stroke = run_from(all, 1000, 400);
  ASSERT_NE(stroke, nullptr);
  EXPECT_EQ(stroke->points, (std::vector<Point>{{1000, 400, 0, 10},
                                                {1000, 800, 1, 10},
                                                {1200, 800, 1, 10}}));  // the last D01 is modal
  const TrackRun* region = run_from(all, 800, 1200);
  ASSERT_NE(region, nullptr);  // its outline, in the smallest aperture used
  EXPECT_EQ(region->points, (std::vector<Point>{{800, 1200, 0, 10},
                                                {800, 1400, 1, 10},
                                                {1000, 1400, 1, 10},
                                                {1000, 1200, 1, 10},
                                                {800, 1200, 1, 10}}));
  // The half circle of radius 100 mils around (1100, 1000), counter-clockwise
  // with Y upwards, so through X 900: every vertex and every chord's middle
  // within one mil of the arc.
  const TrackRun* arc = run_from(all, 1000, 1000);
  ASSERT_NE(arc, nullptr);
  ASSERT_GT(arc->points.size(), 8u);
  EXPECT_EQ(arc->points.back(), (Point{1200, 1000, 1, 10}));
  auto distance_squared = [](int64_t y, int64_t x) {
    return (y - 1100) * (y - 1100) + (x - 1000) * (x - 1000);
  };
  int min_x = 1000;
  for (size_t i = 0; i < arc->points.size(); ++i) {
    const Point& p = arc->points[i];
    min_x = std::min(min_x, p.x);
    EXPECT_LE(p.x, 1000);
    EXPECT_GE(distance_squared(p.y, p.x), 99 * 99) << i;
    EXPECT_LE(distance_squared(p.y, p.x), 101 * 101) << i;
    if (i == 0) continue;
    const Point& q = arc->points[i - 1];  // the chord's middle, in half mils
    const int64_t my = p.y + q.y, mx = p.x + q.x;
    EXPECT_GE((my - 2200) * (my - 2200) + (mx - 2000) * (mx - 2000), 4 * 99 * 99) << i;
  }
  EXPECT_EQ(min_x, 900);
  for (const Point& p : tracks_of_board()) EXPECT_FALSE(p.y == 800 && p.x == 1600);
}

struct UnitRow {
  const char* name;
  std::string text;
  Pad pad;
};
void PrintTo(const UnitRow& row, std::ostream* os) { *os << row.name; }

class DeclaredNumbers : public ImportTest, public testing::WithParamInterface<UnitRow> {};

// Catches numbers read with the wrong zero omission, digits or unit.
TEST_P(DeclaredNumbers, FlashLandsWhereTheFileSays) {
  const UnitRow& row = GetParam();
  const file_import::ImportOutcome outcome = import_text(ImportKind::kGerber, row.text);
  EXPECT_FALSE(outcome.moved);
  EXPECT_EQ(pads(48), std::vector<Pad>{row.pad});
}

const UnitRow kUnitRows[] = {
    {"inches 2.4 trailing zeros omitted",
     "%FSTAX24Y24*%%MOIN*%%ADD10C,0.010*%D10*X01Y-02D03*M02*",
     {2000, 1000, 1, 10, 10}},
    {"inches 2.3 leading zeros omitted",
     "%FSLAX23Y23*%%MOIN*%%ADD10R,0.020X0.030*%G54D10*X2350Y-6300D03*M02*",
     {6300, 2350, 2, 30, 20}},
    {"millimetres 3.3 with rounding",
     "%FSLAX33Y33*%%MOMM*%%ADD11C,0.5*%D11*X25400Y-12713D03*M02*",
     {501, 1000, 1, 20, 20}},
    {"a polygon aperture is round",
     "%FSLAX24Y24*%%MOIN*%%ADD12P,0.040,6*%D12*X1000Y-1000D03*",
     {100, 100, 1, 40, 40}},
    {"a bare flash code flashes at the current point",
     "%FSLAX24Y24*%%MOIN*%%ADD10C,0.010*%D10*X1000Y-1000D02*D03*",
     {100, 100, 1, 10, 10}},
};
INSTANTIATE_TEST_SUITE_P(Rows, DeclaredNumbers, testing::ValuesIn(kUnitRows),
                         test_support::PrintedName{});

// Catches a plot with Y upwards dropped outside the board, the layers of one
// design moved apart, or an offset that outlives the board it was found on.
TEST_F(ImportTest, PlotOutsideTheFrameIsMovedAndTheOffsetKept) {
  const std::string copper =
      "%FSLAX24Y24*%%MOIN*%%ADD10C,0.060*%D10*X10000Y10000D03*X20000Y15000D03*M02*";
  const file_import::ImportOutcome first = import_text(ImportKind::kGerber, copper);
  ASSERT_TRUE(first.moved);
  const std::vector<Pad> flashes = pads(48);
  ASSERT_EQ(flashes.size(), 2u);
  for (const Pad& p : flashes) {
    EXPECT_GE(p.y, 0);
    EXPECT_LE(p.y, 32000);
  }
  EXPECT_EQ(flashes[0].x - flashes[1].x, -1000);
  EXPECT_EQ(flashes[0].y - flashes[1].y, 500);
  // The drill file of the same design lands on the same pads.
  const uint16_t second_module = board::board_state().module_end;
  const std::string drill = "M48\nINCH\nT1C0.030\n%\nT1\nX1.0Y1.0\nX2.0Y1.5\nM30\n";
  const file_import::ImportOutcome second = import_text(ImportKind::kGerber, drill);
  EXPECT_TRUE(second.moved);
  EXPECT_EQ(second.offset_y, first.offset_y);
  const std::vector<Pad> holes = pads(second_module);
  ASSERT_EQ(holes.size(), 2u);
  EXPECT_EQ(holes[0].y, flashes[0].y);
  EXPECT_EQ(holes[0].x, flashes[0].x);
  EXPECT_EQ(holes[1].y, flashes[1].y);
  // A cleared board forgets the offset: a file inside the frame stays put.
  board::reset_board();
  const file_import::ImportOutcome third =
      import_text(ImportKind::kGerber, "%FSLAX24Y24*%%MOIN*%%ADD10C,0.060*%D10*X10000Y-10000D03*");
  EXPECT_FALSE(third.moved);
  EXPECT_EQ(pads(48), (std::vector<Pad>{{1000, 1000, 1, 60, 60}}));
}

// Catches arcs turned the wrong way or around the wrong centre: a
// single-quadrant arc (G74, unsigned offsets) and a full circle (G75, the
// end on the start), each point within one mil of its circle.
TEST_F(ImportTest, ArcsOfBothQuadrantModes) {
  // Centres (board axes): (100, 0) for the quarter, (500, 500) for the circle.
  import_text(ImportKind::kGerber,
              "%FSLAX24Y24*%%MOIN*%%ADD10C,0.010*%D10*G74*X0Y0D02*G02X1000Y-1000I0J1000D01*"
              "G75*X6000Y-5000D02*G02X6000Y-5000I-1000J0D01*");
  const std::vector<TrackRun> all = runs();
  ASSERT_EQ(all.size(), 2u);
  const std::vector<Point>& quarter = all[0].points;
  EXPECT_EQ(quarter.front(), (Point{0, 0, 0, 10}));
  EXPECT_EQ(quarter.back(), (Point{100, 100, 1, 10}));
  for (const Point& p : quarter) {
    const int d2 = (p.y - 100) * (p.y - 100) + p.x * p.x;
    EXPECT_GE(d2, 99 * 99);
    EXPECT_LE(d2, 101 * 101);
    EXPECT_GE(p.x, 0);
    EXPECT_LE(p.y, 100);
  }
  const std::vector<Point>& circle = all[1].points;
  ASSERT_GT(circle.size(), 8u);
  EXPECT_EQ(circle.front().y, circle.back().y);
  EXPECT_EQ(circle.front().x, circle.back().x);
  int x_min = 1000, x_max = 0;
  for (const Point& p : circle) {
    const int d2 = (p.y - 500) * (p.y - 500) + (p.x - 500) * (p.x - 500);
    EXPECT_GE(d2, 99 * 99);
    EXPECT_LE(d2, 101 * 101);
    x_min = std::min(x_min, p.x), x_max = std::max(x_max, p.x);
  }
  EXPECT_EQ(x_min, 400);  // all the way round
  EXPECT_EQ(x_max, 600);
}

// Catches sizes beyond the records' fields wrapping instead of being held.
TEST_F(ImportTest, LargeAperturesAreHeldAtWhatTheRecordsHold) {
  import_text(
      ImportKind::kGerber,
      "%FSLAX24Y24*%%MOIN*%%ADD10C,0.400*%%ADD11R,40.0X0.5*%D10*X1000Y-1000D02*X2000Y-1000D01*"
      "D11*X5000Y-5000D03*");
  EXPECT_EQ(tracks(), (std::vector<Point>{{100, 100, 0, 255}, {100, 200, 1, 255}}));
  EXPECT_EQ(pads(48), (std::vector<Pad>{{500, 500, 2, 500, 32767}}));
}

}  // namespace
}  // namespace import_test
