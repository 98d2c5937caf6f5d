// Start-up through the headless harness: the adapter dialogue, the opening
// screen and the ways start-up ends early.
#include <gtest/gtest.h>

#include "editor_run.h"

namespace {

const char kDialogue[] =
    "\r\n\r\n"
    "A - 640 X 350   EGA   16 color\r\n"
    "B - 640 X 480   VGA   16 color\r\n"
    "    (Consult Tarvo for other Display Drivers)\r\n\r\n\r\n\r\n"
    "Enter Letter to select the Display Adapter to be used ->\r\n";

bool has_event(const e2e::Run& run, const std::string& line) {
  for (const std::string& e : run.events)
    if (e == line) return true;
  return false;
}

// Catches a dialogue whose texts or line ends differ, and an opening screen
// that is not drawn (no logo, no identification) after the choice.
TEST(Startup, AdapterDialogueThenOpeningScreen) {
  const e2e::Run run = e2e::run_editor(e2e::make_workspace(), "A");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.output.substr(0, sizeof kDialogue - 1), kDialogue);
  EXPECT_TRUE(has_event(run, "mode 10"));
  ASSERT_FALSE(run.screen.empty());
  ASSERT_EQ(run.screen.width, 640);
  // The identification sits on pixel rows 21..28 from x = 0; the logo, in
  // red, in its 320 x 72 box at ((639 - 319) / 2 rounded down to 8, (349 - 71) / 2).
  int ident = 0, logo = 0, outside_logo_red = 0;
  for (int y = 21; y <= 28; ++y)
    for (int x = 0; x < 320; ++x) ident += run.screen.at(x, y) != 0;
  const int lx = (639 - 319) / 2 / 8 * 8, ly = (349 - 71) / 2;
  for (int y = 0; y < 350; ++y)
    for (int x = 0; x < 640; ++x) {
      const bool red = run.screen.at(x, y) == e2e::ega_rgb(4);
      const bool inside = x >= lx && x < lx + 320 && y >= ly && y < ly + 72;
      if (red && inside) ++logo;
      if (red && !inside) ++outside_logo_red;
    }
  EXPECT_GT(ident, 100);
  EXPECT_GT(logo, 500);
  EXPECT_EQ(outside_logo_red, 0);
}

// Catches the lower-case letter not being taken, and a wrong driver name
// for B: no VGA driver is shipped, so start-up must end at the driver load.
TEST(Startup, LetterBEndsWithoutDriver) {
  const e2e::Run lower = e2e::run_editor(e2e::make_workspace(), "a");
  EXPECT_TRUE(has_event(lower, "mode 10"));
  const e2e::Run run = e2e::run_editor(e2e::make_workspace(), "xb");
  EXPECT_NE(run.status, 0);
  EXPECT_NE(run.output.find("\r\nDisplay Driver Not Found "), std::string::npos) << run.output;
  EXPECT_FALSE(has_event(run, "mode 10"));
}

// Catches a start-up that goes on without its configuration.
TEST(Startup, MissingOverlayEndsWithItsMessage) {
  const e2e::Run run = e2e::run_editor(e2e::make_workspace({"BRDCONF.OVL"}), "A");
  EXPECT_NE(run.status, 0);
  EXPECT_EQ(run.output, "\r\nConfiguration Overlay Not Found ");
  EXPECT_FALSE(has_event(run, "mode 10"));
}

// Catches the configure switch not reaching the overlay: with /C the
// dialogue ends with one more line end.
TEST(Startup, ConfigureSwitchAddsTheFinalLineEnd) {
  const e2e::Run plain = e2e::run_editor(e2e::make_workspace(), "A");
  const e2e::Run configure = e2e::run_editor(e2e::make_workspace(), "A", {"/c"});
  const std::string plotter = "\r\nPlotter Driver Not Found ";
  const std::string with_flag = std::string(kDialogue) + "\r\n" + plotter;
  const std::string without = std::string(kDialogue) + plotter;
  EXPECT_EQ(configure.output.substr(0, with_flag.size()), with_flag);
  EXPECT_EQ(plain.output.substr(0, without.size()), without);
}

}  // namespace
