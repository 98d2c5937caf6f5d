// Commands on existing routes: Routes Width and Delete on the selected
// segment, Clean Up, Erase All Tracks, Inquire and Highlight.
#include "routing/route_editing.h"

#include <gtest/gtest.h>

#include "board/track_packing.h"
#include "display/board_redraw.h"
#include "display/item_drawers.h"
#include "shell/messages.h"
#include "display/screen_services.h"
#include "platform/ega.h"
#include "routing/inquiry.h"
#include "routing/menu_tables_edit.h"
#include "routing/object_commands.h"
#include "routing/track_cleanup.h"
#include "routing_fixture.h"

namespace {

using routing_test::add_pads;
using routing_test::add_tracks;
using routing_test::Track;
using routing_test::tracks;

class RouteEditing : public testing::Test {
 protected:
  void SetUp() override {
    routing_test::start();
    shell::open_submenu(routing::edit_bar_menu);
  }
};

// Catches Net acting on tracks of another net, on two blank names as one
// net, and Segment giving a via the track width.
TEST_F(RouteEditing, RoutesWidthBySegmentAndNet) {
  const std::vector<uint16_t> p = add_pads({{"A", 500, 500}, {"A", 500, 4500}, {"", 900, 500}});
  add_tracks({{0, 0, 0, 10, 1000, 1000, p[0]},
              {1, 3, 0, 30, 1000, 2000, p[0]},
              {1, 0, 1, 10, 1000, 2000, p[0]},
              {1, 0, 1, 10, 1000, 3000, p[0]},
              {0, 0, 0, 10, 2000, 1000, p[1]},
              {1, 0, 0, 10, 2000, 2000, p[1]},
              {0, 0, 0, 10, 3000, 1000, p[2]},
              {1, 0, 0, 10, 3000, 2000, p[2]},
              {0, 0, 0, 10, 4000, 1000, 0},
              {1, 0, 0, 10, 4000, 2000, 0}});
  routing::set_route_parameter(routing::kTrackWidth, 25);
  routing::set_route_parameter(routing::kViaSize, 60);
  routing::select_segment(1);
  routing::routes_width_segment();
  EXPECT_EQ(tracks()[1].width, 60);
  routing::select_segment(0);
  routing::routes_width_net();
  const std::vector<Track> t = tracks();
  EXPECT_EQ(t[0].width, 25);
  EXPECT_EQ(t[1].width, 60);  // the via keeps the via size
  EXPECT_EQ(t[4].width, 25);  // same net name, other pad
  EXPECT_EQ(t[6].width, 10);  // blank net
  routing::select_segment(6);
  routing::routes_width_net();
  EXPECT_EQ(tracks()[8].width, 10);  // two blank names are not one net
  EXPECT_EQ(shell::menu_engine().current, &routing::edit_bar_menu);
}

// Catches Delete > Zone taking the tracks that share the zone's identifier
// (a copper zone seeded on a pad carries the pad's offset), Delete Segment
// acting on fill, and Delete Net leaving its points until a later packing.
TEST_F(RouteEditing, DeleteZoneTakesOnlyFillAndDeleteNetPacks) {
  const std::vector<uint16_t> p = add_pads({{"A", 500, 500}});
  add_tracks({{0, 0, 0, 10, 1000, 1000, p[0]},
              {1, 0, 0, 10, 1000, 2000, p[0]},
              {0, 4, 0, 50, 2000, 1000, p[0]},
              {1, 4, 0, 50, 2000, 2000, p[0]},
              {0, 4, 0, 50, 2050, 1000, p[0]},
              {1, 4, 0, 50, 2050, 2000, p[0]}});
  routing::select_segment(2);
  routing::delete_segment();
  EXPECT_EQ(tracks().size(), 6u);
  EXPECT_EQ(tracks()[3].join, 1);
  routing::delete_zone();
  // The packing never looks at the buffer's last record.
  EXPECT_EQ(tracks(), (std::vector<Track>{{0, 0, 0, 10, 1000, 1000, p[0]},
                                          {1, 0, 0, 10, 1000, 2000, p[0]},
                                          {0, 4, 0, 50, 2050, 2000, p[0]}}));
  routing::select_segment(0);
  routing::delete_net();
  EXPECT_EQ(board::board_state().track_count, 1);  // the last record is never packed
}

// Catches a dangling end not found (the last run's end included), a
// connected track removed, and a duplicated start not merged.
TEST_F(RouteEditing, CleanUpRemovesDanglingAndMergesDuplicates) {
  add_pads({{"A", 1000, 1000}, {"A", 1000, 3000}});
  add_tracks({{0, 0, 0, 10, 1000, 1000, 0},
              {1, 0, 0, 10, 1000, 3000, 0},  // pad to pad
              {0, 0, 0, 12, 2000, 1000, 0},
              {1, 0, 0, 20, 2000, 1000, 0},  // doubled start
              {1, 0, 0, 12, 1000, 1000, 0},  // to a pad
              {0, 0, 0, 10, 1000, 2000, 0},
              {1, 0, 0, 10, 5000, 2000, 0}});  // dangling last
  routing::clean_up_tracks();
  EXPECT_EQ(tracks(), (std::vector<Track>{{0, 0, 0, 10, 1000, 1000, 0},
                                          {1, 0, 0, 10, 1000, 3000, 0},
                                          {0, 0, 0, 20, 2000, 1000, 0},
                                          {1, 0, 0, 12, 1000, 1000, 0},
                                          {0, 0, 0, 10, 1000, 2000, 0},
                                          {0, 0, 0, 10, 5000, 2000, 0}}));
}

// Catches fill dropped with the tracks, or tracks kept.
TEST_F(RouteEditing, EraseAllTracksKeepsOnlyFill) {
  add_tracks({{0, 0, 0, 10, 1000, 1000, 0},
              {1, 0, 0, 10, 1000, 3000, 0},
              {0, 5, 1, 3, 2000, 1000, 9},
              {1, 5, 1, 3, 2000, 2000, 9}});
  routing::erase_all_tracks_records();
  EXPECT_EQ(tracks(),
            (std::vector<Track>{{0, 5, 1, 3, 2000, 1000, 9}, {1, 5, 1, 3, 2000, 2000, 9}}));
}

}  // namespace

