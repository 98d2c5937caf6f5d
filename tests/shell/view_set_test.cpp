// The Set menu: layers and working layers, the yes/no settings and their
// texts, back-ups, the grid, the readout's place and the colours.
#include <gtest/gtest.h>

#include <ostream>

#include "case_name.h"
#include "config/configuration_area.h"
#include "display/screen_services.h"
#include "shell/bells.h"
#include "shell/menu_tables_set.h"
#include "shell/readout.h"
#include "shell/set_commands.h"
#include "shell/view_settings.h"
#include "view_fixture.h"

namespace {

using shell::cursor_view;
using shell::view_settings;
using shell::working_layer;
using view_test::text_of;

struct LayersCase {
  const char* keys;  // typed in the Set menu
  uint8_t first_before, second_before;
  uint8_t layers, first_after, second_after;
};
void PrintTo(const LayersCase& c, std::ostream* os) {
  *os << "keys " << c.keys << " from " << int(c.first_before) << " " << int(c.second_before);
}

class NumberOfLayers : public ::testing::TestWithParam<LayersCase> {};

// Catches working layers left above the new top layer, clamped the wrong
// way round, or a top layer off by one.
TEST_P(NumberOfLayers, ClampsTheWorkingLayers) {
  const LayersCase c = GetParam();
  view_test::start(std::string("N") + c.keys);
  shell::set_working_layer(0, c.first_before);
  shell::set_working_layer(1, c.second_before);
  shell::open_submenu(shell::set_menu);
  view_test::pump();
  EXPECT_EQ(cursor_view().layer_count, c.layers);
  EXPECT_EQ(board::board_state().layer_count_code, c.layers - 1);
  EXPECT_EQ(cursor_view().current_layer, c.layers - 1);
  EXPECT_EQ(working_layer(0), c.first_after);
  EXPECT_EQ(working_layer(1), c.second_after);
  EXPECT_EQ(shell::menu_engine().current, &shell::set_menu);
}

INSTANTIATE_TEST_SUITE_P(Choices, NumberOfLayers,
                         ::testing::Values(LayersCase{"2", 5, 7, 2, 0, 1},
                                           LayersCase{"9", 3, 4, 9, 3, 4},
                                           LayersCase{"9", 8, 9, 9, 8, 8},
                                           LayersCase{"G", 14, 15, 16, 14, 15},
                                           LayersCase{"1", 0, 1, 1, 0, 0}),
                         test_support::PrintedName());

// Catches a layer count changed under existing tracks, or a refusal without
// its message and beep.
TEST(NumberOfLayers, RefusedWhileTheBoardHasTracks) {
  view_test::start("N4");
  view_test::add_point(board::kTrackBuffer, 100, 100);
  shell::open_submenu(shell::set_menu);
  view_test::pump();
  EXPECT_EQ(cursor_view().layer_count, 2);
  EXPECT_EQ(shell::menu_engine().current, &shell::set_menu);
  EXPECT_TRUE(view_test::beeped());
  // The message is on the last row, from column 1, in yellow.
  const int16_t base = screen::text_base_line(-1);
  screen::select_full_screen();
  bool yellow = false;
  for (int16_t x = 8; x < 16 && !yellow; ++x)
    for (int16_t y = int16_t(base - 8); y <= base; ++y) yellow |= screen::read_pixel(x, y) == 14;
  EXPECT_TRUE(yellow);
}

// Catches a title that does not show the present first or second layer,
// and a pair that is not stored 0-based or returns only one level.
TEST(WorkingLayers, ChooseFirstThenSecond) {
  view_test::start("W43");
  cursor_view().layer_count = 4;
  shell::set_working_layer(0, 2);
  shell::set_working_layer(1, 1);
  shell::open_submenu(shell::set_menu);
  view_test::pump();
  EXPECT_EQ(text_of(*shell::first_active_layer_menu.items[0]), "First Active Layer (  3)");
  EXPECT_EQ(text_of(*shell::second_active_layer_menu.items[0]), "Second Active Layer (  2)");
  EXPECT_EQ(shell::first_active_layer_menu.item_count, 4);
  EXPECT_EQ(working_layer(0), 3);
  EXPECT_EQ(working_layer(1), 2);
  EXPECT_EQ(shell::menu_engine().current, &shell::set_menu);
}

struct YesNoCase {
  const char* keys;  // typed in the Set menu
  uint16_t item;     // item of `menu` whose field is checked
  const char* text;
};
void PrintTo(const YesNoCase& c, std::ostream* os) {
  *os << "keys " << c.keys << " item " << c.item;
}

class YesNoTexts : public ::testing::TestWithParam<YesNoCase> {};

// Catches a setting whose YES/NO field is not rewritten after the change,
// or is written at the wrong place.
TEST_P(YesNoTexts, FieldFollowsTheSetting) {
  const YesNoCase c = GetParam();
  view_test::start(c.keys);
  shell::set_yes_no_texts();
  shell::open_submenu(shell::set_menu);
  view_test::pump();
  shell::MenuDescriptor& menu = c.keys[0] == 'V' ? shell::select_via_type_menu : shell::set_menu;
  EXPECT_EQ(text_of(*menu.items[c.item]), c.text);
}

INSTANTIATE_TEST_SUITE_P(Settings, YesNoTexts,
                         ::testing::Values(YesNoCase{"", 1, "Autopan       YES"},
                                           YesNoCase{"AN", 1, "Autopan       NO "},
                                           YesNoCase{"EN", 4, "Error Bell    NO "},
                                           YesNoCase{"XN", 12, "X on Grid     NO "},
                                           YesNoCase{"XY", 12, "X on Grid     YES"},
                                           YesNoCase{"BN", 2, "Back Up       NO "},
                                           YesNoCase{"BY", 2, "Back Up       YES"},
                                           YesNoCase{"VB", 1, "Through       NO "},
                                           YesNoCase{"VB", 2, "Buried        YES"},
                                           YesNoCase{"VL", 3, "bLind         YES"},
                                           YesNoCase{"VT", 1, "Through       YES"}),
                         test_support::PrintedName());

// Catches settings that change their texts but not the values others read.
TEST(SetValues, TheChoicesReachTheSettings) {
  view_test::start("ANENXNVL");
  shell::open_submenu(shell::set_menu);
  view_test::pump();
  EXPECT_FALSE(cursor_view().autopan);
  EXPECT_FALSE(shell::bell_settings().error_bell);
  EXPECT_FALSE(cursor_view().x_on_grid);
  EXPECT_EQ(cursor_view().macro_step, 1);
  EXPECT_EQ(view_settings().via_type, shell::kBlindViaType);
}

// Catches back-up counts that are not the number of files minus 1, an index
// that is not reset, and a count choice that returns only one level.
TEST(BackUp, YesAsksTheNumberOfFiles) {
  for (const auto& [key, count] : {std::pair{'1', 0}, {'2', 1}, {'4', 3}, {'8', 7}}) {
    view_test::start(std::string("BY") + key);
    view_settings().back_up_index = 5;
    shell::open_submenu(shell::set_menu);
    view_test::pump();
    EXPECT_TRUE(view_settings().back_up_on);
    EXPECT_EQ(view_settings().back_up_count, count);
    EXPECT_EQ(view_settings().back_up_index, 0);
    EXPECT_EQ(shell::menu_engine().current, &shell::set_menu);
  }
  view_test::start("BN");
  view_settings().back_up_on = true;
  view_settings().back_up_index = 5;
  shell::open_submenu(shell::set_menu);
  view_test::pump();
  EXPECT_FALSE(view_settings().back_up_on);
  EXPECT_EQ(view_settings().back_up_index, 0);
}

struct GridCase {
  char key;
  uint16_t last_routing_grid;
  bool tracks;
  uint16_t grid;
  bool allowed;
};
void PrintTo(const GridCase& c, std::ostream* os) {
  *os << "key " << c.key << " after " << c.last_routing_grid << (c.tracks ? " with tracks" : "");
}

class GridSize : public ::testing::TestWithParam<GridCase> {};

// Catches a grid stored only in one of its two forms, a stale macro step,
// and the auto-router not told about a larger grid under existing tracks.
TEST_P(GridSize, ChoiceSetsTheGrid) {
  const GridCase c = GetParam();
  view_test::start(std::string("G") + c.key);
  view_settings().last_routing_grid = c.last_routing_grid;
  if (c.tracks) view_test::add_point(board::kTrackBuffer, 100, 100);
  shell::open_submenu(shell::set_menu);
  view_test::pump();
  const shell::CursorView& v = cursor_view();
  EXPECT_EQ(v.grid, c.grid);
  EXPECT_EQ(v.grid_hundredths, 100 * c.grid);
  EXPECT_EQ(v.macro_step, (100 * c.grid / 5) / 100 + 1);
  EXPECT_EQ(view_settings().grid_allowed, c.allowed);
  EXPECT_EQ(shell::menu_engine().current, &shell::set_menu);
}

INSTANTIATE_TEST_SUITE_P(
    Choices, GridSize,
    ::testing::Values(GridCase{'1', 50, true, 5, true}, GridCase{'4', 50, true, 25, true},
                      GridCase{'5', 50, true, 50, true}, GridCase{'6', 50, true, 100, false},
                      GridCase{'6', 50, false, 100, true}, GridCase{'2', 5, true, 10, false},
                      GridCase{'3', 20, true, 20, true}),
    test_support::PrintedName());

// Catches a grid of the last routing taken from the configured grid instead
// of starting at 50: with a configured grid of 25 and tracks on the board,
// a choice of 50 still lets the auto-router in, and 100 does not.
TEST(GridSize, LastRoutingGridStartsAtFifty) {
  for (const auto& [key, allowed] : {std::pair{'5', true}, std::pair{'6', false}}) {
    view_test::start(std::string("G") + key);
    cursor_view().grid = 25;
    shell::load_view_settings(config::configuration_area());
    EXPECT_EQ(view_settings().last_routing_grid, 50);
    view_test::add_point(board::kTrackBuffer, 100, 100);
    shell::open_submenu(shell::set_menu);
    view_test::pump();
    EXPECT_EQ(view_settings().grid_allowed, allowed) << key;
  }
}

// Catches grid texts that are not the present grid in both units.
TEST(GridSize, TitleShowsTheGrid) {
  view_test::start("G");
  cursor_view().grid = 25;
  shell::open_submenu(shell::set_menu);
  view_test::pump();
  EXPECT_EQ(text_of(*shell::grid_size_menu.items[0]), "Grid Size    .63 mm /  0.025 \"");
}

// Catches a readout moved onto the top rows, or cells computed from the
// wrong pixel size.
TEST(PlaceReadout, CellUnderTheCursor) {
  struct Case {
    int16_t y, x;
    uint8_t row, column;
  };
  for (const Case c :
       {Case{35, 100, 3, 12}, Case{200, 639, 20, 79}, Case{19, 300, 2, 68}, Case{20, 300, 2, 37}}) {
    view_test::start();
    cursor_view().cursor_y = c.y;
    cursor_view().cursor_x = c.x;
    shell::place_readout();
    EXPECT_EQ(shell::readout_settings().row, c.row) << c.y;
    EXPECT_EQ(shell::readout_settings().column, c.column) << c.x;
  }
}

struct ColourCase {
  const char* keys;  // typed in the Set menu
  int entry;
  uint8_t colour;
};
void PrintTo(const ColourCase& c, std::ostream* os) { *os << "keys " << c.keys; }

class ColourChoice : public ::testing::TestWithParam<ColourCase> {};

// Catches a colour stored in the wrong entry, and a colour list that does
// not stay open after the choice.
TEST_P(ColourChoice, StoredInTheItemsEntry) {
  const ColourCase c = GetParam();
  view_test::start(c.keys);
  cursor_view().layer_count = 4;
  shell::open_submenu(shell::set_menu);
  view_test::pump();
  EXPECT_EQ(display::colour_table()[c.entry], c.colour);
  EXPECT_EQ(config::configuration_area()[c.entry], c.colour);
  EXPECT_EQ(shell::menu_engine().current, &shell::color_menu);
}

INSTANTIATE_TEST_SUITE_P(Items, ColourChoice,
                         ::testing::Values(ColourCase{"CBC", 13, 12}, ColourCase{"CE9", 6, 9},
                                           ColourCase{"CR1", 1, 1}, ColourCase{"CT0", 8, 0},
                                           ColourCase{"CMCF", 3, 15}, ColourCase{"CMS2", 4, 2},
                                           ColourCase{"CMO3", 5, 3}, ColourCase{"CMT4", 7, 4},
                                           ColourCase{"CVTA", 10, 10}, ColourCase{"CVBB", 12, 11},
                                           ColourCase{"CVLD", 11, 13}, ColourCase{"CL1E", 16, 14},
                                           ColourCase{"CL45", 19, 5}),
                         test_support::PrintedName());

// Catches a new grid colour that leaves the old dots on the screen.
TEST(ColourChoice, GridDotsTakeTheNewColour) {
  view_test::start("CG4");
  shell::CursorView& v = cursor_view();
  display::redraw();
  // Grid 50 at scale 5: a dot every 10 pixels, one on the screen centre.
  const int16_t x = int16_t(v.centre_x + 20), y = int16_t(v.centre_y + 10);
  const uint8_t background = display::colour_table()[display::kBackgroundColourEntry];
  ASSERT_EQ(screen::read_pixel(x, y), screen::swap_grays(background) | display::colour_table()[0]);
  shell::open_submenu(shell::set_menu);
  view_test::pump();
  EXPECT_EQ(screen::read_pixel(x, y), screen::swap_grays(background) | 4);
}

}  // namespace
