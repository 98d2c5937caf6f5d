// Find: the name search with its case rule and its continuation, and the
// Find bar's dialogue with the jump and the "Not Found" answer.
#include <gtest/gtest.h>

#include <ostream>

#include "board/board_operations.h"
#include "case_name.h"
#include "shell/find_command.h"
#include "shell/menu_tables_view.h"
#include "shell/view_settings.h"
#include "view_fixture.h"

namespace {

using shell::cursor_view;
using shell::kNoFind;

// Three modules: R1 at (1000, 1000), U12 with a second text at
// (2000, 3000), U1X at (4000, 5000).
struct Board {
  uint16_t r1, u12, u1x;
};
Board three_modules() {
  Board b;
  b.r1 = view_test::add_module({1000, 1000, {"R1", "RES"}});
  b.u12 = view_test::add_module({2000, 3000, {"IC", "U12"}});
  b.u1x = view_test::add_module({4000, 5000, {"u1x"}});
  return b;
}

struct SearchCase {
  const char* key;
  int from;      // 0 = the first module, 1 = after R1, 2 = after U12
  int expected;  // index of the module found, -1 for none
  int text;      // index of the matching name text in it
};
void PrintTo(const SearchCase& c, std::ostream* os) {
  *os << "key " << c.key << " from " << c.from;
}

class SearchTable : public ::testing::TestWithParam<SearchCase> {};

// Catches a full-length compare instead of the typed prefix, case that
// matters, a search that skips later name texts, and a start that is not
// honoured.
TEST_P(SearchTable, FirstModuleWhoseTextBeginsWithTheKey) {
  const SearchCase c = GetParam();
  view_test::start();
  const Board b = three_modules();
  const uint16_t modules[] = {b.r1, b.u12, b.u1x};
  const uint16_t start = c.from == 0 ? b.r1 : modules[c.from];
  const shell::FindHit hit = shell::search_module_name(c.key, uint8_t(std::strlen(c.key)), start);
  if (c.expected < 0) {
    EXPECT_EQ(hit.module, kNoFind);
    return;
  }
  EXPECT_EQ(hit.module, modules[c.expected]);
  EXPECT_EQ(hit.text, board::first_name_text(hit.module) + c.text * board::kNameTextBytes);
}

INSTANTIATE_TEST_SUITE_P(Keys, SearchTable,
                         ::testing::Values(SearchCase{"u1", 0, 1, 1}, SearchCase{"U1", 0, 1, 1},
                                           SearchCase{"u1", 2, 2, 0}, SearchCase{"U1X", 0, 2, 0},
                                           SearchCase{"res", 0, 0, 1}, SearchCase{"R", 0, 0, 0},
                                           SearchCase{"R", 1, -1, 0}, SearchCase{"U13", 0, -1, 0},
                                           SearchCase{"", 0, -1, 0},
                                           SearchCase{"U12     ", 0, 1, 1}),
                         test_support::PrintedName());

// Catches a Find that does not move the view to the module's reference
// position, or an empty answer that starts again at the first module
// instead of continuing.
TEST(FindBar, JumpsAndContinues) {
  view_test::start("u1{ENTER}{ENTER}{ENTER}");
  const Board b = three_modules();
  shell::open_find_bar();
  shell::CursorView& v = cursor_view();
  struct Step {
    uint16_t module;
    int16_t y, x;
  };
  for (const Step s : {Step{b.u12, 2000, 3000}, Step{b.u1x, 4000, 5000}}) {
    shell::find_module();
    EXPECT_EQ(shell::view_settings().last_find_module, s.module);
    EXPECT_EQ(v.view_y, s.y);
    EXPECT_EQ(v.view_x, s.x);
    EXPECT_EQ(v.cursor_board_y, s.y);
    EXPECT_EQ(v.cursor_y, v.centre_y);
    EXPECT_EQ(shell::menu_engine().current, &shell::find_bar_menu);
  }
  EXPECT_FALSE(view_test::beeped());
  shell::find_module();  // nothing after U1X
  EXPECT_TRUE(view_test::beeped());
  EXPECT_EQ(shell::view_settings().last_find_module, b.u1x);
}

// Catches a failed Find that moves the view, a missing beep, or an empty
// first answer that matches something.
TEST(FindBar, NotFoundLeavesTheViewAlone) {
  for (const char* typed : {"zz{ENTER}", "{ENTER}"}) {
    view_test::start(typed);
    three_modules();
    shell::open_find_bar();
    shell::find_module();
    EXPECT_EQ(cursor_view().view_y, 1000);
    EXPECT_EQ(cursor_view().view_x, 2000);
    EXPECT_TRUE(view_test::beeped()) << typed;
    EXPECT_EQ(shell::view_settings().last_find_module, kNoFind);
  }
}

// Catches a continuation from an offset that went stale: once a module
// was removed, the module found last is forgotten and an empty answer
// finds nothing. (Without that, the old offset of U12 is where U1X starts
// after R1, of the same length as U12, is removed, and the search would go
// on after U1X, skipping it, to U13.)
TEST(FindBar, RemovingAModuleForgetsTheLastFind) {
  view_test::start("u1{ENTER}{ENTER}");
  const Board b = three_modules();
  view_test::add_module({6000, 7000, {"U13"}});
  shell::open_find_bar();
  shell::find_module();
  ASSERT_EQ(shell::view_settings().last_find_module, b.u12);
  ASSERT_TRUE(board::remove_module(b.r1));
  shell::find_module();
  EXPECT_TRUE(view_test::beeped());
  EXPECT_EQ(cursor_view().view_y, 2000);  // still at U12, where the first Find went
}

// Catches the bar's prompt item not running the search on Enter.
TEST(FindBar, EnterInTheBarAsks) {
  view_test::start("{ENTER}U12{ENTER}");
  const Board b = three_modules();
  shell::open_find_bar();
  view_test::pump();
  EXPECT_EQ(shell::view_settings().last_find_module, b.u12);
  EXPECT_EQ(shell::find_bar_menu.current_item, 1);
}

}  // namespace
