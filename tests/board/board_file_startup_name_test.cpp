// The board name of the command line, as DOS splits the first parameter
// into a name field of eight characters and an extension field of three.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "case_name.h"
#include "shell/startup_board.h"

namespace {

struct TailCase {
  const char* tail;  // as DOS stores it, normally with its leading blank
  const char* name;
};
void PrintTo(const TailCase& c, std::ostream* os) { *os << '"' << c.tail << '"'; }
class CommandLineBoard : public ::testing::TestWithParam<TailCase> {};

// Catches the eighth name character kept, an extension cut or padded, a
// switch or a blank tail taken for a name, a drive or a second parameter
// run into the name, and lower case kept where DOS makes it upper.
TEST_P(CommandLineBoard, SevenNameCharactersDotExtension) {
  const std::string text = GetParam().tail;
  uint8_t tail[128] = {uint8_t(text.size())};
  text.copy(reinterpret_cast<char*>(tail + 1), text.size());
  tail[1 + text.size()] = 13;
  char name[shell::kCommandLineNameBytes] = {'?'};
  shell::command_line_board_name(tail, name);
  EXPECT_STREQ(name, GetParam().name);
}
INSTANTIATE_TEST_SUITE_P(
    Tails, CommandLineBoard,
    ::testing::Values(TailCase{" BOARD.PCB", "BOARD.PCB"}, TailCase{" LONGNAME.PCB", "LONGNAM.PCB"},
                      TailCase{" SEVENCH.PCB", "SEVENCH.PCB"},
                      TailCase{" TOOLONGNAME.PCBX", "TOOLONG.PCB"},
                      TailCase{" board.pcb", "BOARD.PCB"}, TailCase{" NOEXT", "NOEXT"},
                      TailCase{" NOEXT.", "NOEXT"}, TailCase{"   B.P /C", "B.P"},
                      TailCase{" C:DESIGN.BRD", "DESIGN.BRD"},
                      TailCase{" ONE.PCB TWO.PCB", "ONE.PCB"}, TailCase{" /C", ""},
                      TailCase{" /C BOARD.PCB", ""}, TailCase{"     ", ""}, TailCase{"", ""}),
    test_support::SpelledName());

}  // namespace
