// The fabrication set: the demo board and a dense board exported and read
// back (apertures before use, pads and vias at their places, the exact
// drills and the hole count), the options, plating, and refused input.
#include "fab/fab_set.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "board/board_buffers.h"
#include "board/board_header.h"
#include "board/board_walk.h"
#include "board/pad_record.h"
#include "board/point_record.h"
#include "case_name.h"
#include "fab_fixture.h"
#include "fab_readers.h"
#include "png_decode.h"

namespace {

using test_support::BoardBuilder;
using test_support::DrillFile;
using test_support::GerberFile;

// Uses ADD_FAILURE because ASSERT cannot be used in a function that returns a value. The empty
// string returned for a missing name then makes the readers report errors as well.
std::string text_of(const fab::FabSet& set, const std::string& name) {
  for (const fab::FabFile& f : set.files)
    if (f.name == name) return {f.bytes.begin(), f.bytes.end()};
  ADD_FAILURE() << "no file " << name;
  return "";
}

// The file names start with the base name, so "T" yields names such as T-copper_l1_top.gbr. A
// refusal fails the test here but does not end it. Making a set also leaves its board in the
// shared state, which the helpers below walk to learn what to expect, so they must be called
// before another board is built or loaded.
fab::FabSet make_set(const std::vector<uint8_t>& file, fab::FabOptions options = {}) {
  if (options.base_name.empty()) options.base_name = "T";
  fab::FabSet set;
  std::string error;
  EXPECT_TRUE(fab::make_fab_set(file, options, &set, &error)) << error;
  return set;
}

// The returned pointer points into set.layers and lasts only as long as the set does. An unknown
// function gives null, which callers must check first.
const fab::FabLayer* layer_named(const fab::FabSet& set, const std::string& function) {
  for (const fab::FabLayer& l : set.layers)
    if (l.file_function == function) return &l;
  return nullptr;
}

// Positions and drills are in mils, as the board records hold them.
struct BoardHole {
  int32_t y, x;
  int drill;
  bool plated, via;
};
// The holes the board's records call for: pads with a drill, then every
// via (a via record continued at its point on another layer).
std::vector<BoardHole> board_holes(int via_hole) {
  std::vector<BoardHole> holes;
  for (uint16_t m = board::first_module(); m != board::kNoRecord; m = board::next_module(m))
    for (uint16_t p = board::first_pad(m); p != board::kNoRecord; p = board::next_pad(m, p)) {
      const board::PadRecord pad = board::pad_at(p);
      if (pad.drill() != 0)
        holes.push_back(
            {pad.y(), pad.x(), pad.drill(), pad.sides() == board::kBothSidesPad, false});
    }
  const uint16_t n = board::board_state().track_count;
  // Each record is compared with the one after it, so the loop stops one short of the end; with no
  // track records it does not run at all.
  for (uint16_t i = 0; i + 1 < n; ++i) {
    const board::PointRecord a = board::point_record(board::kTrackBuffer, i);
    const board::PointRecord b = board::point_record(board::kTrackBuffer, uint16_t(i + 1));
    const bool via_kind =
        a.point_kind() >= board::kBuriedVia && a.point_kind() <= board::kThroughVia;
    // All four conditions matter: without the join flag, a new track that happens to start at the
    // same point would count as a continuation, and without the layer test a track staying on one
    // side would be drilled.
    if (via_kind && b.join_flag() == 1 && a.layer_code() != b.layer_code() && a.y() == b.y() &&
        a.x() == b.x())
      holes.push_back({a.y(), a.x(), via_hole, true, true});
  }
  return holes;
}

// Every Gerber file and the drill file read back without a fault, with the
// file attributes of their layers and as many objects as were plotted.
void expect_set_reads_back(const fab::FabSet& set) {
  // The trace adds the file name to each failure below, since the same checks run for each layer.
  for (const fab::FabLayer& l : set.layers) {
    SCOPED_TRACE(l.file_name);
    const GerberFile g = test_support::read_gerber(text_of(set, l.file_name));
    // Comparing with an empty list, rather than testing its size, prints the reader's messages
    // when it fails.
    EXPECT_EQ(g.errors, std::vector<std::string>{});
    EXPECT_EQ(g.file_attributes.at("FileFunction"), l.file_function);
    EXPECT_EQ(g.file_attributes.at("FilePolarity"), l.polarity);
    // The reader stores draws and flashes but not moves, so this holds only if the set's image
    // counts objects in the same way.
    EXPECT_EQ(g.objects.size(), l.image.objects.size());
    EXPECT_EQ(g.apertures.size(), l.image.apertures.size());
  }
  const DrillFile d = test_support::read_excellon(text_of(set, set.drill_file_name));
  EXPECT_EQ(d.errors, std::vector<std::string>{});
  EXPECT_EQ(int(d.hits.size()), set.drills.holes);
  // One frame serves all the previews, so each picture must have the same size in pixels, whatever
  // its layer holds.
  const fab::RasterFrame frame = fab::preview_frame(set);
  for (const fab::FabLayer& l : set.layers) {
    test_support::DecodedPng png;
    std::string why;
    EXPECT_TRUE(test_support::decode_png(text_of(set, l.preview_name), &png, &why))
        << l.preview_name << ": " << why;
    EXPECT_EQ(png.width, frame.width) << l.preview_name;
    EXPECT_EQ(png.height, frame.height) << l.preview_name;
  }
}

// The drill file holds exactly the holes of the board's records, each at
// its place with its own diameter and plating.
void expect_exact_drills(const fab::FabSet& set, int via_hole) {
  const DrillFile d = test_support::read_excellon(text_of(set, set.drill_file_name));
  // Multisets ignore the order of the hits but still count repeats, so a hole drilled twice or
  // left out shows up.
  std::multiset<std::tuple<int64_t, int64_t, int64_t, bool>> want, got;
  for (const BoardHole& h : board_holes(via_hole))
    want.insert({int64_t(h.x) * 254, -int64_t(h.y) * 254, int64_t(h.drill) * 254, h.plated});
  for (const test_support::DrillHit& h : d.hits) {
    // The prefix must start the string, so "NonPlated,NPTH," does not match.
    const bool plated = d.functions.at(h.tool).rfind("Plated,PTH,", 0) == 0;
    got.insert({h.x, h.y, d.diameters.at(h.tool), plated});
  }
  EXPECT_EQ(got, want);
}

// Every pad with copper on the layer is flashed at its place with an
// aperture of its own size (pads up to 255 mils).
void expect_pads_flashed(const fab::FabSet& set, const std::string& function, uint8_t side_bit,
                         int grow) {
  const fab::FabLayer* l = layer_named(set, function);
  ASSERT_NE(l, nullptr);
  const GerberFile g = test_support::read_gerber(text_of(set, l->file_name));
  std::multiset<std::tuple<int64_t, int64_t, int64_t, int64_t>> flashes;
  // Only flashes count: a pad filled in with drawn lines would not be found here.
  for (const test_support::GerberObject& o : g.objects) {
    if (o.operation != 3) continue;
    const test_support::GerberAperture& a = g.apertures.at(o.aperture);
    flashes.insert({o.x, o.y, a.x_size, a.y_size});
  }
  int pads = 0;
  for (uint16_t m = board::first_module(); m != board::kNoRecord; m = board::next_module(m))
    for (uint16_t p = board::first_pad(m); p != board::kNoRecord; p = board::next_pad(m, p)) {
      const board::PadRecord pad = board::pad_at(p);
      // Pad types from kTextPad upward are left out, as are pads without copper on the side asked
      // for.
      if (pad.type() >= board::kTextPad || !(pad.sides() & side_bit)) continue;
      // Odd orientations are quarter turns, which swap the two sizes. The dense board's oval pad,
      // 90 by 60 with orientation 1, is expected 90 mils along X and 60 along Y.
      const bool turned = pad.orientation() & 1;
      int64_t along_x = turned ? pad.vertical_size() : pad.horizontal_size();
      int64_t along_y = turned ? pad.horizontal_size() : pad.vertical_size();
      // A circle takes its diameter from the vertical size alone, whatever the horizontal field
      // says.
      if (pad.type() == board::kCirclePad) along_x = along_y = pad.vertical_size();
      // `grow` is added to the whole size, not to each side, so a mask guard of 20 mils is passed
      // as 40. One mil is 25400 units here, against 254 in the drill file.
      const auto key = std::make_tuple(int64_t(pad.x()) * 25400, -int64_t(pad.y()) * 25400,
                                       (along_x + grow) * 25400, (along_y + grow) * 25400);
      // Exactly one match is required, so a pad flashed twice fails just as a missing one does.
      EXPECT_EQ(flashes.count(key), 1u) << function << " pad at " << pad.y() << "," << pad.x();
      ++pads;
    }
  // Without this, a side with no pads would pass with nothing checked.
  EXPECT_GT(pads, 0);
}

class DemoSet : public ::testing::Test {
 protected:
  // Runs before each test, so the shared board state holds the demo board again even if an earlier
  // test loaded another one.
  void SetUp() override { set_ = make_set(test_support::demo_board_file()); }
  fab::FabSet set_;
};

TEST_F(DemoSet, EveryFileReadsBackWithItsAttributes) {
  expect_set_reads_back(set_);
  std::vector<std::string> functions;
  for (const fab::FabLayer& l : set_.layers) functions.push_back(l.file_function);
  EXPECT_EQ(functions,
            (std::vector<std::string>{"Copper,L1,Top", "Copper,L2,Bot", "Soldermask,Top",
                                      "Soldermask,Bot", "Legend,Top", "Legend,Bot", "Profile,NP"}));
  // Each layer has a Gerber file and a preview, and the drill file is one more: 2 * 7 + 1 = 15.
  EXPECT_EQ(set_.files.size(), 2 * set_.layers.size() + 1);
}

TEST_F(DemoSet, HolesAreThePadDrillsAndTheVias) {
  // 14 DIL pins of 32 mils, 3 TO-220 pins of 40 mils, 2 vias at the 35-mil hole.
  EXPECT_EQ(set_.drills.holes, 19);
  EXPECT_EQ(set_.drills.plated, 19);
  expect_exact_drills(set_, 35);
  const DrillFile d = test_support::read_excellon(text_of(set_, set_.drill_file_name));
  // The function names plating for the whole file because all 19 holes are plated; a board with
  // both kinds gets "MixedPlating" instead.
  EXPECT_EQ(d.file_function, "Plated,1,2,PTH");
}

TEST_F(DemoSet, PadsAndMaskOpeningsLieAtTheBoardsPlaces) {
  expect_pads_flashed(set_, "Copper,L1,Top", board::kComponentPad, 0);
  expect_pads_flashed(set_, "Copper,L2,Bot", board::kSolderPad, 0);
  // The default guard of 20 mils widens each opening by 40 in all, while the copper above keeps
  // the pad's own size.
  expect_pads_flashed(set_, "Soldermask,Top", board::kComponentPad, 40);
  expect_pads_flashed(set_, "Soldermask,Bot", board::kSolderPad, 40);
}

TEST_F(DemoSet, AperturesCarryTheFunctionsOfWhatTheyDraw) {
  const GerberFile top =
      test_support::read_gerber(text_of(set_, layer_named(set_, "Copper,L1,Top")->file_name));
  std::map<std::string, int> flashes_by_function;
  for (const test_support::GerberObject& o : top.objects)
    if (o.operation == 3) ++flashes_by_function[top.apertures.at(o.aperture).function];
  // 14 DIL and 3 TO-220 pins, 4 SMD pads, 5 edge fingers, 2 vias.
  EXPECT_EQ(flashes_by_function,
            (std::map<std::string, int>{
                {"ComponentPad", 17}, {"SMDPad,CuDef", 4}, {"ConnectorPad", 5}, {"ViaPad", 2}}));
  // Draws on this film must come from tracks only; a pad built up from strokes would bring in
  // another function.
  for (const test_support::GerberObject& o : top.objects)
    if (o.operation == 1) {
      EXPECT_EQ(top.apertures.at(o.aperture).function, "Conductor");
    }
}

TEST_F(DemoSet, ProfileIsTheBoardEdge) {
  const GerberFile edge =
      test_support::read_gerber(text_of(set_, layer_named(set_, "Profile,NP")->file_name));
  // A closed outline is one move, which the reader does not store, and four draws.
  ASSERT_EQ(edge.objects.size(), 4u);
  // The stored points are the ends of the draws. As the outline closes, those four ends include
  // every corner, so they are enough to find the extent.
  int64_t x0 = INT64_MAX, x1 = INT64_MIN, y0 = INT64_MAX, y1 = INT64_MIN;
  for (const test_support::GerberObject& o : edge.objects) {
    x0 = std::min(x0, o.x), x1 = std::max(x1, o.x), y0 = std::min(y0, o.y), y1 = std::max(y1, o.y);
    EXPECT_EQ(edge.apertures.at(o.aperture).function, "Profile");
  }
  // Edge corners (500, 500) and (4500, 5500) in mils, Y turned.
  EXPECT_EQ(x0, 500 * 25400);
  EXPECT_EQ(x1, 5500 * 25400);
  EXPECT_EQ(y0, -4500 * 25400);
  EXPECT_EQ(y1, -500 * 25400);
  // X spans 5500 - 500 = 5000 mils, or 127 mm, and Y spans 4500 - 500 = 4000 mils, or 101.6 mm.
  EXPECT_NE(set_.summary.find("board: 127.0000 mm x 101.6000 mm"), std::string::npos)
      << set_.summary;
  // The three tools match the three diameters: 32 and 40 mils for pins, 35 for vias.
  EXPECT_NE(set_.summary.find("holes: 19 (19 plated, 0 not plated) in 3 tools"), std::string::npos);
}

TEST(DenseSet, ReadsBackWithExactDrills) {
  // Eight columns by six rows make the 48 packages counted below.
  const std::vector<uint8_t> file = test_support::dense_board_file(8, 6);
  const fab::FabSet set = make_set(file);
  expect_set_reads_back(set);
  expect_exact_drills(set, 35);
  // 48 packages: 14 pins and an oval pin each, two vias each.
  EXPECT_EQ(set.drills.holes, 48 * (15 + 2));
  expect_pads_flashed(set, "Copper,L1,Top", board::kComponentPad, 0);
  expect_pads_flashed(set, "Soldermask,Bot", board::kSolderPad, 40);
}

// Both values are in mils; the name becomes part of the test's name.
struct OptionCase {
  const char* name;
  int guard, via_hole;
};
class FabOptionsTest : public ::testing::TestWithParam<OptionCase> {};

TEST_P(FabOptionsTest, GuardGrowsTheMaskAndTheViaHoleIsDrilled) {
  const OptionCase& c = GetParam();
  fab::FabOptions options;
  options.mask_guard = c.guard;
  options.via_hole = c.via_hole;
  const fab::FabSet set = make_set(test_support::demo_board_file(), options);
  // The guard lies on both sides of a pad, hence twice its value. The copper is then checked with
  // no growth, so a guard that leaked into the copper film would fail.
  expect_pads_flashed(set, "Soldermask,Top", board::kComponentPad, 2 * c.guard);
  expect_pads_flashed(set, "Copper,L1,Top", board::kComponentPad, 0);
  expect_exact_drills(set, c.via_hole);
}

// The last case gives the vias the same diameter as the 32-mil DIL pins, so both kinds of hole
// must still be found when their sizes coincide.
INSTANTIATE_TEST_SUITE_P(Options, FabOptionsTest,
                         ::testing::Values(OptionCase{"Defaults", 20, 35},
                                           OptionCase{"NoGuard", 0, 35},
                                           OptionCase{"WideGuardSmallVia", 50, 12},
                                           OptionCase{"ViaHoleOfAPadDrill", 4, 32}),
                         test_support::NameMember());

TEST(FabSet, OneSidedPadWithADrillIsANonPlatedHole) {
  BoardBuilder b;
  // The pads differ in one respect each: drilled on both sides, drilled on the component side
  // only, and not drilled at all.
  b.module({{board::kCirclePad, 60, 60, board::kBothSidesPad, 32, 1000, 1000},
            {board::kCirclePad, 150, 150, board::kComponentPad, 125, 1000, 2000},
            {board::kSmdPad, 50, 40, board::kComponentPad, 0, 1500, 1000}});
  const fab::FabSet set = make_set(b.file());
  const DrillFile d = test_support::read_excellon(text_of(set, set.drill_file_name));
  EXPECT_EQ(d.errors, std::vector<std::string>{});
  EXPECT_EQ(d.file_function, "MixedPlating,1,2");
  ASSERT_EQ(d.hits.size(), 2u);  // the SMD pad has no drill
  // Keyed by diameter so that the test does not depend on tool numbers. This works because the two
  // drills differ; equal ones would overwrite each other.
  std::map<int64_t, std::string> by_diameter;
  for (const auto& [tool, diameter] : d.diameters) by_diameter[diameter] = d.functions.at(tool);
  EXPECT_EQ(by_diameter,
            (std::map<int64_t, std::string>{{32 * 254, "Plated,PTH,ComponentDrill"},
                                            {125 * 254, "NonPlated,NPTH,ComponentDrill"}}));
  EXPECT_EQ(set.drills.non_plated, 1);
}

TEST(FabSet, FourLayerBoardHasFourCopperFiles) {
  // Layer code 3 stands for four copper layers.
  BoardBuilder b(3);
  b.module({{board::kCirclePad, 60, 60, board::kBothSidesPad, 32, 1000, 1000}});
  const fab::FabSet set = make_set(b.file());
  ASSERT_EQ(set.copper_layers, 4);
  for (const char* f : {"Copper,L1,Top", "Copper,L2,Inr", "Copper,L3,Inr", "Copper,L4,Bot"}) {
    const fab::FabLayer* l = layer_named(set, f);
    ASSERT_NE(l, nullptr) << f;
    EXPECT_EQ(l->image.objects.size(), 1u) << f;  // the through pad on every layer
  }
  expect_set_reads_back(set);
}

struct BadBoard {
  const char* name;
  // A function rather than the bytes themselves, so that the demo board is read when the test
  // calls it, not when the list of cases is built.
  std::vector<uint8_t> (*bytes)();
};
class RefusedBoard : public ::testing::TestWithParam<BadBoard> {};

TEST_P(RefusedBoard, IsNotABoardFile) {
  fab::FabSet set;
  std::string error;
  fab::FabOptions options;
  // Calls make_fab_set directly because make_set expects success.
  EXPECT_FALSE(fab::make_fab_set(GetParam().bytes(), options, &set, &error));
  EXPECT_NE(error.find("not a board file"), std::string::npos) << error;
  // A refused board must leave no partial output behind.
  EXPECT_TRUE(set.files.empty());
}

INSTANTIATE_TEST_SUITE_P(Files, RefusedBoard,
                         ::testing::Values(BadBoard{"Empty", [] { return std::vector<uint8_t>{}; }},
                                           BadBoard{"Text",
                                                    [] {
                                                      const std::string text =
                                                          "G04 not a board*\nM02*\n";
                                                      return std::vector<uint8_t>(text.begin(),
                                                                                  text.end());
                                                    }},
                                           BadBoard{"TruncatedDemo",
                                                    [] {
                                                      auto b = test_support::demo_board_file();
                                                      // What remains is still the start of a good board,
                                                      // so it is the missing data that has to cause the
                                                      // refusal.
                                                      b.resize(b.size() / 2);
                                                      return b;
                                                    }},
                                           BadBoard{"WrongMagic",
                                                    [] {
                                                      auto b = test_support::demo_board_file();
                                                      // Flipping every bit changes the byte whatever its
                                                      // value, and the rest of the file stays as it was.
                                                      b[board::BoardHeader::kMagic] ^= 0xFF;
                                                      return b;
                                                    }}),
                         test_support::NameMember());

TEST(FabSet, OptionsOutOfRangeAreRefused) {
  fab::FabOptions o;
  o.mask_guard = 101;
  EXPECT_NE(fab::check_options(o), "");
  // The guard goes back to an accepted value first, so that each refusal below can come only from
  // the via hole. Its limits are probed on both sides: 0 and 256 are refused, 255 is taken.
  o.mask_guard = 0, o.via_hole = 0;
  EXPECT_NE(fab::check_options(o), "");
  o.via_hole = 256;
  EXPECT_NE(fab::check_options(o), "");
  o.via_hole = 255;
  EXPECT_EQ(fab::check_options(o), "");
}

}  // namespace

