// The line editor and the value adjuster, driven by key scripts.
#include <gtest/gtest.h>

#include <string>

#include "editor_fixture.h"
#include "shell/prompts.h"

namespace {

struct LineCase {
  const char* name;
  const char* keys;
  uint8_t most;
  bool accepted;
  const char* text;
};

class ReadLine : public testing::TestWithParam<LineCase> {};

// Catches Backspace at the start going negative, characters past the
// maximum being stored, and Esc leaving what was typed.
TEST_P(ReadLine, EditsTheBuffer) {
  const LineCase& c = GetParam();
  test_support::start_editor(c.keys);
  uint8_t buffer[40] = {c.most};
  const bool accepted = shell::read_line(0, 10, buffer);
  EXPECT_EQ(accepted, c.accepted);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer + 2), buffer[1]), c.text);
  if (accepted) {
    EXPECT_EQ(buffer[2 + buffer[1]], 13);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadLine,
    testing::Values(LineCase{"plain", "u12{ENTER}", 10, true, "u12"},
                    LineCase{"backspace_at_start", "{@key 0E08}{@key 0E08}ab{ENTER}", 10, true, "ab"},
                    LineCase{"backspace", "abc{@key 0E08}d{ENTER}", 10, true, "abd"},
                    LineCase{"maximum", "abcdef{ENTER}", 4, true, "abcd"},
                    LineCase{"escape", "abc{ESC}", 10, false, ""},
                    LineCase{"controls_ignored", "a{TAB}b{ENTER}", 10, true, "ab"}),
    [](const testing::TestParamInfo<LineCase>& param_info) { return std::string(param_info.param.name); });

// Catches a value that leaves 1..2,000 or that Enter does not finish.
TEST(AdjustValue, ArrowsStepWithinTheRange) {
  test_support::start_editor("{UP}{DOWN}{DOWN}x{ENTER}");
  shell::Adjusted a = shell::adjust_value(1);
  EXPECT_EQ(a.value, 1);
  EXPECT_FALSE(a.finished);
  a = shell::adjust_value(1999);
  EXPECT_EQ(a.value, 2000);
  a = shell::adjust_value(2000);
  EXPECT_EQ(a.value, 2000);
  a = shell::adjust_value(50);
  EXPECT_EQ(a.value, 50);
  EXPECT_FALSE(a.finished);
  a = shell::adjust_value(50);
  EXPECT_TRUE(a.finished);
}

}  // namespace
