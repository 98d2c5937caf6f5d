// A macro captured in one run, written to a file, then read at start-up as
// the configured start-up macro file and run as the configured start-up
// macro in a later run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "editor_run.h"

namespace {

const std::string kStart = "A {ENTER}";  // adapter, opening screen, no board
const std::string kEdits = "{RIGHT}{RIGHT}{DOWN}zi";  // cursor steps, then Zoom In there

std::string file_bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

int configure(const std::string& workspace, const std::string& settings) {
  const std::string cmd = std::string(PCB_BINARY_DIR) + "/set_configuration '" + workspace +
                          "/BRDCONF.OVL' " + settings + " >/dev/null 2>&1";
  return std::system(cmd.c_str());
}

// Catches a start-up that does not read the configured macro file, does not
// run the configured macro, or runs it so that its edits differ from the
// same keys typed by hand.
TEST(StartupMacro, ConfiguredFileAndMacroReplayTheEdits) {
  const std::string workspace = e2e::make_workspace();
  const e2e::Run capture = e2e::run_editor(
      workspace, kStart + "mc{F1}{ENTER}" + kEdits + "{^END}mwSTART.MAC{ENTER}{ESC}");
  EXPECT_EQ(capture.status, 0);
  EXPECT_EQ(file_bytes(workspace + "/START.MAC"), "{F1}=" + std::string("{RIGHT}{RIGHT}{DOWN}zi{}"));

  ASSERT_EQ(configure(workspace, "macro-file=START.MAC macro-name=F1"), 0);
  const e2e::Run replay = e2e::run_editor(workspace, kStart);
  const e2e::Run typed = e2e::run_editor(e2e::make_workspace(), kStart + kEdits);
  const e2e::Run untouched = e2e::run_editor(e2e::make_workspace(), kStart);
  ASSERT_FALSE(replay.screen.empty());
  EXPECT_EQ(replay.screen.rgb, typed.screen.rgb);
  EXPECT_NE(replay.screen.rgb, untouched.screen.rgb);
}

// Catches a configuration tool that writes a broken overlay or accepts a
// value the block cannot hold.
TEST(StartupMacro, ConfigurationToolRefusesBadSettings) {
  const std::string workspace = e2e::make_workspace();
  const std::string before = file_bytes(workspace + "/BRDCONF.OVL");
  EXPECT_NE(configure(workspace, "layers=17"), 0);
  EXPECT_NE(configure(workspace, "macro-name=ABCDEFGHIJKLMNOPQ"), 0);
  EXPECT_NE(configure(workspace, "colour=3"), 0);
  EXPECT_EQ(file_bytes(workspace + "/BRDCONF.OVL"), before);
  ASSERT_EQ(configure(workspace, "layers=3"), 0);
  // Three layers: the highest layer, index 2, is even, so the cursor is the
  // upright cross (two layers give the diagonal one).
  const e2e::Run run = e2e::run_editor(workspace, kStart);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.screen.at(319 + 2, 165), e2e::ega_rgb(15));
  EXPECT_EQ(run.screen.at(319 + 2, 165 + 2), 0u);
}

}  // namespace