namespace {

struct PanelCase {
  const char* name;
  std::vector<Track> records;  // the segment 0..1
  const char* values[4];
  const char* labels[4];
};
void PrintTo(const PanelCase& c, std::ostream* os) { *os << c.name; }
class InquirePanels : public testing::TestWithParam<PanelCase> {};

// Catches a layer number off by one or in the wrong place, via records read
// the wrong way round (layers 2 and 12), a via type not from its first
// record, a net name read from a zone identifier, and widths not in the
// inch readout format.
TEST_P(InquirePanels, SegmentPanelTexts) {
  routing_test::start();
  const std::vector<uint16_t> p = add_pads({{"GND", 500, 500}});
  std::vector<Track> records = GetParam().records;
  for (Track& t : records)
    if (t.reference == 1) t.reference = p[0];
  for (const Track& t : records) add_tracks({t});
  const routing::InquiryPanel panel = routing::segment_panel(
      board::point_record(board::kTrackBuffer, 0), board::point_record(board::kTrackBuffer, 1));
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(panel[i].label, GetParam().labels[i]);
    EXPECT_EQ(panel[i].value, GetParam().values[i]);
  }
  EXPECT_EQ(panel[0].column, 12);
  EXPECT_EQ(panel[3].column, 50);
  EXPECT_EQ(panel[2].colour, 3);
  EXPECT_EQ(panel[3].colour, 5);
}
INSTANTIATE_TEST_SUITE_P(
    Panels, InquirePanels,
    testing::Values(PanelCase{"track",
                              {{0, 0, 4, 25, 1000, 1000, 1}, {1, 0, 4, 1, 1000, 2000, 1}},
                              {"", " 0.025\" ", "  5", "GND     "},
                              {"Track ", "  Width     ", "Layer   ", "Netname   "}},
                    PanelCase{"via_2_12",
                              {{0, 1, 11, 45, 1000, 1000, 1}, {1, 0, 1, 1, 1000, 1000, 1}},
                              {"Buried ", " 0.045\" ", " 2 / 12", "GND     "},
                              {"Via   ", "  Width     ", "Layers  ", "Netname   "}},
                    PanelCase{"zone_fill_has_no_net",
                              {{0, 4, 0, 50, 1000, 1000, 1}, {1, 4, 0, 50, 1000, 2000, 1}},
                              {"", " 0.050\" ", "  1", "        "},
                              {"Track ", "  Width     ", "Layer   ", "Netname   "}}),
    [](const testing::TestParamInfo<PanelCase>& row) { return std::string(row.param.name); });

