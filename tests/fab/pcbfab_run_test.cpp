// The pcbfab program: its exit status, messages and the folder it writes,
// run as a user runs it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "case_name.h"
#include "fab_fixture.h"

namespace {

namespace fs = std::filesystem;

// Each test here builds an argument string, has run_pcbfab pass it through the shell, and checks
// the returned Outcome together with the files left in the output folder. The PcbfabRun fixture
// gives every test an emptied scratch folder, which holds the output folder, any made-up input
// and, briefly, the captured streams. The accepted runs use the demo board from the workspace,
// while the refusals come from a table of argument templates.
struct Outcome {
  int status;
  std::string out, err;
};

// The arguments reach the shell unquoted, so it splits them at spaces; a path containing a space
// would arrive as two arguments.
Outcome run_pcbfab(const std::string& arguments, const fs::path& folder) {
  const fs::path out = folder / "stdout.txt", err = folder / "stderr.txt",
                 status = folder / "status.txt";
  // The shell writes the exit status down, so none of the host's wait macros is needed.
  const std::string command = std::string(PCB_BINARY_DIR) + "/pcbfab " + arguments + " >" +
                              out.string() + " 2>" + err.string() + "; echo $? >" + status.string();
  // The value tested is that of the final echo, not of pcbfab, so a refusal by pcbfab does not
  // trip this check; its own status is read from the status file.
  if (std::system(command.c_str()) != 0) ADD_FAILURE() << "no shell for " << command;
  Outcome r{std::atoi(test_support::read_text(status.string()).c_str()),
            test_support::read_text(out.string()), test_support::read_text(err.string())};
  // Removed only after all three have been read into the Outcome.
  fs::remove(out), fs::remove(err), fs::remove(status);
  return r;
}

class PcbfabRun : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // In the build folder, one per test: ctest runs tests side by side, and
    // other builds on the machine share the system's temporary folder.
    scratch_ = fs::path(PCB_BINARY_DIR) / "scratch" / (std::string("pcbfab_") + info->name());
    // Clears what a run that died before TearDown may have left. A parameterised test's name
    // contains a slash, so the path is nested and create_directories has to make the parent too.
    fs::remove_all(scratch_);
    fs::create_directories(scratch_);
  }
  void TearDown() override { fs::remove_all(scratch_); }
  std::string demo() const { return std::string(PCB_WORKSPACE) + "/DESIGN/DEMO.PCB"; }
  fs::path scratch_;
};

size_t files_in(const fs::path& folder) {
  // Iterating a folder that does not exist would throw; counting it as 0 lets a refused run pass
  // whether or not it made the folder.
  if (!fs::exists(folder)) return 0;
  return size_t(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

TEST_F(PcbfabRun, WritesTheWholeSetAndTheSummary) {
  const fs::path out = scratch_ / "set";
  const Outcome r = run_pcbfab(demo() + " --output " + out.string() + " --via-hole 30", scratch_);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(files_in(out), 15u);  // 7 Gerber files, their previews, the drill file
  for (const char* name :
       {"DEMO-copper_l1_top.gbr", "DEMO-copper_l2_bottom.gbr", "DEMO-soldermask_top.gbr",
        "DEMO-soldermask_bottom.gbr", "DEMO-silkscreen_top.gbr", "DEMO-silkscreen_bottom.gbr",
        "DEMO-profile.gbr", "DEMO-drill.drl", "DEMO-copper_l1_top.png"})
    EXPECT_TRUE(fs::is_regular_file(out / name)) << name;
  // Matched as substrings, spacing included. The tool line follows from --via-hole 30: 30 mils x
  // 0.0254 = 0.7620 mm.
  for (const char* line :
       {"board: 127.0000 mm x 101.6000 mm", "layers: 7 files, 2 copper",
        "apertures: ", "holes: 19 (19 plated, 0 not plated) in 3 tools", "0.7620 mm ( 30 mils)"})
    EXPECT_NE(r.out.find(line), std::string::npos) << line << "\n" << r.out;
}

TEST_F(PcbfabRun, ReplacesAnEarlierSetWholeAndLeavesNoTemporaryFile) {
  const fs::path out = scratch_ / "set";
  fs::create_directories(out);
  // The temporary stream closes at the end of this statement, so the old text is on disk before
  // pcbfab starts.
  std::ofstream(out / "DEMO-drill.drl") << "an older drill file";
  ASSERT_EQ(run_pcbfab(demo() + " --output " + out.string(), scratch_).status, 0);
  // rfind from position 0 matches only at the very start, so the old text gives npos and fails.
  EXPECT_EQ(test_support::read_text((out / "DEMO-drill.drl").string()).rfind("M48\n", 0), 0u);
  for (const auto& e : fs::directory_iterator(out))
    EXPECT_EQ(e.path().string().find(".tmp"), std::string::npos) << e.path();
}

// In the table, status 1 goes with an input that cannot be read as a board, and 2 with a command
// line that is itself refused.
struct Refusal {
  const char* name;
  const char* arguments;  // {board} is the board path, {out} the output folder
  int status;
  const char* message;
};
// PcbfabRun already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class PcbfabRefusal : public PcbfabRun, public ::testing::WithParamInterface<Refusal> {};

TEST_P(PcbfabRefusal, SaysWhyAndWritesNothing) {
  const Refusal& c = GetParam();
  const fs::path not_board = scratch_ / "NOTBOARD.PCB";
  std::ofstream(not_board) << "this is text, not a board";
  const fs::path out = scratch_ / "set";
  std::string args = c.arguments;
  // Replaces every occurrence, searching from the start each time, so a value must not contain its
  // own key or the loop would not end.
  auto put = [&](const std::string& key, const std::string& value) {
    for (size_t at; (at = args.find(key)) != std::string::npos;)
      args.replace(at, key.size(), value);
  };
  put("{demo}", demo());
  put("{text}", not_board.string());
  put("{missing}", (scratch_ / "MISSING.PCB").string());
  put("{out}", out.string());
  put("{folder}", scratch_.string());
  const Outcome r = run_pcbfab(args, scratch_);
  EXPECT_EQ(r.status, c.status);
  EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
  EXPECT_EQ(files_in(out), 0u);
}

// The option cases name the real demo board, so the option is the only thing wrong with them.
INSTANTIATE_TEST_SUITE_P(
    Input, PcbfabRefusal,
    ::testing::Values(
        Refusal{"MissingFile", "{missing} --output {out}", 1, "no such file"},
        Refusal{"NotABoardFile", "{text} --output {out}", 1, "not a board file"},
        Refusal{"AFolder", "{folder} --output {out}", 1, "not a board file"},
        Refusal{"NoBoardGiven", "--output {out}", 2, "no board file given"},
        Refusal{"GuardTooWide", "{demo} --mask-guard 500 --output {out}", 2, "solder-mask guard"},
        Refusal{"ViaHoleNotANumber", "{demo} --via-hole wide --output {out}", 2, "whole number"},
        Refusal{"UnknownOption", "{demo} --colour red --output {out}", 2, "unknown option"}),
    test_support::NameMember());

// Requested help is expected on standard output with status 0, whereas refusals are looked for on
// standard error.
TEST_F(PcbfabRun, HelpNamesEveryOption) {
  const Outcome r = run_pcbfab("--help", scratch_);
  EXPECT_EQ(r.status, 0);
  for (const char* option : {"--mask-guard", "--via-hole", "--output"})
    EXPECT_NE(r.out.find(option), std::string::npos) << option;
}

}  // namespace
