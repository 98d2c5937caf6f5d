// Key scripts: what the text means, and how its items reach the program.
#include "platform/src/key_script.h"

#include <gtest/gtest.h>

#include <ostream>

#include "case_name.h"
#include "headless_machine.h"
#include "platform/bios.h"
#include "platform/dos.h"
#include "platform/mouse.h"
#include "platform/src/internal.h"

namespace {

using Item = key_script::Item;

std::vector<uint16_t> key_codes(const std::vector<Item>& items) {
  std::vector<uint16_t> codes;
  for (const Item& item : items) {
    EXPECT_EQ(item.kind, Item::kKey);
    codes.push_back(item.code);
  }
  return codes;
}

struct KeysRow {
  const char* text;
  std::vector<uint16_t> codes;
};
void PrintTo(const KeysRow& row, std::ostream* os) {
  for (const char* p = row.text; *p; ++p)
    *os << (*p == '\n' ? "\\n" : *p == '\r' ? "\\r" : std::string(1, *p));
}

class ScriptKeys : public ::testing::TestWithParam<KeysRow> {};

// Catches characters and names parsed into the wrong keys, line breaks
// typed as keys, and unknown names that stall or leak into the keys.
TEST_P(ScriptKeys, ParseToKeyCodes) {
  EXPECT_EQ(key_codes(key_script::parse(GetParam().text)), GetParam().codes) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Texts, ScriptKeys,
                         ::testing::Values(KeysRow{"aA 1", {0x1E61, 0x1E41, 0x3920, 0x0231}},
                                           KeysRow{"{F1}{ENTER}{\\A}", {0x3B00, 0x1C0D, 0x1E00}},
                                           KeysRow{"{enter}{^pgup}", {0x1C0D, 0x8400}},
                                           KeysRow{"q\nw\r\ne", {0x1071, 0x1177, 0x1265}},
                                           KeysRow{"a{NO SUCH KEY}{}b", {0x1E61, 0x3062}},
                                           KeysRow{"{@key 0E08}{@key 4c35}", {0x0E08, 0x4C35}},
                                           KeysRow{"{@key}{@key 12345}{@bogus 1}x", {0x2D78}},
                                           KeysRow{"{ab", {0x1A7B, 0x1E61, 0x3062}}),
                         test_support::PrintedName());

// Catches directives parsed into the wrong kind or losing their arguments.
TEST(ScriptDirectives, MouseButtonsAndShots) {
  const std::vector<Item> items =
      key_script::parse("{@mouse 12 345}{@left}{@right}{@shot out/a b.png}{@mouse 1}");
  ASSERT_EQ(items.size(), 4u);
  EXPECT_EQ(items[0].kind, Item::kMouseMove);
  EXPECT_EQ(items[0].x, 12);
  EXPECT_EQ(items[0].y, 345);
  EXPECT_EQ(items[1].kind, Item::kLeftClick);
  EXPECT_EQ(items[2].kind, Item::kRightClick);
  EXPECT_EQ(items[3].kind, Item::kShot);
  EXPECT_EQ(items[3].file, "out/a b.png");
}

// Catches a script that fills the buffer ahead of the program (keys must
// enter one at a time, only when the buffer is empty and the program looks).
TEST(ScriptDelivery, OneKeyPerLookAtAnEmptyBuffer) {
  machine::start(test_machine::headless("abc"));
  uint16_t code = 0;
  ASSERT_TRUE(bios::check_key(&code));
  EXPECT_EQ(code, 0x1E61);
  ASSERT_TRUE(bios::check_key(&code));
  EXPECT_EQ(code, 0x1E61);  // still a: b waits until a is read
  EXPECT_EQ(bios::read_key(), 0x1E61);
  EXPECT_EQ(bios::read_key(), 0x3062);
  EXPECT_FALSE(machine::script_done());
  EXPECT_EQ(bios::read_key(), 0x2E63);
  EXPECT_TRUE(machine::script_done());
}

// Catches a flush (DOS input with buffer flush) that throws away a script
// key already delivered to the buffer.
TEST(ScriptDelivery, FlushGivesTheScriptKeyBack) {
  machine::start(test_machine::headless("yn"));
  uint16_t code = 0;
  ASSERT_TRUE(bios::check_key(&code));
  EXPECT_EQ(dos::flush_and_read_no_echo(), 'y');
  EXPECT_EQ(bios::read_key(), 0x316E);
}

// Catches mouse items that do not reach the driver, that are taken while a
// key still waits in the buffer, or that a mere look at the mouse takes
// (only the program's look at the keyboard, when it waits for input, does).
TEST(ScriptDelivery, MouseItemsActOnTheDriver) {
  machine::start(test_machine::headless("k{@mouse 100 200}{@left}{@right}{@right}"));
  EXPECT_EQ(bios::read_key(), 0x256B);
  uint16_t buttons = 0xFFFF, code = 0;
  int16_t x = 0, y = 0;
  mouse::read(&buttons, &x, &y);
  EXPECT_NE(x, 100);  // a look at the mouse alone delivers nothing
  EXPECT_FALSE(bios::check_key(&code));  // this look moves the mouse
  mouse::read(&buttons, &x, &y);
  EXPECT_EQ(x, 100);
  EXPECT_EQ(y, 200);
  EXPECT_EQ(buttons, 0);
  uint16_t count = 0;
  EXPECT_FALSE(bios::check_key(&code));  // this look clicks left
  mouse::presses(0, &count, &x, &y);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(x, 100);
  bios::check_key(&code);
  bios::check_key(&code);
  mouse::presses(1, &count, &x, &y);
  EXPECT_EQ(count, 2);
  EXPECT_TRUE(machine::script_done());
}

// Catches a shot that is not written when its turn comes, or that holds up
// the key after it.
TEST(ScriptDelivery, ShotIsWrittenAndTheNextItemFollows) {
  const auto shot = test_machine::scratch_folder() / "mid.png";
  machine::start(test_machine::headless("a{@shot " + shot.string() + "}b"));
  EXPECT_EQ(bios::read_key(), 0x1E61);
  EXPECT_EQ(bios::read_key(), 0x3062);
  EXPECT_EQ(test_machine::read_text(shot).substr(1, 3), "PNG");
}

// Catches long work that takes the script's keys (or its shots) at a mere
// check for an interruption: they wait for a real read, and only a
// {@break} sends the key after it to the check, which takes it.
TEST(ScriptDelivery, InterruptionChecksTakeOnlyBreakKeys) {
  const auto shot = test_machine::scratch_folder() / "held.png";
  machine::start(test_machine::headless("{@shot " + shot.string() + "}a{@break}b c"));
  uint16_t code = 0;
  EXPECT_FALSE(bios::check_interruption_key(&code));
  EXPECT_FALSE(std::filesystem::exists(shot));
  EXPECT_EQ(bios::read_key(), 0x1E61);
  EXPECT_TRUE(std::filesystem::exists(shot));
  ASSERT_TRUE(bios::check_interruption_key(&code));
  EXPECT_EQ(code, 0x3062);
  EXPECT_FALSE(bios::check_interruption_key(&code));  // the space waits for a read
  EXPECT_EQ(bios::read_key(), 0x3920);
  EXPECT_EQ(key_script::parse("{@break}").front().kind, Item::kBreak);
}

// Catches a {@break} that no check takes swallowing the key after it: a
// wait for input delivers that key as usual.
TEST(ScriptDelivery, BreakBeforeAReadDeliversTheKey) {
  machine::start(test_machine::headless("{@break}q"));
  EXPECT_EQ(bios::read_key(), 0x1071);
  EXPECT_TRUE(machine::script_done());
}

}  // namespace
