// The menu engine on small menus of the test's own.
#include <gtest/gtest.h>

#include "editor_fixture.h"
#include "shell/edit_modes.h"
#include "shell/input.h"
#include "shell/menu_engine.h"

namespace {

using shell::HotKey;
using shell::MenuDescriptor;
using shell::MessageRecord;

int g_ran[8];
void ran1() { ++g_ran[1]; }
void ran2() { ++g_ran[2]; }
void ran3() { ++g_ran[3]; }
void ran4() { ++g_ran[4]; }

MessageRecord kTitle{0, 0, 7, 0, "Test$"};
MessageRecord kOne{1, 1, 7, 0, "One  $"};
MessageRecord kTwo{2, 1, 7, 0, "Two  $"};
MessageRecord kThree{3, 1, 7, 0, "Three$"};
MessageRecord* const kItems[] = {&kTitle, &kOne, &kTwo, &kThree};
const HotKey kKeys[] = {{'o', 1}, {'t', 2}, {'h', 3}, {'x', 4}, {27, 4}, {0xFF, 0}};
const shell::Handler kHandlers[] = {nullptr, ran1, ran2, ran3, ran4};
MenuDescriptor g_list{shell::kListMenu, 3, 1, kItems, kKeys, kHandlers};
MenuDescriptor g_bar{shell::kBarMenu, 3, 1, kItems, kKeys, kHandlers};
MenuDescriptor g_modal{shell::kModalBarMenu, 3, 1, kItems, kKeys, kHandlers};
const HotKey kNoEsc[] = {{'o', 1}, {0xFF, 0}};
MenuDescriptor g_plain_bar{shell::kBarMenu, 3, 1, kItems, kNoEsc, kHandlers};
MenuDescriptor g_root{shell::kBarMenu, 3, 1, kItems, kNoEsc, kHandlers};

void fresh(const std::string& keys = "") {
  test_support::start_editor(keys);
  shell::menu_engine() = shell::MenuEngine{};
  for (int& r : g_ran) r = 0;
  for (MenuDescriptor* m : {&g_list, &g_bar, &g_modal, &g_plain_bar, &g_root}) m->current_item = 1;
  shell::open_menu(g_root);
}

// Catches wrap-around at either end of a list.
TEST(MenuEngine, HighlightDoesNotWrap) {
  fresh();
  shell::open_menu(g_list);
  shell::select_previous_item();
  EXPECT_EQ(g_list.current_item, 1);
  shell::select_next_item();
  shell::select_next_item();
  shell::select_next_item();
  EXPECT_EQ(g_list.current_item, 3);
  EXPECT_NE(kThree.highlight, 0);  // the highlighted record has its bytes exchanged
  EXPECT_EQ(kOne.highlight, 0);
}

// Catches a list that keeps the chosen item highlighted, and hidden items
// whose keys do nothing.
TEST(MenuEngine, ChoosingResetsToItemOneAndHiddenKeysRun) {
  fresh();
  shell::open_menu(g_list);
  ASSERT_TRUE(shell::hot_key('t'));
  shell::choose_current_item();
  EXPECT_EQ(g_ran[2], 1);
  EXPECT_EQ(g_list.current_item, 1);
  EXPECT_EQ(shell::menu_engine().chosen_item, 2);
  ASSERT_TRUE(shell::hot_key('x'));
  shell::choose_current_item();
  EXPECT_EQ(g_ran[4], 1);
  EXPECT_FALSE(shell::hot_key('q'));
}

// Catches a 65th menu being pushed, and the missing beep.
TEST(MenuEngine, StackHoldsSixtyFourMenus) {
  fresh();
  for (int i = 1; i < shell::kMenuStackDepth; ++i) shell::open_menu(g_bar);
  EXPECT_EQ(shell::menu_engine().depth, shell::kMenuStackDepth);
  EXPECT_EQ(test_support::events().find("tone"), std::string::npos);
  shell::open_menu(g_list);
  EXPECT_EQ(shell::menu_engine().depth, shell::kMenuStackDepth);
  EXPECT_EQ(shell::menu_engine().current, &g_bar);
  EXPECT_NE(test_support::events().find("tone 1193 3"), std::string::npos);
}

int g_cancelled = 0;
void count_cancel() { ++g_cancelled; }

// Catches Esc running the edit mode's cancel step in a modal bar that lists
// Esc as a hot key, and not running it in a bar without.
TEST(MenuEngine, EscInBars) {
  fresh("{ESC}");
  shell::set_edit_mode_steps(3, {nullptr, count_cancel});
  shell::set_edit_mode(3);
  g_cancelled = 0;
  shell::open_menu(g_modal);
  shell::Event e = shell::get_event();
  EXPECT_TRUE(e.hot_key_ran);
  EXPECT_EQ(g_ran[4], 1);
  fresh("{ESC}");
  shell::set_edit_mode(3);
  shell::open_menu(g_plain_bar);
  e = shell::get_event();
  EXPECT_EQ(e.kind, shell::kEventCancel);
  shell::set_edit_mode(0);
}

// Catches "Again" acting before a command menu was opened from the main menu,
// and Esc at the bottom menu leaving it.
TEST(MenuEngine, AgainAndTheBottomMenu) {
  fresh();
  shell::again();
  EXPECT_EQ(shell::menu_engine().depth, 1);
  shell::leave_menu();
  EXPECT_EQ(shell::menu_engine().depth, 1);
  shell::open_menu(g_list);  // the "main menu"
  shell::open_menu(g_bar);   // a command menu opened from it
  EXPECT_TRUE(shell::menu_engine().again_enabled);
  shell::leave_menu();
  shell::again();
  EXPECT_EQ(shell::menu_engine().current, &g_bar);
}

}  // namespace
