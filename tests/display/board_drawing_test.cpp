// The board's items drawn from their records on the screen of an editor
// machine: pad outlines, tracks, vias, outlines, grid dots, the frame, the
// picked module and the redraw's hooks, checked by pixels at positions
// computed from the drawing rules.
#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "board/board_buffers.h"
#include "board/board_operations.h"
#include "board/board_walk.h"
#include "board/module_record.h"
#include "case_name.h"
#include "display/board_primitives.h"
#include "display/board_redraw.h"
#include "display/item_drawers.h"
#include "display/screen_services.h"
#include "platform/ega.h"
#include "shell/cursor_view.h"
#include "shell/editor_fixture.h"

namespace {

using display::Vertex;

struct Offset {
  int16_t dy, dx;  // pixels from the screen centre
};

// Colours the tests give the table entries, so that no two items share one.
constexpr uint8_t kComponentPad = 1, kSolderPad = 2, kOutline = 5, kEdge = 6, kNames = 13,
                  kFreeTexts = 11, kThrough = 10, kBlind = 12, kBuried = 14;
constexpr uint8_t kLayer0 = 1, kLayer1 = 2;

// The tests' items stand around this board point, away from the frame's
// lines through board X = 0 and Y = 0; set_view and the record helpers add it.
constexpr int16_t kOrigin = 3000;

void set_board_view(int16_t y, int16_t x, uint16_t scale) {
  shell::CursorView& v = shell::cursor_view();
  v.view_y = y;
  v.view_x = x;
  v.scale = scale;
}
void set_view(int16_t y, int16_t x, uint16_t scale) {
  set_board_view(int16_t(kOrigin + y), int16_t(kOrigin + x), scale);
}

uint8_t at(Offset o) {
  const shell::CursorView& v = shell::cursor_view();
  return ega::pixel(v.centre_x + o.dx, v.centre_y + o.dy);
}

// Pixels of `colour` in the box of half size `half` around `o`.
int count_colour(Offset o, int half, uint8_t colour) {
  int n = 0;
  for (int dy = -half; dy <= half; ++dy)
    for (int dx = -half; dx <= half; ++dx)
      n += at(Offset{int16_t(o.dy + dy), int16_t(o.dx + dx)}) == colour;
  return n;
}

class BoardDrawing : public testing::Test {
 protected:
  void SetUp() override {
    test_support::start_editor();
    board::make_fresh_board_state();
    board::board_state().layer_count_code = 1;
    shell::cursor_view().cursor_enabled = false;  // the cross-hair would cross the items
    set_view(0, 0, 5);
    uint8_t* c = display::colour_table();
    c[display::kComponentPadColourEntry] = kComponentPad;
    c[display::kSolderPadColourEntry] = kSolderPad;
    c[display::kOutlineColourEntry] = kOutline;
    c[display::kEdgeColourEntry] = kEdge;
    c[display::kModuleNameColourEntry] = kNames;
    c[display::kFreeTextColourEntry] = kFreeTexts;
    c[display::kThroughViaColourEntry] = kThrough;
    c[display::kBlindViaColourEntry] = kBlind;
    c[display::kBuriedViaColourEntry] = kBuried;
    c[display::kBackgroundColourEntry] = 0;
    c[display::kLayerColourEntry + 0] = kLayer0;
    c[display::kLayerColourEntry + 1] = kLayer1;
    screen::select_board_area();
    screen::clear_area(0);
  }
};

struct OutlineSpec {
  uint16_t join;
  int16_t y, x;
};
struct PadSpec {
  uint8_t type;
  int16_t vertical, horizontal;
  uint8_t orientation, sides;
  int16_t y, x;
  const char* net;
};
struct NameSpec {
  const char* text;
  int16_t vertical, horizontal;
  int16_t y, x;
};

// Appends a module record built with the record views; returns its offset.
uint16_t add_module(const std::vector<OutlineSpec>& outline, const std::vector<PadSpec>& pads,
                    const std::vector<NameSpec>& names = {}) {
  std::vector<uint8_t> image(board::kModuleHeaderBytes +
                             board::kOutlinePointBytes * outline.size() +
                             board::kNameTextBytes * names.size() +
                             board::kPadRecordBytes * pads.size());
  const board::ModuleHeader header{{image.data(), 0}};
  header.set_magic(board::kModuleMagic);
  header.set_side(board::kComponentSide);
  header.set_sections(uint16_t(outline.size()), uint16_t(names.size()), uint16_t(pads.size()));
  uint32_t off = board::kModuleHeaderBytes;
  for (const OutlineSpec& o : outline) {
    const board::OutlinePoint p{{image.data(), off}};
    p.set_join_flag(o.join);
    p.set_position(int16_t(kOrigin + o.y), int16_t(kOrigin + o.x));
    off += board::kOutlinePointBytes;
  }
  for (const NameSpec& n : names) {
    const board::NameText t{{image.data(), off}};
    board::put_padded(t.text(), n.text, board::kNameTextChars);
    t.set_char_count(board::kNameTextChars);
    t.set_size(n.vertical, n.horizontal);
    t.set_reading_side(1);
    t.set_position(int16_t(kOrigin + n.y), int16_t(kOrigin + n.x));
    off += board::kNameTextBytes;
  }
  for (const PadSpec& s : pads) {
    const board::PadRecord p{{image.data(), off}};
    board::put_padded(p.pad_name(), "1", board::kPadNameChars);
    board::put_padded(p.net_name(), s.net ? s.net : "", board::kNetNameChars);
    p.set_type(s.type);
    p.set_size(s.vertical, s.horizontal);
    p.set_orientation(s.orientation);
    p.set_sides_byte(s.sides);
    p.set_position(int16_t(kOrigin + s.y), int16_t(kOrigin + s.x));
    off += board::kPadRecordBytes;
  }
  const uint16_t module = board::board_state().module_end;
  EXPECT_TRUE(board::append_module_image(image.data(), uint16_t(image.size())));
  return module;
}

uint16_t first_pad_reference(uint16_t module) {
  return uint16_t(module + board::module_at(module).name_text_end());
}

void add_point(board::PointBuffer which, uint8_t flags, uint8_t width, int16_t y, int16_t x,
               uint16_t reference = 0) {
  ASSERT_TRUE(board::append_point(
      which, board::PointValue{flags, width, int16_t(kOrigin + y), int16_t(kOrigin + x), reference}));
}

template <class Case>
std::string case_name(const testing::TestParamInfo<Case>& row) {
  return row.param.what;
}

// ---------------------------------------------------------------------------
// Pads

struct PadCase {
  const char* what;
  uint16_t scale;
  PadSpec pad;
  uint8_t colour;
  std::vector<Offset> lit, dark;
};
void PrintTo(const PadCase& c, std::ostream* os) { *os << c.what; }

class PadOutline : public BoardDrawing, public testing::WithParamInterface<PadCase> {};

// Catches corners not rounded half away from zero, an orientation step that
// does not turn the corner offsets, ellipse radii not exchanged for an odd
// orientation, a filled shape, and pad colours taken from the wrong entry.
TEST_P(PadOutline, PixelsAtTheRulesPositions) {
  const PadCase& c = GetParam();
  set_view(0, 0, c.scale);
  add_module({}, {c.pad});
  display::redraw_board_items();
  for (Offset o : c.lit) EXPECT_EQ(at(o), c.colour) << "lit " << o.dy << "," << o.dx;
  for (Offset o : c.dark) EXPECT_EQ(at(o), 0) << "dark " << o.dy << "," << o.dx;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PadOutline,
    testing::Values(
        // V 50, H 100 at scale 5: corners at +-5 rows, +-10 columns.
        PadCase{"rectangle",
                5,
                {board::kRectanglePad, 50, 100, 0, board::kComponentPad, 0, 0, nullptr},
                kComponentPad,
                {{-5, -10}, {-5, 10}, {5, 10}, {5, -10}, {-5, 0}, {0, -10}},
                {{0, 0}, {-6, 0}, {0, -11}, {-4, 0}}},
        // One orientation step: (dY, dX) -> (dX, -dY), the pad stands upright.
        PadCase{"rectangle_turned_solder",
                5,
                {board::kRectanglePad, 50, 100, 1, board::kSolderPad, 0, 0, nullptr},
                kSolderPad,
                {{-10, -5}, {10, 5}, {-10, 0}, {0, 5}},
                {{-5, -10}, {0, 0}, {-11, 0}}},
        // V = H = 15 at scale 1: 7.5 rounds away from zero to 8 on both sides.
        PadCase{"smd_halves_away_from_zero",
                1,
                {board::kSmdPad, 15, 15, 0, board::kComponentPad, 0, 0, nullptr},
                kComponentPad,
                {{-8, 0}, {8, 0}, {0, -8}, {0, 8}},
                {{-7, 0}, {7, 0}, {0, -7}, {0, 7}, {-9, 0}, {9, 0}}},
        PadCase{"connector_both_sides",
                5,
                {board::kConnectorPad, 50, 100, 2, board::kBothSidesPad, 0, 0, nullptr},
                uint8_t(kComponentPad | kSolderPad),
                {{-5, -10}, {5, 10}},
                {{0, 0}}},
        // H 100, V 60 at scale 5: x radius 10, y radius 6.
        PadCase{"circle",
                5,
                {board::kCirclePad, 60, 100, 0, board::kComponentPad, 0, 0, nullptr},
                kComponentPad,
                {{0, 10}, {0, -10}, {6, 0}, {-6, 0}},
                {{0, 0}, {0, 11}, {7, 0}, {0, 9}}},
        PadCase{"oval_turned",
                5,
                {board::kOvalPad, 60, 100, 3, board::kSolderPad, 0, 0, nullptr},
                kSolderPad,
                {{10, 0}, {-10, 0}, {0, 6}, {0, -6}},
                {{0, 0}, {0, 10}, {11, 0}}},
        // 12 x 8 pixels: grid units 2 and 2; the left leg at x -4, the bar at y 0.
        PadCase{"text_pad_glyph",
                5,
                {board::kTextPad, 60, 40, 0, board::kComponentPad, 0, 0, "A"},
                kComponentPad,
                {{4, -4}, {0, 0}, {-4, -4}},
                {{4, 0}}}),
    case_name<PadCase>);

// ---------------------------------------------------------------------------
// Tracks and vias

struct WidthCase {
  const char* what;
  uint8_t width_mils;
  int16_t half_band;  // rows lit either side of the centre line
};
void PrintTo(const WidthCase& c, std::ostream* os) { *os << c.what; }

class TrackWidth : public BoardDrawing, public testing::WithParamInterface<WidthCase> {};

// Catches a width taken in mils instead of width / scale pixels, and a
// segment drawn on the wrong layer's colour.
TEST_P(TrackWidth, BandAcrossAHorizontalTrack) {
  const WidthCase& c = GetParam();
  add_point(board::kTrackBuffer, board::track_flags(0, 0, 1), c.width_mils, 0, -200);
  add_point(board::kTrackBuffer, board::track_flags(1, 0, 1), 1, 0, 200);
  display::redraw_board_items();
  for (int16_t dx : {-30, 0, 30}) {
    EXPECT_EQ(at({c.half_band, dx}), kLayer1);
    EXPECT_EQ(at({int16_t(-c.half_band), dx}), kLayer1);
    EXPECT_EQ(at({int16_t(c.half_band + 1), dx}), 0);
    EXPECT_EQ(at({int16_t(-c.half_band - 1), dx}), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, TrackWidth,
                         testing::Values(WidthCase{"width_45_is_9_pixels", 45, 4},
                                         WidthCase{"width_50_is_10_drawn_11", 50, 5},
                                         WidthCase{"width_4_is_a_plain_line", 4, 0}),
                         case_name<WidthCase>);

struct ViaCase {
  uint8_t kind;
  uint8_t colour;
};
void PrintTo(const ViaCase& c, std::ostream* os) { *os << "kind " << int(c.kind); }

class ViaRings : public BoardDrawing, public testing::WithParamInterface<ViaCase> {};

// Catches a via drawn as a segment, rings at the wrong radii (size 100 at
// scale 5 gives r = 10, then 9 and 8), and the via type's colour confused.
TEST_P(ViaRings, ThreeConcentricRings) {
  add_point(board::kTrackBuffer, board::track_flags(0, GetParam().kind, 0), 100, 0, 0);
  add_point(board::kTrackBuffer, board::track_flags(1, 0, 1), 1, 0, 0);
  display::redraw_board_items();
  for (int16_t r : {10, 9, 8}) {
    EXPECT_EQ(at({0, r}), GetParam().colour) << r;
    EXPECT_EQ(at({int16_t(-r), 0}), GetParam().colour) << r;
  }
  for (Offset o : {Offset{0, 0}, Offset{0, 7}, Offset{0, 11}, Offset{-7, 0}})
    EXPECT_EQ(at(o), 0) << o.dy << "," << o.dx;
}

INSTANTIATE_TEST_SUITE_P(Cases, ViaRings,
                         testing::Values(ViaCase{board::kThroughVia, kThrough},
                                         ViaCase{board::kBlindVia, kBlind},
                                         ViaCase{board::kBuriedVia, kBuried}),
                         test_support::PrintedName());

struct HighlightCase {
  const char* what;
  int highlighted_pad;  // index of the pad named by the highlighted net, -1 none
  int track_pad;        // index of the pad the track's reference word names
  uint8_t colour;
};
void PrintTo(const HighlightCase& c, std::ostream* os) { *os << c.what; }

class Highlight : public BoardDrawing, public testing::WithParamInterface<HighlightCase> {};

// Catches the highlight applied to every net or to none, and nets told
// apart by reference word only instead of by their pads' net names.
TEST_P(Highlight, ColourOfTheTrack) {
  const HighlightCase& c = GetParam();
  // Pads far off screen: GND, GND, VCC, blank, blank.
  const char* nets[] = {"GND", "GND", "VCC", "", ""};
  std::vector<PadSpec> pads;
  for (int i = 0; i < 5; ++i)
    pads.push_back(PadSpec{board::kCirclePad, 50, 50, 0, 1, -9000, int16_t(100 * i), nets[i]});
  const uint16_t first = first_pad_reference(add_module({}, pads));
  auto pad = [&](int i) { return uint16_t(first + i * board::kPadRecordBytes); };
  display::drawing_state().highlighted_net = c.highlighted_pad < 0 ? 0 : pad(c.highlighted_pad);
  add_point(board::kTrackBuffer, board::track_flags(0, 0, 0), 10, 0, -100, pad(c.track_pad));
  add_point(board::kTrackBuffer, board::track_flags(1, 0, 0), 1, 0, 100, pad(c.track_pad));
  display::redraw_board_items();
  EXPECT_EQ(at({0, 0}), c.colour);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Highlight,
    testing::Values(HighlightCase{"nothing_highlighted", -1, 0, kLayer0},
                    HighlightCase{"same_reference", 0, 0, uint8_t(kLayer0 ^ 8)},
                    HighlightCase{"same_net_name", 0, 1, uint8_t(kLayer0 ^ 8)},
                    HighlightCase{"other_net", 0, 2, kLayer0},
                    HighlightCase{"blank_names_match", 3, 4, uint8_t(kLayer0 ^ 8)}),
    case_name<HighlightCase>);

// Catches a highlight that marks more or fewer tracks than those of the
// highlighted pad's net, and a redraw that takes the pads over from an
// earlier redraw: the pad section cut short in place (module end unchanged)
// leaves the third pad's bytes, still on GND, outside it, so its track has
// no net in the second redraw.
TEST_F(BoardDrawing, HighlightMarksTheNetsTracksOnlyAndFollowsThePadSection) {
  const char* nets[] = {"GND", "VCC", "GND"};
  std::vector<PadSpec> pads;
  for (int i = 0; i < 3; ++i)
    pads.push_back(PadSpec{board::kCirclePad, 50, 50, 0, 1, -9000, int16_t(100 * i), nets[i]});
  const uint16_t module = add_module({}, pads);
  const uint16_t first = first_pad_reference(module);
  auto pad = [&](int i) { return uint16_t(first + i * board::kPadRecordBytes); };
  // One horizontal track per row of 20 pixels: pads 0, 1 and 2, then no net.
  const uint16_t references[] = {pad(0), pad(1), pad(2), 0};
  for (int t = 0; t < 4; ++t) {
    const int16_t y = int16_t(100 * t - 150);
    add_point(board::kTrackBuffer, board::track_flags(0, 0, 0), 10, y, -100, references[t]);
    add_point(board::kTrackBuffer, board::track_flags(1, 0, 0), 1, y, 100, references[t]);
  }
  display::drawing_state().highlighted_net = pad(0);
  const uint8_t marked = uint8_t(kLayer0 ^ 8);
  const auto colours = [] {
    std::vector<uint8_t> c;
    for (int t = 0; t < 4; ++t) c.push_back(at({int16_t(20 * t - 30), 0}));
    return c;
  };
  display::redraw_board_items();
  EXPECT_EQ(colours(), (std::vector<uint8_t>{marked, kLayer0, marked, kLayer0}));

  const board::ModuleHeader h = board::module_at(module);
  h.set_word(board::ModuleHeader::kPadEnd, uint16_t(h.pad_end() - board::kPadRecordBytes));
  screen::clear_area(0);
  display::redraw_board_items();
  EXPECT_EQ(colours(), (std::vector<uint8_t>{marked, kLayer0, kLayer0, kLayer0}));
  display::drawing_state().highlighted_net = 0;
}

// Catches or-drawing replaced by plain writes: two crossing tracks on layers
// in colours 1 and 2 must show 3 where they cross.
TEST_F(BoardDrawing, OverlappingTracksCombineTheirColours) {
  add_point(board::kTrackBuffer, board::track_flags(0, 0, 0), 10, 0, -200);
  add_point(board::kTrackBuffer, board::track_flags(1, 0, 0), 1, 0, 200);
  add_point(board::kTrackBuffer, board::track_flags(0, 0, 1), 10, -200, 0);
  add_point(board::kTrackBuffer, board::track_flags(1, 0, 1), 1, 200, 0);
  display::redraw_board_items();
  EXPECT_EQ(at({0, 0}), 3);
  EXPECT_EQ(at({0, 20}), kLayer0);
  EXPECT_EQ(at({20, 0}), kLayer1);
}

// ---------------------------------------------------------------------------
// The eight-direction rule

struct RuleCase {
  Vertex a, b, expected;
};
void PrintTo(const RuleCase& c, std::ostream* os) {
  *os << "from " << test_support::signed_text(c.a.y) << " " << test_support::signed_text(c.a.x)
      << " to " << test_support::signed_text(c.b.y) << " " << test_support::signed_text(c.b.x);
}

class EightDirections : public testing::TestWithParam<RuleCase> {};

// Catches a wrong threshold between straight and diagonal, a diagonal that
// jumps to the wrong side of the first vertex, and a segment across 0
// turned to the wrong side by comparing the coordinates as unsigned words.
TEST_P(EightDirections, SecondVertexRewritten) {
  const RuleCase& c = GetParam();
  Vertex b = c.b;
  display::eight_direction_rule(c.a, &b);
  EXPECT_EQ(b.y, c.expected.y);
  EXPECT_EQ(b.x, c.expected.x);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EightDirections,
    testing::Values(
        //       first        second          stored
        RuleCase{{0, 0}, {30, 100}, {0, 100}},         // dX >= 2 dY: horizontal
        RuleCase{{0, 0}, {60, 100}, {60, 60}},         // diagonal, X cut to dY
        RuleCase{{0, 0}, {10, 30}, {0, 30}},           //
        RuleCase{{0, 0}, {20, 30}, {20, 20}},          //
        RuleCase{{0, 0}, {50, 100}, {0, 100}},         // exactly twice: straight
        RuleCase{{500, 500}, {440, 400}, {440, 440}},  // diagonal towards smaller X
        RuleCase{{0, 0}, {100, 30}, {100, 0}},         // dY >= 2 dX: vertical
        RuleCase{{500, 500}, {400, 440}, {440, 440}},  // diagonal towards smaller Y
        RuleCase{{0, 0}, {0, 77}, {0, 77}},       // already straight
        RuleCase{{0, 0}, {-40, 40}, {-40, 40}},   // already diagonal
        // Across 0 the coordinates compare signed: -10 lies left of 100,
        // so the diagonal runs towards larger X.
        RuleCase{{0, -10}, {60, 100}, {60, 50}},
        RuleCase{{10, 0}, {-20, 40}, {-20, 30}}),
    test_support::PrintedName());

struct StoredCase {
  const char* what;
  board::PointBuffer buffer;
  uint8_t first_flags, second_flags, width;
};
void PrintTo(const StoredCase& c, std::ostream* os) { *os << c.what; }

class RuleStoredBack : public BoardDrawing, public testing::WithParamInterface<StoredCase> {};

// Catches a drawer that straightens only the picture: the rewritten second
// vertex must be written into the record of every kind of outline.
TEST_P(RuleStoredBack, RecordsHoldTheDrawnSegment) {
  const StoredCase& c = GetParam();
  add_point(c.buffer, c.first_flags, c.width, 0, 0);
  add_point(c.buffer, c.second_flags, c.width, 30, 100);
  add_point(c.buffer, c.first_flags, c.width, 0, 0);
  add_point(c.buffer, c.second_flags, c.width, 60, 100);
  display::redraw_board_items();
  const board::PointRecord horizontal = board::point_record(c.buffer, 1);
  const board::PointRecord diagonal = board::point_record(c.buffer, 3);
  EXPECT_EQ(horizontal.y(), kOrigin + 0);
  EXPECT_EQ(horizontal.x(), kOrigin + 100);
  EXPECT_EQ(diagonal.y(), kOrigin + 60);
  EXPECT_EQ(diagonal.x(), kOrigin + 60);
  EXPECT_NE(at({0, 10}), 0);  // (0, 50) on the horizontal segment
  EXPECT_NE(at({10, 10}), 0);  // (50, 50) on the diagonal
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RuleStoredBack,
    testing::Values(StoredCase{"track", board::kTrackBuffer, board::track_flags(0, 0, 0),
                               board::track_flags(1, 0, 0), 10},
                    StoredCase{"edge", board::kEdgeBuffer, 0, 1, 0},
                    StoredCase{"zone", board::kZoneBuffer, 0x10, 0x11, 0}),
    case_name<StoredCase>);

// ---------------------------------------------------------------------------
// Edges and zones

struct OutlineWidthCase {
  const char* what;
  board::PointBuffer buffer;
  uint8_t first_flags, second_flags;
  int16_t line_width;
  uint16_t scale;
  int16_t view_y;
  uint8_t colour;
};
void PrintTo(const OutlineWidthCase& c, std::ostream* os) { *os << c.what; }

class OutlineWidth : public BoardDrawing, public testing::WithParamInterface<OutlineWidthCase> {};

// Catches the line width settings ignored, edges in a layer colour, zones in
// the edge colour, and a visible window that wraps in 16 bits at a large
// scale (the zone at the view centre would then be skipped).
TEST_P(OutlineWidth, BandOfTheSettingsWidth) {
  const OutlineWidthCase& c = GetParam();
  set_view(c.view_y, 0, c.scale);
  display::DrawingState& d = display::drawing_state();
  (c.buffer == board::kEdgeBuffer ? d.edge_line_width : d.zone_line_width) = c.line_width;
  add_point(c.buffer, c.first_flags, 0, c.view_y, int16_t(-100 * c.scale));
  add_point(c.buffer, c.second_flags, 0, c.view_y, int16_t(100 * c.scale));
  display::redraw_board_items();
  const int16_t half = int16_t(c.line_width / 2);
  EXPECT_EQ(at({0, 0}), c.colour);
  EXPECT_EQ(at({half, 50}), c.colour);
  EXPECT_EQ(at({int16_t(-half), -50}), c.colour);
  EXPECT_EQ(at({int16_t(half + 1), 0}), 0);
  EXPECT_EQ(at({int16_t(-half - 1), 0}), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OutlineWidth,
    testing::Values(OutlineWidthCase{"edge_width_3", board::kEdgeBuffer, 0, 1, 3, 5, 0, kEdge},
                    OutlineWidthCase{"zone_width_5", board::kZoneBuffer, 0x10, 0x11, 5, 5, 0,
                                     kLayer1},
                    OutlineWidthCase{"zone_at_scale_100_near_the_board_edge", board::kZoneBuffer,
                                     0x00, 0x01, 1, 100, 27000, kLayer0}),
    case_name<OutlineWidthCase>);

// ---------------------------------------------------------------------------
// Modules and texts

// Catches the outline, pad or name colours taken from the wrong entries, an
// outline run longer than one polyline losing its later segments, and a
// picked module drawn whole instead of as its outline in exclusive-or.
TEST_F(BoardDrawing, ModuleAndItsDragImage) {
  std::vector<OutlineSpec> outline = {
      {0, -100, -100}, {1, -100, 100}, {1, 100, 100}, {1, 100, -100}, {1, -100, -100}};
  for (int i = 0; i < 40; ++i)  // one run of 40 points along Y = 200
    outline.push_back(OutlineSpec{uint16_t(i ? 1 : 0), 200, int16_t(-200 + 10 * i)});
  const uint16_t module =
      add_module(outline, {{board::kRectanglePad, 50, 50, 0, board::kComponentPad, 0, 0, nullptr}},
                 {{"U1", 60, 40, 0, 300}});
  display::redraw_board_items();
  EXPECT_EQ(at({-20, 0}), kOutline);
  EXPECT_EQ(at({40, 37}), kOutline);  // between the 39th and 40th points
  EXPECT_EQ(at({-5, 0}), kComponentPad);
  EXPECT_GT(count_colour({0, 60}, 12, kNames), 0);

  static uint16_t vector_module;
  vector_module = board::kNoRecord;
  display::drawing_state().module_force_vector = [](uint16_t m) { vector_module = m; };
  display::drawing_state().drag_colour = 9;
  board::board_state().picked_module = module;
  screen::clear_area(0);
  display::redraw_board_items();
  EXPECT_EQ(at({-20, 0}), 9);
  EXPECT_EQ(at({-5, 0}), 0);
  EXPECT_EQ(count_colour({0, 60}, 12, kNames), 0);
  EXPECT_EQ(vector_module, module);
  display::draw_drag_image(module);
  EXPECT_EQ(at({-20, 0}), 0);
  EXPECT_EQ(at({40, 37}), 0);
}

// Catches free texts left out of the redraw or drawn in another colour.
TEST_F(BoardDrawing, FreeTextInItsColour) {
  uint8_t record[24 + 2] = {};
  const board::FreeText t{{record, 0}};
  t.set_char_count(2);
  t.set_size(60, 40);
  t.set_mirror(1);
  t.set_position(kOrigin, kOrigin);
  std::memcpy(t.characters(), "HH", 2);
  ASSERT_TRUE(board::append_free_text(record));
  display::redraw_board_items();
  EXPECT_GT(count_colour({0, 0}, 20, kFreeTexts), 10);
}

// ---------------------------------------------------------------------------
// Frame, grid dots and the redraw's order

struct FrameCase {
  int16_t view;
  uint16_t scale;
  std::vector<Offset> lit, dark;
};
void PrintTo(const FrameCase& c, std::ostream* os) {
  *os << "view " << c.view << " scale " << c.scale;
}

class Frame : public BoardDrawing, public testing::WithParamInterface<FrameCase> {};

// Catches a frame drawn at the wrong board coordinates or in a table colour
// instead of colour 4.
TEST_P(Frame, FourLinesAroundTheBoard) {
  const FrameCase& c = GetParam();
  set_board_view(c.view, c.view, c.scale);
  display::redraw_board_items();
  for (Offset o : c.lit) EXPECT_EQ(at(o), display::kBoardFrameColour) << o.dy << "," << o.dx;
  for (Offset o : c.dark) EXPECT_EQ(at(o), 0) << o.dy << "," << o.dx;
}

INSTANTIATE_TEST_SUITE_P(Cases, Frame,
                         testing::Values(
                             // board (0, 0) at the screen centre
                             FrameCase{0, 5, {{0, 50}, {50, 0}}, {{-1, 50}, {50, -1}, {-5, -5}}},
                             // board (32,000, 32,000) 100 pixels down and right
                             FrameCase{30000, 20, {{100, 50}, {50, 100}}, {{101, 50}, {50, 101}}}),
                         test_support::PrintedName());

struct GridCase {
  const char* what;
  uint16_t grid;
  uint16_t scale;
  uint8_t colour;
  int16_t spacing;  // 0: no dots
};
void PrintTo(const GridCase& c, std::ostream* os) { *os << c.what; }

class GridDots : public BoardDrawing, public testing::WithParamInterface<GridCase> {};

// Catches dots drawn when the grid is not a whole number of pixels, dots at
// the grid spacing instead of every second grid point, spacings below 5
// not thinned, a dot off the screen centre, and the grid colour 0 ignored.
TEST_P(GridDots, SpacingAroundTheScreenCentre) {
  constexpr int16_t kView = 500;  // on every grid, so the redraw keeps it
  const GridCase& c = GetParam();
  shell::CursorView& v = shell::cursor_view();
  v.grid = c.grid;
  v.grid_hundredths = uint16_t(c.grid * 100);
  set_board_view(kView, kView, c.scale);
  display::colour_table()[display::kGridColourEntry] = c.colour;
  display::redraw();
  const uint8_t dot = c.colour ? c.colour : 9;
  if (c.spacing == 0) {
    EXPECT_EQ(count_colour({0, 0}, 40, dot), 0);
  } else {
    EXPECT_EQ(at({0, 0}), dot);
    EXPECT_EQ(at({0, c.spacing}), dot);
    EXPECT_EQ(at({int16_t(-c.spacing), int16_t(2 * c.spacing)}), dot);
    for (int16_t k = 1; k < c.spacing; ++k) EXPECT_NE(at({0, k}), dot) << k;
  }
  // The redraw really ran: the frame's corner at board (0, 0).
  const int16_t corner = int16_t(-kView / c.scale);
  EXPECT_EQ(at({int16_t(corner), int16_t(corner + 3)}) & display::kBoardFrameColour,
            display::kBoardFrameColour);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GridDots,
    testing::Values(GridCase{"grid_25_scale_20_none", 25, 20, 9, 0},
                    GridCase{"grid_25_scale_10_every_second_point", 25, 10, 9, 5},
                    GridCase{"grid_50_scale_5_whole_pixels", 50, 5, 9, 10},
                    GridCase{"grid_50_scale_25_thinned_to_10", 50, 25, 9, 10},
                    GridCase{"grid_colour_0_none", 50, 5, 0, 0}),
    case_name<GridCase>);

// Catches hooks left uncalled, called out of order or given the wrong
// colour entries, and the current module or the redrawn flag not kept.
TEST_F(BoardDrawing, RedrawCallsTheLaterStepsInOrder) {
  static std::string calls;
  calls.clear();
  uint8_t* colours = display::colour_table();
  colours[display::kRatsnestColourEntry] = 3;
  colours[display::kForceVectorColourEntry] = 12;
  display::DrawingState& d = display::drawing_state();
  d.block_window = [] { calls += "block "; };
  d.ratsnest = [](uint8_t c) {
    calls += "ratsnest" + std::to_string(c) + " ";
    board::board_state().current_module = 0x1234;  // as a ratsnest walk leaves it
  };
  d.force_vectors = [](uint8_t c) { calls += "vectors" + std::to_string(c) + " "; };
  add_module({}, {{board::kCirclePad, 50, 50, 0, 1, 0, 0, nullptr}});
  add_module({}, {{board::kCirclePad, 50, 50, 0, 1, 0, 500, nullptr}});
  board::board_state().current_module = board::kFirstModuleOffset;
  shell::cursor_view().redrawn = false;
  display::redraw_board_items();
  EXPECT_EQ(calls, "block ratsnest3 vectors12 ");
  EXPECT_EQ(board::board_state().current_module, board::kFirstModuleOffset);
  EXPECT_TRUE(shell::cursor_view().redrawn);
  EXPECT_EQ(at({0, 5}), kComponentPad);  // the items were drawn as well
}

}  // namespace