// Catches a pad panel without the pad's name or net, and Inquire on a track
// that does not make its width the current width and default (the next
// hand-drawn track uses it).
TEST_F(RouteEditing, InquireTakesTheWidthOverAndShowsPads) {
  const std::vector<uint16_t> p = add_pads({{"VCC", 500, 500}});
  const routing::InquiryPanel pad = routing::pad_panel(p[0]);
  EXPECT_EQ(pad[0].label, "Pad   ");
  EXPECT_EQ(pad[0].value, "P0  ");
  EXPECT_EQ(pad[3].value, "VCC     ");
  add_tracks({{0, 0, 0, 25, 1000, 1000, 0}, {1, 0, 0, 25, 1000, 2000, 0}});
  routing_test::move_to(1000, 1500);
  routing::routing_inquire();
  EXPECT_EQ(routing::current_track_width(), 25);
  EXPECT_EQ(routing::route_parameters().defaults[routing::kTrackWidth], 25);
}

// Catches Highlight that leaves the net's colour unchanged on the screen,
// or whose way back does not give the screen its first picture again.
TEST_F(RouteEditing, HighlightChangesTheNetsColourAndBackRestores) {
  display::colour_table()[display::kLayerColourEntry] = 2;
  add_tracks({{0, 0, 0, 25, 1000, 1000, 96}, {1, 0, 0, 25, 1000, 2000, 96}});
  shell::cursor_view().cursor_enabled = false;
  display::redraw();
  int16_t y = 0, x = 0;
  shell::board_to_screen(1000, 1215, &y, &x);  // between grid dots
  EXPECT_EQ(ega::pixel(x, y), 2);
  routing_test::move_to(1000, 1500);
  routing::routing_highlight();
  EXPECT_EQ(display::drawing_state().highlighted_net, 96);
  EXPECT_EQ(ega::pixel(x, y), 2 ^ 8);
  routing_test::move_to(1300, 1500);  // empty space
  routing::routing_highlight();
  EXPECT_EQ(display::drawing_state().highlighted_net, 0);
  EXPECT_EQ(ega::pixel(x, y), 2);
}

// Catches Highlight that marks only the track under the cursor, or every
// track with a net: tracks on other pads of the same net name change colour
// with it, a track of another net keeps its own, both ways.
TEST_F(RouteEditing, HighlightMarksEveryTrackOfTheNetAndOnlyThose) {
  display::colour_table()[display::kLayerColourEntry] = 2;
  const std::vector<uint16_t> p =
      add_pads({{"GND", 3000, 500}, {"GND", 3000, 900}, {"VCC", 3000, 1300}});
  const int16_t rows[] = {1000, 1200, 1400};  // tracks on pads 0, 1 and 2
  for (int t = 0; t < 3; ++t)
    add_tracks({{0, 0, 0, 25, rows[t], 1000, p[t]}, {1, 0, 0, 25, rows[t], 2000, p[t]}});
  shell::cursor_view().cursor_enabled = false;
  display::redraw();
  const auto colours = [&] {
    std::vector<uint8_t> c;
    for (int16_t row : rows) {
      int16_t y = 0, x = 0;
      shell::board_to_screen(row, 1215, &y, &x);  // between grid dots
      c.push_back(ega::pixel(x, y));
    }
    return c;
  };
  EXPECT_EQ(colours(), (std::vector<uint8_t>{2, 2, 2}));
  routing_test::move_to(1000, 1500);
  routing::routing_highlight();
  EXPECT_EQ(display::drawing_state().highlighted_net, p[0]);
  EXPECT_EQ(colours(), (std::vector<uint8_t>{2 ^ 8, 2 ^ 8, 2}));
  routing_test::move_to(1300, 1500);  // empty space
  routing::routing_highlight();
  EXPECT_EQ(colours(), (std::vector<uint8_t>{2, 2, 2}));
}

}  // namespace