namespace {

// Catches a pad wider than any aperture passed off as exact: the set says
// which pads and which films.
TEST(FabSet, PadsWiderThanAnApertureAreReported) {
  BoardBuilder b;
  // With a guard of 40, openings grow by 80 mils against a limit of 255. The first pad needs 140
  // and fits; the second is too wide already at 300; the third fits as copper at 200, but its
  // opening needs 280.
  b.module({{board::kCirclePad, 60, 60, board::kBothSidesPad, 32, 1000, 1000},
            {board::kCirclePad, 300, 300, board::kBothSidesPad, 125, 1000, 2000},
            {board::kRectanglePad, 200, 100, board::kBothSidesPad, 40, 1000, 3000}});
  fab::FabOptions options;
  options.mask_guard = 40;
  const fab::FabSet set = make_set(b.file(), options);
  // Checked with ASSERT because the lines below index both entries.
  ASSERT_EQ(set.warnings.size(), 2u);
  EXPECT_NE(set.warnings[0].find("300 x 300 mils: its copper and mask"), std::string::npos)
      << set.warnings[0];
  // Sizes are reported as X by Y, so the pad given as vertical 200 and horizontal 100 reads "100 x
  // 200".
  EXPECT_NE(set.warnings[1].find("100 x 200 mils: its mask opening"), std::string::npos)
      << set.warnings[1];
  // This is the third pad: X 3000 mils is 76.2 mm, and Y 1000 mils is 25.4 mm with its sign
  // turned.
  EXPECT_NE(set.summary.find("warning: pad at X 76.2000 Y -25.4000 mm"), std::string::npos)
      << set.summary;
  expect_exact_drills(set, 35);  // the holes stay exact
}

}  // namespace

namespace {

// Catches an object no aperture fits passing silently: a pad too long for
// an aperture of its own and narrower than the 8-mil line.
TEST(FabSet, ObjectsNarrowerThanAnyApertureAreReported) {
  BoardBuilder b;
  // At 300 mils the pad is over the 255-mil limit for an aperture of its own, so it has to be
  // drawn, and its 6-mil height is less than the 8-mil line. It has copper on the component side
  // only, so the top film is the one named.
  b.module({{board::kRectanglePad, 6, 300, board::kComponentPad, 0, 1000, 1000}});
  const fab::FabSet set = make_set(b.file());
  ASSERT_FALSE(set.warnings.empty());
  EXPECT_NE(set.warnings[0].find("T-copper_l1_top.gbr: 1 objects narrower than any aperture"),
            std::string::npos)
      << set.warnings[0];
}

}  // namespace
