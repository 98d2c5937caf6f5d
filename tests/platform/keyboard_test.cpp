// The PC key map, the key name table, character codes and the BIOS
// type-ahead buffer.
#include <gtest/gtest.h>

#include <cstring>
#include <ostream>

#include "case_name.h"
#include "headless_machine.h"
#include "platform/bios.h"
#include "platform/key_names.h"
#include "platform/sdl/pc_keyboard.h"
#include "platform/src/internal.h"

namespace {

struct MapRow {
  const char* what;
  uint8_t scan;
  bool grey;
  pc_keyboard::Shifts shifts;
  uint16_t code;
};
void PrintTo(const MapRow& row, std::ostream* os) { *os << row.what; }

constexpr pc_keyboard::Shifts kNone{};
constexpr pc_keyboard::Shifts kShift{true};
constexpr pc_keyboard::Shifts kCtrl{false, true};
constexpr pc_keyboard::Shifts kAlt{false, false, true};
constexpr pc_keyboard::Shifts kNum{false, false, false, true};
constexpr pc_keyboard::Shifts kNumShift{true, false, false, true};
constexpr pc_keyboard::Shifts kCaps{false, false, false, false, true};
constexpr pc_keyboard::Shifts kCapsShift{true, false, false, false, true};

class KeyMap : public ::testing::TestWithParam<MapRow> {};

// Catches a key, shift state or keypad mode that gives a code other than the
// PC BIOS's.
TEST_P(KeyMap, GivesTheBiosCode) {
  const MapRow& row = GetParam();
  EXPECT_EQ(pc_keyboard::key_code(row.scan, row.grey, row.shifts), row.code) << row.what;
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyMap,
    ::testing::Values(
        MapRow{"a", 0x1E, false, kNone, 0x1E61}, MapRow{"A", 0x1E, false, kShift, 0x1E41},
        MapRow{"Ctrl-A", 0x1E, false, kCtrl, 0x1E01}, MapRow{"Alt-A", 0x1E, false, kAlt, 0x1E00},
        MapRow{"Caps a", 0x1E, false, kCaps, 0x1E41},
        MapRow{"Caps Shift a", 0x1E, false, kCapsShift, 0x1E61},
        MapRow{"Caps 1", 0x02, false, kCaps, 0x0231}, MapRow{"!", 0x02, false, kShift, 0x0221},
        MapRow{"Alt-1", 0x02, false, kAlt, 0x7800}, MapRow{"Alt-=", 0x0D, false, kAlt, 0x8300},
        MapRow{"Ctrl-1", 0x02, false, kCtrl, 0}, MapRow{"space", 0x39, false, kNone, 0x3920},
        MapRow{"/", 0x35, false, kNone, 0x352F}, MapRow{"?", 0x35, false, kShift, 0x353F},
        MapRow{"Enter", 0x1C, false, kNone, 0x1C0D}, MapRow{"Esc", 0x01, false, kNone, 0x011B},
        MapRow{"Backspace", 0x0E, false, kNone, 0x0E08}, MapRow{"Tab", 0x0F, false, kNone, 0x0F09},
        MapRow{"Back Tab", 0x0F, false, kShift, 0x0F00}, MapRow{"F1", 0x3B, false, kNone, 0x3B00},
        MapRow{"F10", 0x44, false, kNone, 0x4400}, MapRow{"Shift-F1", 0x3B, false, kShift, 0x5400},
        MapRow{"Ctrl-F1", 0x3B, false, kCtrl, 0x5E00}, MapRow{"Alt-F10", 0x44, false, kAlt, 0x7100},
        MapRow{"Home", 0x47, false, kNone, 0x4700}, MapRow{"keypad 7", 0x47, false, kNum, 0x4737},
        MapRow{"Shift keypad 7", 0x47, false, kNumShift, 0x4700},
        MapRow{"keypad 5", 0x4C, false, kNone, 0x4C00},
        MapRow{"keypad 5 Num", 0x4C, false, kNum, 0x4C35},
        MapRow{"grey minus", 0x4A, false, kNone, 0x4A2D},
        MapRow{"grey plus", 0x4E, false, kNum, 0x4E2B},
        MapRow{"keypad Del", 0x53, false, kNum, 0x532E},
        MapRow{"grey Up", 0x48, true, kNum, 0x4800}, MapRow{"grey PgDn", 0x51, true, kNone, 0x5100},
        MapRow{"Ctrl-Left", 0x4B, true, kCtrl, 0x7300},
        MapRow{"Ctrl-Right", 0x4D, false, kCtrl, 0x7400},
        MapRow{"Ctrl-End", 0x4F, true, kCtrl, 0x7500},
        MapRow{"Ctrl-PgDn", 0x51, true, kCtrl, 0x7600},
        MapRow{"Ctrl-Home", 0x47, true, kCtrl, 0x7700},
        MapRow{"Ctrl-PgUp", 0x49, true, kCtrl, 0x8400},
        MapRow{"keypad /", 0x35, true, kShift, 0x352F},
        MapRow{"keypad Enter", 0x1C, true, kNone, 0x1C0D},
        MapRow{"left Shift alone", 0x2A, false, kShift, 0}),
    test_support::SpelledName());

struct NameRow {
  const char* name;
  uint16_t code;
};
void PrintTo(const NameRow& row, std::ostream* os) { *os << row.name; }

class KeyNames : public ::testing::TestWithParam<NameRow> {};

// Catches a misspelt or misplaced name, a wrong character byte, and empty or
// unknown names that would wrongly resolve to a key.
TEST_P(KeyNames, ResolveToTheirCode) {
  EXPECT_EQ(keys::code_for_name(GetParam().name), GetParam().code) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Names, KeyNames,
    ::testing::Values(
        NameRow{"{ESC}", 0x011B}, NameRow{"{BACK TAB}", 0x0E00}, NameRow{"{TAB}", 0x0F09},
        NameRow{"{\\Q}", 0x1000}, NameRow{"{\\P}", 0x1900}, NameRow{"{ENTER}", 0x1C0D},
        NameRow{"{\\A}", 0x1E00}, NameRow{"{\\L}", 0x2600}, NameRow{"{\\Z}", 0x2C00},
        NameRow{"{\\M}", 0x3200}, NameRow{"{CAPS}", 0x3A00}, NameRow{"{F1}", 0x3B00},
        NameRow{"{F10}", 0x4400}, NameRow{"{NUM LOCK}", 0x4500}, NameRow{"{SCROLL LOCK}", 0x4600},
        NameRow{"{HOME}", 0x4700}, NameRow{"{LEFT}", 0x4B00}, NameRow{"{RIGHT}", 0x4D00},
        NameRow{"{DEL}", 0x5300}, NameRow{"{SHIFT-F1}", 0x5400}, NameRow{"{SHIFT-F10}", 0x5D00},
        NameRow{"{^F1}", 0x5E00}, NameRow{"{^F10}", 0x6700}, NameRow{"{\\F1}", 0x6800},
        NameRow{"{\\F10}", 0x7100}, NameRow{"{^LEFT}", 0x7300}, NameRow{"{^HOME}", 0x7700},
        NameRow{"{\\1}", 0x7800}, NameRow{"{\\0}", 0x8100}, NameRow{"{\\-}", 0x8200},
        NameRow{"{\\=}", 0x8300}, NameRow{"{^PGUP}", 0x8400}, NameRow{"{}", 0}, NameRow{"{F11}", 0},
        NameRow{"{f1}", 0}, NameRow{"F1", 0}),
    test_support::SpelledName());

// Catches a table that is out of step with its scan codes (a missing or
// extra entry shifts every later name) or carries stray character bytes.
TEST(KeyNameTable, OneEntryPerScanCodeWithCharactersOnlyForEscTabEnter) {
  for (int i = 0; i < keys::kKeyNameCount; ++i) {
    const keys::KeyName& key = keys::kKeyNameTable[i];
    EXPECT_EQ(key.scan, i);
    ASSERT_NE(key.name, nullptr);
    EXPECT_EQ(key.name[0], '{');
    EXPECT_EQ(key.name[std::strlen(key.name) - 1], '}');
    const bool has_character = i == 0x01 || i == 0x0F || i == 0x1C;
    EXPECT_EQ(key.character != 0, has_character) << "scan " << i;
  }
  for (int empty : {0x00, 0x4A, 0x4C, 0x4E, 0x72, 0x85, 0x8E})
    EXPECT_STREQ(keys::kKeyNameTable[empty].name, "{}") << empty;
}

// Catches wrong scan codes for typed characters (the key script and macro
// playback depend on them).
TEST(CodeForChar, GivesTheKeyThatTypesIt) {
  const struct {
    uint8_t ch;
    uint16_t code;
  } rows[] = {{'a', 0x1E61}, {'A', 0x1E41}, {' ', 0x3920}, {'1', 0x0231}, {'!', 0x0221},
              {'~', 0x297E}, {'|', 0x2B7C}, {'?', 0x353F}, {'"', 0x2822}, {8, 0x0E08},
              {9, 0x0F09},   {13, 0x1C0D},  {27, 0x011B},  {0, 0},       {127, 0},
              {200, 0},      {10, 0}};
  for (const auto& row : rows) EXPECT_EQ(keys::code_for_char(row.ch), row.code) << int(row.ch);
}

// Catches a buffer that overwrites keys when full, loses their order, or
// lets check_key remove the key it reports.
TEST(TypeAhead, KeepsSixteenKeysInOrderAndDropsTheRest) {
  machine::start(test_machine::headless("x"));
  bios::detail::flush_buffer();  // hands the script key back; the script stays unread
  for (uint16_t i = 1; i <= 17; ++i) bios::detail::push_key(i);
  uint16_t code = 0;
  ASSERT_TRUE(bios::check_key(&code));
  EXPECT_EQ(code, 1);
  for (uint16_t i = 1; i <= 16; ++i) EXPECT_EQ(bios::read_key(), i);
  // The seventeenth was dropped: next comes the script's key.
  EXPECT_EQ(bios::read_key(), 0x2D78);
}

// Catches a read that stops the run while keys remain or that spins without
// ending when the script is used up headless.
TEST(TypeAhead, ReadWithTheScriptUsedUpEndsTheHeadlessRun) {
  machine::start(test_machine::headless("q"));
  EXPECT_EQ(bios::read_key(), 0x1071);
  EXPECT_EXIT(bios::read_key(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