namespace {

class ObjectCommands : public testing::Test {
 protected:
  void SetUp() override {
    routing_test::start();
    shell::open_submenu(routing::delete_menu);
  }
};

// Catches Edit that skips the choice when a pad and a track lie under the
// cursor, Route from Select Item that does not select that track, and a
// zone outline alone taken for something to delete.
TEST_F(ObjectCommands, SelectItemWhenSeveralKindsLieThere) {
  add_pads({{"A", 1000, 1000}});
  add_tracks({{0, 0, 0, 20, 1000, 1000, 0}, {1, 0, 0, 20, 1000, 2000, 0}});
  shell::open_submenu(routing::edit_bar_menu);
  routing_test::move_to(1000, 1000);
  routing::edit_at_cursor();
  EXPECT_EQ(shell::menu_engine().current, &routing::edit_select_item_menu);
  routing::edit_route();
  EXPECT_EQ(shell::menu_engine().current, &routing::routes_width_menu);
  EXPECT_EQ(routing::selected_segment(), 0);
  routing::set_route_parameter(routing::kTrackWidth, 30);
  routing::routes_width_track();
  EXPECT_EQ(tracks()[0].width, 30);
  EXPECT_EQ(shell::menu_engine().current, &routing::edit_bar_menu);

  board::append_point(board::kZoneBuffer, {0x10, 0, 3000, 1000, 0});
  board::append_point(board::kZoneBuffer, {0x11, 0, 3000, 2000, 0});
  shell::leave_menu();
  shell::open_submenu(routing::delete_object_bar_menu);
  routing_test::move_to(3000, 1500);
  routing::delete_at_cursor();
  EXPECT_EQ(shell::menu_engine().current, &routing::delete_object_bar_menu);
  EXPECT_EQ(board::board_state().zone_count, 2);
}

// Catches Delete on a track that does not offer the route's Delete menu,
// and Delete Track from it that leaves a segment joined.
TEST_F(ObjectCommands, DeleteOnATrackOffersItsMenu) {
  add_tracks({{0, 0, 0, 20, 1000, 1000, 0},
              {1, 3, 0, 45, 1000, 2000, 0},
              {1, 0, 1, 20, 1000, 2000, 0},
              {1, 0, 1, 20, 2000, 2000, 0}});
  shell::open_submenu(routing::delete_object_bar_menu);
  routing_test::move_to(1000, 1500);
  routing::delete_at_cursor();
  ASSERT_EQ(shell::menu_engine().current, &routing::delete_route_menu);
  routing::delete_track();
  for (const Track& t : tracks()) EXPECT_EQ(t.join, 0);
  EXPECT_EQ(shell::menu_engine().current, &routing::delete_object_bar_menu);
}

}  // namespace

namespace {

// The two bottom text rows as pixels.
std::vector<uint8_t> bottom_rows() {
  std::vector<uint8_t> out;
  for (int y = ega::kHeight - 22; y < ega::kHeight; ++y)
    for (int x = 0; x < 640; ++x) out.push_back(ega::pixel(x, y));
  return out;
}

// Catches panel texts printed at the wrong row, column or colour: the
// screen after Inquire on a via must equal the Part's records printed by
// hand.
TEST_F(RouteEditing, InquireOnAViaPrintsThePanelAtItsPlaces) {
  add_pads({{"CLK", 500, 500}});
  const uint16_t pad = board::first_pad(board::first_module());
  // The via first: the first segment over the point is the one inquired.
  add_tracks({{0, 2, 0, 40, 1000, 1500, pad}, {1, 0, 1, 20, 1000, 1500, pad},
              {1, 0, 1, 20, 1000, 2000, pad}});
  routing_test::move_to(1000, 1500);
  routing::routing_inquire();
  const std::vector<uint8_t> shown = bottom_rows();
  shell::clear_message_lines();
  shell::MessageRecord expected[] = {
      {-2, 12, 3, 0, "Via   $"},       {-1, 12, 3, 0, "Blind  $"},
      {-2, 22, 3, 0, "  Width     $"}, {-1, 22, 3, 0, " 0.040\" $"},
      {-2, 36, 3, 0, "Layers  $"},     {-1, 36, 3, 0, " 2 / 1$"},
      {-2, 50, 5, 0, "Netname   $"},   {-1, 50, 5, 0, "CLK     $"}};
  for (const shell::MessageRecord& r : expected) shell::print_message(r);
  EXPECT_EQ(shown, bottom_rows());
  EXPECT_EQ(routing::current_via_size(), 40);
}

}  // namespace
