// The Macro menu's commands on the buffer: Delete, Initialize, Read and
// Write, and the macro file and macro of the start-up.
#include "shell/macro_commands.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <ostream>

#include "case_name.h"
#include "config/configuration_area.h"
#include "editor_fixture.h"
#include "files/file_names.h"
#include "macro_test_support.h"
#include "shell/input.h"
#include "shell/macros.h"
#include "shell/menu_engine.h"
#include "shell/menu_tables_macro.h"
#include "shell/startup_board.h"

namespace {

using macro_test::buffer_text;
using macro_test::set_buffer;

const std::string kThree = "{F1}=a{}{F2}='x{}'b{}{F3}=c{}";

bool beeped() { return test_support::events().find("tone") != std::string::npos; }

// A macro file name of this process in the workspace (the current
// directory), removed again at the end of the test.
class MacroFile {
 public:
  MacroFile() : name_(std::string("M").append(std::to_string(getpid() % 100000)).append(".MAC")) {
    std::remove(path().c_str());
  }
  ~MacroFile() { std::remove(path().c_str()); }
  const std::string& name() const { return name_; }
  std::string path() const { return std::string(PCB_WORKSPACE) + "/" + name_; }
  void write(const std::string& bytes) const { std::ofstream(path(), std::ios::binary) << bytes; }
  std::string read() const {
    std::ifstream in(path(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

 private:
  std::string name_;
};

struct DeleteCase {
  const char* typed;
  std::string after;
};
void PrintTo(const DeleteCase& c, std::ostream* os) { *os << c.typed; }

class DeleteMacro : public testing::TestWithParam<DeleteCase> {};

// Catches a deletion that leaves part of the definition (a message holding
// "{}" ends it early), moves the rest wrongly, deletes without Enter, or
// beeps for a key without a macro.
TEST_P(DeleteMacro, RemovesTheWholeDefinitionQuietly) {
  const DeleteCase& c = GetParam();
  test_support::start_editor(c.typed);
  set_buffer(kThree);
  shell::delete_macro();
  EXPECT_EQ(buffer_text(), c.after) << c.typed;
  EXPECT_FALSE(beeped()) << c.typed;
  EXPECT_EQ(shell::macro_state().state, shell::kMacroIdle);
}

INSTANTIATE_TEST_SUITE_P(Macros, DeleteMacro,
                         testing::Values(DeleteCase{"{F2}{ENTER}", "{F1}=a{}{F3}=c{}"},
                                         DeleteCase{"{F1}{ENTER}", "{F2}='x{}'b{}{F3}=c{}"},
                                         DeleteCase{"{F3}{ENTER}", "{F1}=a{}{F2}='x{}'b{}"},
                                         DeleteCase{"{F4}{ENTER}", kThree}, DeleteCase{"a", kThree},
                                         DeleteCase{"{F2}x{F3}{ENTER}", "{F1}=a{}{F2}='x{}'b{}"}),
                         test_support::PrintedName());

// Catches Yes of "Erase All Macros?" keeping macros and No erasing them.
TEST(InitializeMacros, YesEmptiesTheBufferNoKeepsIt) {
  for (const char answer : {'N', 'Y'}) {
    test_support::start_editor();
    set_buffer(kThree);
    shell::open_menu(shell::macro_menu);
    ASSERT_TRUE(shell::hot_key('I'));
    shell::choose_current_item();
    ASSERT_EQ(shell::menu_engine().current, &shell::erase_all_macros_menu);
    ASSERT_TRUE(shell::hot_key(uint8_t(answer)));
    shell::choose_current_item();
    EXPECT_EQ(shell::macro_state().end, answer == 'Y' ? 0 : kThree.size()) << answer;
    EXPECT_EQ(shell::menu_engine().current, &shell::macro_menu) << answer;
  }
}

// Catches a written file with more or less than the used bytes, and a read
// that does not replace every macro.
TEST(MacroFiles, WriteThenReadGivesTheSameBytes) {
  const MacroFile file;
  test_support::start_editor(file.name() + "{ENTER}" + file.name() + "{ENTER}");
  set_buffer(kThree);
  shell::write_macro_file();
  EXPECT_EQ(file.read(), kThree);
  set_buffer("{F9}=z{}{F8}=y{}{F7}=x{}");
  shell::read_macro_file();
  EXPECT_EQ(buffer_text(), kThree);
  EXPECT_FALSE(beeped());
}

struct ReadCase {
  const char* what;
  int file_bytes;  // -1: no such file
  bool accepted;
};
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.what; }

class ReadMacroFile : public testing::TestWithParam<ReadCase> {};

// Catches a file of 4,000 bytes or more read over the buffer, a missing
// file or an empty name that changes it, and refusals without the beep.
TEST_P(ReadMacroFile, RefusesLargeOrMissingFilesUnchanged) {
  const ReadCase& c = GetParam();
  const MacroFile file;
  const std::string bytes =
      "{F4}=" + std::string(c.file_bytes > 7 ? c.file_bytes - 7 : 0, 'q') + "{}";
  if (c.file_bytes >= 0) file.write(bytes);
  test_support::start_editor(c.file_bytes == 0 ? "{ENTER}" : file.name() + "{ENTER}");
  set_buffer(kThree);
  shell::read_macro_file();
  EXPECT_EQ(buffer_text(), c.accepted ? bytes : kThree) << c.what;
  EXPECT_EQ(beeped(), !c.accepted) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Macros, ReadMacroFile,
                         testing::Values(ReadCase{"largest accepted", 3999, true},
                                         ReadCase{"too large", 4000, false},
                                         ReadCase{"much too large", 5000, false},
                                         ReadCase{"missing", -1, false},
                                         ReadCase{"empty name", 0, false}),
                         test_support::PrintedName());

void configure_startup(const std::string& file, const char* macro) {
  config::ConfigurationArea area(config::configuration_area());
  area.set_text(config::kStartupMacroFile, file.c_str());
  area.set_text(config::kStartupMacroName, macro);
}

// Catches a start-up macro file that is not read, a start-up macro that
// does not start or loses its first key, and an unbound start-up key that
// is not delivered as typed.
TEST(StartupMacro, ReadsTheFileAndRunsTheNamedMacro) {
  const MacroFile file;
  file.write("{F1}=a{}{F2}=zq{}");
  test_support::start_editor();
  configure_startup(file.name(), "F2");
  shell::read_startup_macro_file();
  shell::run_startup_macro();
  EXPECT_EQ(shell::next_key(), 'z');
  EXPECT_EQ(shell::next_key(), 'q');
  EXPECT_EQ(shell::next_key(), shell::kNoKey);
  configure_startup(file.name(), "F7");
  shell::run_startup_macro();
  EXPECT_EQ(shell::next_key(), 0x4100);
  EXPECT_EQ(shell::next_key(), shell::kNoKey);
  EXPECT_FALSE(beeped());
}

// Catches a missing start-up macro file that is silent, or that shows a
// message although the start-up is quiet.
TEST(StartupMacro, MissingFileBeepsWithoutMessage) {
  const MacroFile file;
  test_support::start_editor();
  configure_startup(file.name(), "");
  files::file_names().startup_quiet = true;
  shell::read_startup_macro_file();
  EXPECT_TRUE(beeped());
  EXPECT_EQ(shell::macro_state().end, 0);
  for (int column = 0; column < 40; ++column)
    EXPECT_FALSE(macro_test::cell_has_colour(column, 0, 14)) << column;
}

}  // namespace
