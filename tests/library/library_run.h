#pragma once
// The library editor tests' fixture: the editor at the main menu (cursor on
// board point (1000, 2000), scale 5, grid 50), a key script run through the
// menus as the main loop does, and a guard that fails the test when the
// script runs out while the editor waits for a key (the headless machine
// would end the process with status 0 there, and the test would count as
// passed).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "library/editor_state.h"
#include "shell/shell_state.h"
#include "shell/view_fixture.h"

namespace library_test {

inline bool& test_running() {
  static bool running = false;
  return running;
}

class LibraryEditor : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    static const bool registered = [] {
      std::atexit([] {
        if (!test_running()) return;
        std::fputs("the key script ran out while the editor waited for a key\n", stderr);
        std::_Exit(1);
      });
      return true;
    }();
    (void)registered;
  }
  void SetUp() override { test_running() = true; }
  void TearDown() override { test_running() = false; }

  // A fresh editor with `keys` waiting; the records may be set up before run().
  static void start(const std::string& keys) {
    view_test::start(keys);
    library::editor_state() = library::EditorState{};
    shell::shell_state().workspace = 1;
  }
  // Menu turns while typed keys wait, as the main loop makes them: list
  // steps, the default action on accept, the mode's cancel step and the
  // escape on cancel, the mode's track step otherwise.
  static void run() {
    uint16_t key;
    for (int turns = 0; turns < 2000 && bios::check_key(&key); ++turns) {
      if (shell::menu_engine().current_type == shell::kListMenu) {
        shell::list_menu_step();
        continue;
      }
      const shell::Event e = shell::get_event();
      if (e.kind == shell::kEventAccept) {
        shell::run_default_action();
      } else if (e.kind == shell::kEventCancel) {
        shell::cancel_step();
        shell::leave_menu();
      } else {
        shell::track_step();
      }
    }
  }
};

}  // namespace library_test
