// Playback of macro definitions through the key source.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "case_name.h"
#include "editor_fixture.h"
#include "macro_test_support.h"
#include "shell/input.h"
#include "shell/macros.h"

namespace {

struct PlaybackCase {
  const char* what;
  std::string buffer;
  const char* typed;
  std::vector<uint16_t> keys;  // what the key source gives, then nothing
};
void PrintTo(const PlaybackCase& c, std::ostream* os) { *os << c.what; }

class Playback : public testing::TestWithParam<PlaybackCase> {};

// Catches names played as characters, unknown names that stall or leak,
// a body's key name starting its own macro, the wrong definition chosen,
// and a macro that does not end at its end mark.
TEST_P(Playback, KeysComeOutOfTheBody) {
  const PlaybackCase& c = GetParam();
  test_support::start_editor(c.typed);
  macro_test::set_buffer(c.buffer);
  std::vector<uint16_t> got;
  for (uint16_t key = shell::next_key(); key != shell::kNoKey; key = shell::next_key())
    got.push_back(key);
  EXPECT_EQ(got, c.keys) << c.what;
  EXPECT_EQ(shell::macro_state().state, shell::kMacroIdle) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Macros, Playback,
    testing::Values(
        PlaybackCase{"names and characters",
                     "{F1}=ab{ENTER}{\\Q}{TAB}{}",
                     "{F1}",
                     {'a', 'b', 0x1C0D, 0x1000, 0x0F09}},
        PlaybackCase{"unknown name skipped", "{F1}=a{NOPE}b{}", "{F1}", {'a', 'b'}},
        PlaybackCase{"no nesting", "{F2}=y{}{F1}={F2}x{}", "{F1}", {0x3C00, 'x'}},
        PlaybackCase{"first definition wins", "{F1}=a{}{F1}=b{}", "{F1}", {'a'}},
        PlaybackCase{"name inside a body is no definition", "{F2}={F1}=q{}{F1}=a{}", "{F1}", {'a'}},
        PlaybackCase{"line break between definitions", "{F1}=a{}\r\n{F2}=b{}", "{F2}", {'b'}},
        PlaybackCase{"message is not a key", "{F1}='Hi {F3}'a{}", "{F1}", {'a'}},
        PlaybackCase{"unbound key passes", "{F1}=a{}", "{F3}", {0x3D00}},
        PlaybackCase{"printable key never starts a macro", "{F1}=a{}", "b", {0x3062}},
        // Bodies as an edited or damaged macro file may hold them: playback
        // still ends at the buffer's end.
        PlaybackCase{"no end mark", "{F1}=ab", "{F1}", {'a', 'b'}},
        PlaybackCase{"unclosed name at the end", "{F1}=a{ENT", "{F1}", {'a'}}),
    test_support::PrintedName());

// Catches a playback message at the wrong place or colour, and one that is
// not cut at 78 characters.
TEST(PlaybackMessage, ShownOnTheLastRowUpTo78Characters) {
  test_support::start_editor("{F1}");
  macro_test::set_buffer("{F1}='" + std::string(80, 'W') + "'a{}");
  EXPECT_EQ(shell::next_key(), 'a');
  EXPECT_TRUE(macro_test::cell_has_colour(1, -1, 14));
  EXPECT_TRUE(macro_test::cell_has_colour(78, -1, 14));
  EXPECT_FALSE(macro_test::cell_has_colour(79, -1, 14));
  EXPECT_FALSE(macro_test::cell_has_colour(0, -1, 14));
}

// Catches a macro whose last message has no closing quote stalling the key
// source instead of ending.
TEST(PlaybackMessage, UnclosedQuoteEndsTheMacro) {
  test_support::start_editor("{F1}");
  macro_test::set_buffer("{F1}=a'never closed");
  EXPECT_EQ(shell::next_key(), 'a');
  EXPECT_EQ(shell::next_key(), shell::kNoKey);
  EXPECT_EQ(shell::macro_state().state, shell::kMacroIdle);
}

}  // namespace
