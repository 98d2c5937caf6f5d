// Capturing macros: the dialogue, what the hook records, cursor movement,
// the marker and the margin of the buffer.
#include <gtest/gtest.h>

#include <ostream>

#include "case_name.h"
#include "editor_fixture.h"
#include "macro_test_support.h"
#include "shell/cursor_view.h"
#include "shell/input.h"
#include "shell/macro_commands.h"
#include "shell/macros.h"
#include "shell/messages.h"

namespace {

using macro_test::buffer_text;
using macro_test::set_buffer;

bool beeped() { return test_support::events().find("tone") != std::string::npos; }

struct DialogueCase {
  const char* typed;
  bool capturing;
  const char* buffer_after;
  bool beep;
};
void PrintTo(const DialogueCase& c, std::ostream* os) { *os << c.typed; }

class CaptureDialogue : public testing::TestWithParam<DialogueCase> {};

// Catches keys that must be refused being bound (plain characters, keys
// without a name, keys that already have a macro), a refusal without the
// beep, and a key other than Enter confirming instead of asking again.
TEST_P(CaptureDialogue, BindsOnlyUnboundNamedExtendedKeys) {
  const DialogueCase& c = GetParam();
  test_support::start_editor(c.typed);
  set_buffer("{F1}=a{}");
  shell::capture_macro();
  EXPECT_EQ(shell::macro_capturing(), c.capturing) << c.typed;
  EXPECT_EQ(buffer_text(), c.buffer_after) << c.typed;
  EXPECT_EQ(beeped(), c.beep) << c.typed;
}

INSTANTIATE_TEST_SUITE_P(Macros, CaptureDialogue,
                         testing::Values(DialogueCase{"{F5}{ENTER}", true, "{F1}=a{}{F5}=", false},
                                         DialogueCase{"{F5}x{F6}{ENTER}", true,
                                                      "{F1}=a{}{F6}=", false},
                                         DialogueCase{"a", false, "{F1}=a{}", true},
                                         DialogueCase{"{F1}", false, "{F1}=a{}", true},
                                         DialogueCase{"{@key 4A00}", false, "{F1}=a{}", true}),
                         test_support::PrintedName());

// Catches printable characters not recorded as themselves, keypad motion
// keys not recorded by name, grey plus and minus or named keys dropped, a key the hook swallows, and Ctrl-End that is
// recorded or passed on instead of closing the definition.
TEST(CaptureHook, RecordsKeysAndEndsWithCtrlEnd) {
  test_support::start_editor();
  ASSERT_TRUE(shell::begin_capture("{F5}"));
  const uint16_t passed_on[] = {'a',    ' ',    0x4800, 0x4B00, 0x4A2D, 0x4E2B,
                                0x3D00, 0x1C0D, 0x011B, 0x4A00, 0x7800};
  for (uint16_t key : passed_on) EXPECT_EQ(shell::macro_hook(key), key) << std::hex << key;
  EXPECT_EQ(shell::macro_hook(0x7500), shell::kNoKey);
  EXPECT_EQ(buffer_text(), "{F5}=a {UP}{LEFT}-+{F3}{ENTER}{ESC}{\\1}{}");
  EXPECT_EQ(shell::macro_state().state, shell::kMacroIdle);
  // A key typed now is no longer recorded.
  shell::macro_hook('b');
  EXPECT_EQ(buffer_text(), "{F5}=a {UP}{LEFT}-+{F3}{ENTER}{ESC}{\\1}{}");
}

// Catches keypad steps lost while snapping (a step of 10 pixels is less
// than the macro step of 11 at grid 50 and scale 5) or recorded twice, once
// by name and again as movement.
TEST(CaptureMovement, KeypadStepsAreRecordedOnceByName) {
  test_support::start_editor();
  shell::CursorView& v = shell::cursor_view();
  v.macro_step = 11;
  ASSERT_TRUE(shell::begin_capture("{F5}"));
  shell::macro_hook(0x4D00);
  v.cursor_x = int16_t(v.cursor_x + 10);
  shell::record_movement();
  v.cursor_x = int16_t(v.cursor_x + 22);  // then the mouse moves two steps
  shell::record_movement();
  EXPECT_EQ(buffer_text(), "{F5}={RIGHT}{RIGHT}{RIGHT}");
}

// Catches movement recorded in the wrong order or direction, a remainder
// that rounds up or carries over to the next event, and the 2.5-step case.
TEST(CaptureMovement, WholeMacroStepsBecomeArrowNames) {
  test_support::start_editor();
  shell::CursorView& v = shell::cursor_view();
  v.macro_step = 11;
  ASSERT_TRUE(shell::begin_capture("{F5}"));
  v.cursor_y = int16_t(v.cursor_y - 11);
  v.cursor_x = int16_t(v.cursor_x + 27);  // 2.5 steps
  shell::record_movement();
  EXPECT_EQ(buffer_text(), "{F5}={UP}{RIGHT}{RIGHT}");
  v.cursor_x = int16_t(v.cursor_x + 6);  // with the dropped 5 it would be a step
  shell::record_movement();
  v.cursor_x = int16_t(v.cursor_x - 22);
  v.cursor_y = int16_t(v.cursor_y + 33);
  shell::record_movement();
  EXPECT_EQ(buffer_text(), "{F5}={UP}{RIGHT}{RIGHT}{DOWN}{DOWN}{DOWN}{LEFT}{LEFT}");
}

// Catches a marker that a prompt over the whole top line wipes out, and one
// that stays after the capture ended.
TEST(CaptureMarker, SurvivesMessagesAndGoesAtTheEnd) {
  test_support::start_editor();
  ASSERT_TRUE(shell::begin_capture("{F5}"));
  EXPECT_TRUE(macro_test::cell_has_colour(72, 0, 14));
  shell::MessageRecord wide{0, 0, 15, 0, {}};
  std::memset(wide.text, 'W', 80);
  wide.text[80] = '$';
  shell::print_message(wide);
  EXPECT_TRUE(macro_test::cell_has_colour(72, 0, 14));
  EXPECT_EQ(shell::message_state().input_column, 80);  // the marker does not move it
  shell::macro_hook(0x7500);
  shell::clear_top_line();
  shell::print_message(wide);
  EXPECT_FALSE(macro_test::cell_has_colour(72, 0, 14));
}

struct MarginCase {
  const char* what;
  uint16_t filled;  // bytes before the definition
  uint16_t key;
  const char* tail;  // the definition's last bytes after Ctrl-End
  bool full;
};
void PrintTo(const MarginCase& c, std::ostream* os) { *os << c.what; }

class CaptureMargin : public testing::TestWithParam<MarginCase> {};

// Catches recording into the last 16 bytes, a character cut in two, a key
// name not cut at the margin, and no "Macro Buffer Full! " when it is hit.
TEST_P(CaptureMargin, StopsAtByte3984) {
  const MarginCase& c = GetParam();
  test_support::start_editor();
  set_buffer(std::string(c.filled, 'x'));
  ASSERT_TRUE(shell::begin_capture("{F5}"));
  shell::macro_hook('a');
  shell::macro_hook(c.key);
  EXPECT_LE(shell::macro_state().end, shell::kMacroMargin) << c.what;
  EXPECT_EQ(macro_test::cell_has_colour(1, -1, 14), c.full) << c.what;
  shell::macro_hook(0x7500);
  const std::string text = buffer_text();
  EXPECT_EQ(text.substr(c.filled), c.tail) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Macros, CaptureMargin,
                         testing::Values(MarginCase{"room left", 3960, 'b', "{F5}=ab{}", false},
                                         MarginCase{"exactly full", 3977, 'b', "{F5}=ab{}", false},
                                         MarginCase{"character refused", 3978, 'b', "{F5}=a{}",
                                                    true},
                                         MarginCase{"name cut", 3975, 0x3D00, "{F5}=a{F3{}", true}),
                         test_support::PrintedName());

// Catches a capture begun although its name and "=" pass the margin, and
// the refusal without its beep.
TEST(CaptureMargin, NoRoomForTheNameRefusesTheCapture) {
  test_support::start_editor("{F5}{ENTER}");
  set_buffer(std::string(3980, 'x'));
  shell::capture_macro();
  EXPECT_FALSE(shell::macro_capturing());
  EXPECT_EQ(shell::macro_state().end, 3980);
  EXPECT_TRUE(beeped());
}

}  // namespace
