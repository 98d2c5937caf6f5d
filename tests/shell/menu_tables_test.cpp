// Menu tables: every descriptor of every family is checked against the table
// rules the engine relies on, and a few texts and keys that other code reads
// at fixed places are checked exactly.
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "shell/editor_fixture.h"
#include "shell/menu_engine.h"
#include "shell/menu_families.h"

namespace {

using shell::HotKey;
using shell::MenuDescriptor;
using shell::MenuTableEntry;

struct MenuCase {
  std::string name;  // family_menu
  MenuTableEntry entry;
};

std::vector<MenuCase> all_menus() {
  std::vector<MenuCase> cases;
  for (const test_support::MenuFamily& f : test_support::kMenuFamilies) {
    for (const MenuTableEntry& e : f.tables())
      cases.push_back({std::string(f.name) + "_" + e.name, e});
  }
  return cases;
}

// Text of a record up to its "$", or "<no $>" when there is none in 81 bytes.
std::string item_text(const shell::MessageRecord& r) {
  const void* end = std::memchr(r.text, '$', 81);
  if (end == nullptr) return "<no $>";
  return std::string(r.text, static_cast<const char*>(end));
}

// The hot-key pairs before the end mark; stops after 256 pairs without one.
std::vector<HotKey> hot_keys(const MenuDescriptor& m, bool* ended) {
  std::vector<HotKey> keys;
  *ended = false;
  for (int i = 0; i < 256; ++i) {
    if (m.hot_keys[i].character == shell::kHotKeyEnd) {
      *ended = true;
      break;
    }
    keys.push_back(m.hot_keys[i]);
  }
  return keys;
}

int item_of_key(const MenuDescriptor& m, uint8_t ch) {
  for (int i = 0; m.hot_keys[i].character != shell::kHotKeyEnd; ++i) {
    if (m.hot_keys[i].character == ch) return m.hot_keys[i].item;
  }
  return -1;
}

void PrintTo(const MenuCase& c, std::ostream* os) { *os << c.name; }

// The checks read the tables as the program is loaded with them. Editor runs
// of earlier tests in this process edit them in place (highlights, number
// fields, item counts), so each check starts from the tables as loaded.
class LoadedTables {
 protected:
  LoadedTables() { test_support::restore_menu_tables(); }
};

class MenuTable : public testing::TestWithParam<MenuCase>, LoadedTables {};

// Catches records off the row/column/colour convention, texts without "$" or
// longer than 80 characters, and list items wider than item 1 (the box is
// drawn as wide as item 1, so a wider item spills out of the frame).
TEST_P(MenuTable, RecordsFollowTheConvention) {
  const MenuDescriptor& m = *GetParam().entry.menu;
  ASSERT_LE(m.type, shell::kModalBarMenu);
  ASSERT_GE(m.item_count, 1);
  ASSERT_EQ(m.current_item, 1);
  ASSERT_NE(m.items, nullptr);
  for (int k = 0; k <= m.item_count; ++k) {
    ASSERT_NE(m.items[k], nullptr) << "record " << k;
    const shell::MessageRecord& r = *m.items[k];
    EXPECT_EQ(r.row, k) << "record " << k;
    EXPECT_EQ(r.column, k == 0 ? 0 : 1) << "record " << k;
    EXPECT_EQ(r.colour, 7) << "record " << k;
    EXPECT_EQ(r.highlight, 0) << "record " << k;
    const std::string text = item_text(r);
    EXPECT_NE(text, "<no $>") << "record " << k;
    EXPECT_EQ(text.find('\0'), std::string::npos) << "record " << k;
    if (k > 0) {
      EXPECT_FALSE(text.empty()) << "record " << k;
    }
    if (k > 1 && m.type == shell::kListMenu) {
      EXPECT_LE(text.size(), item_text(*m.items[1]).size())
          << "item " << k << " \"" << text << "\"";
    }
  }
}

// Catches hot-key tables without the end mark, keys naming items beyond the
// handler table, a letter listed in one case only, a key listed for two
// items, null handlers for items or keys, and handler slots no key reaches.
TEST_P(MenuTable, KeysAndHandlersAgree) {
  const MenuTableEntry& e = GetParam().entry;
  const MenuDescriptor& m = *e.menu;
  ASSERT_GT(e.handler_count, static_cast<size_t>(m.item_count));
  bool ended = false;
  const std::vector<HotKey> keys = hot_keys(m, &ended);
  ASSERT_TRUE(ended) << "no end mark";
  std::vector<bool> keyed(e.handler_count, false);
  for (const HotKey& k : keys) {
    ASSERT_LT(k.item, e.handler_count) << "key " << int(k.character);
    keyed[k.item] = true;
    EXPECT_NE(m.handlers[k.item], nullptr) << "key " << int(k.character);
    EXPECT_EQ(item_of_key(m, k.character), k.item) << "key " << int(k.character) << " listed twice";
    if (std::isalpha(k.character)) {
      EXPECT_EQ(item_of_key(m, k.character ^ 0x20), k.item) << "other case of " << k.character;
    }
  }
  for (size_t i = 1; i < e.handler_count; ++i) {
    EXPECT_NE(m.handlers[i], nullptr) << "item " << i;
    if (i > m.item_count) {
      EXPECT_TRUE(keyed[i]) << "hidden item " << i << " has no key";
    }
  }
  if (m.type == shell::kModalBarMenu) {
    const int esc = item_of_key(m, shell::kEscKey);
    ASSERT_GE(esc, 0) << "modal bar without Esc";
    EXPECT_EQ(m.handlers[esc], &shell::leave_menu);
  }
}

INSTANTIATE_TEST_SUITE_P(AllMenus, MenuTable, testing::ValuesIn(all_menus()),
                         [](const testing::TestParamInfo<MenuCase>& p) {
                           std::string name;
                           for (char c : p.param.name)
                             name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return name;
                         });

// Catches a main menu out of order or missing a command, and a top line whose
// letters run other handlers than the main menu's.
TEST(MainMenu, SixteenCommandsAlsoOnTheTopLine) {
  const char* expected[] = {"Again", "Block", "Conditions", "Delete", "Edit", "Find",
                            "Jump",  "Layer", "Macro",      "Place",  "Quit", "Routing",
                            "Set",   "Tag",   "Units",      "Zoom"};
  const MenuDescriptor& menu = shell::main_menu;
  const MenuDescriptor& top = shell::top_menu_line;
  ASSERT_EQ(menu.item_count, 16);
  EXPECT_EQ(item_text(*menu.items[0]), "Tarvo/PCB");
  for (int k = 1; k <= 16; ++k) {
    std::string text = item_text(*menu.items[k]);
    text.erase(text.find_last_not_of(' ') + 1);
    EXPECT_EQ(text, expected[k - 1]);
    for (char letter : {expected[k - 1][0], static_cast<char>(expected[k - 1][0] ^ 0x20)}) {
      const int in_menu = item_of_key(menu, letter);
      const int on_top = item_of_key(top, letter);
      ASSERT_EQ(in_menu, k) << letter;
      ASSERT_GT(on_top, top.item_count) << letter << " must be hidden on the top line";
      EXPECT_EQ(top.handlers[on_top], menu.handlers[in_menu]) << letter;
    }
  }
  EXPECT_EQ(top.type, shell::kBarMenu);
  ASSERT_EQ(top.item_count, 1);
  EXPECT_EQ(item_text(*top.items[1]), "Tarvo/PCB");
  EXPECT_EQ(item_of_key(top, shell::kEnterKey), 0);
  EXPECT_NE(top.handlers[0], nullptr);
}

struct FieldCase {
  const char* name;
  const MenuDescriptor* menu;
  int record;
  size_t at;
  const char* expected;
};

void PrintTo(const FieldCase& c, std::ostream* os) { *os << c.name; }

class FixedField : public testing::TestWithParam<FieldCase>, LoadedTables {};

// Catches texts whose fields sit elsewhere than where the settings and view
// code write into them, and visible words where the Routing bar needs blanks.
TEST_P(FixedField, SitsAtItsCharacter) {
  const FieldCase& c = GetParam();
  const std::string text = item_text(*c.menu->items[c.record]);
  ASSERT_GE(text.size(), c.at + std::strlen(c.expected)) << text;
  EXPECT_EQ(text.substr(c.at, std::strlen(c.expected)), c.expected) << text;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, FixedField,
    testing::Values(FieldCase{"zoom_scale", &shell::zoom_menu, 0, 20, "000)"},
                    FieldCase{"layers", &shell::number_of_layers_menu, 0, 18, "000)"},
                    FieldCase{"first", &shell::first_active_layer_menu, 0, 20, "000)"},
                    FieldCase{"second", &shell::second_active_layer_menu, 0, 21, "000)"},
                    FieldCase{"autopan", &shell::set_menu, 1, 14, "NO "},
                    FieldCase{"back_up", &shell::set_menu, 2, 14, "NO "},
                    FieldCase{"bell", &shell::set_menu, 4, 14, "NO "},
                    FieldCase{"x_on_grid", &shell::set_menu, 12, 14, "NO "},
                    FieldCase{"through", &shell::select_via_type_menu, 1, 14, "NO "},
                    FieldCase{"blind", &shell::select_via_type_menu, 3, 0, "bLind         NO "},
                    FieldCase{"grid_line", &shell::conditions_menu, 7, 7, "000.00 mm / 00.000 \""},
                    FieldCase{"pairs", &routing::routing_bar_menu, 7, 0, "laYer "},
                    FieldCase{"blank_find", &routing::routing_bar_menu, 11, 0, " "},
                    FieldCase{"blank_zoom", &routing::routing_bar_menu, 15, 0, " "},
                    FieldCase{"busy", &shell::busy_indicator_menu, 1, 0, "Working"}),
    [](const testing::TestParamInfo<FieldCase>& p) { return p.param.name; });

struct KeyCase {
  const char* name;
  const MenuDescriptor* menu;
  uint8_t character;
  int item;  // -1: not a key of the menu
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class SpecialKey : public testing::TestWithParam<KeyCase> {};

// Catches hidden items, second keys, digit keys and keys a menu must not have.
TEST_P(SpecialKey, LeadsToItsItem) {
  const KeyCase& c = GetParam();
  EXPECT_EQ(item_of_key(*c.menu, c.character), c.item);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, SpecialKey,
    testing::Values(KeyCase{"jump_x", &shell::jump_menu, 'x', 9},
                    KeyCase{"jump_Y", &shell::jump_menu, 'Y', 10},
                    KeyCase{"conditions_8", &shell::conditions_menu, '8', 8},
                    KeyCase{"routing_r_inquires", &routing::routing_bar_menu, 'r', 3},
                    KeyCase{"routing_zoom", &routing::routing_bar_menu, 'Z', 15},
                    KeyCase{"scale_5", &shell::select_scale_menu, '5', 3},
                    KeyCase{"scale_no_10", &shell::select_scale_menu, '0', -1},
                    KeyCase{"layer_16", &shell::layer_menu, 'g', 16},
                    KeyCase{"color_15", &shell::color_menu, 'F', 16},
                    KeyCase{"frame_layer_is_j", &shell::frame_bar_menu, 'J', 2},
                    KeyCase{"abandon_no_first", &shell::abandon_program_menu, 'N', 1},
                    KeyCase{"strategy_90", &autorouter::select_strategy_menu, '9', 5},
                    KeyCase{"plot_scale_16", &plot::plot_scale_menu, '6', 5},
                    KeyCase{"silk_plus", &plot::silk_component_side_menu, '+', 4},
                    KeyCase{"busy_0", &shell::busy_indicator_menu, '0', 1},
                    KeyCase{"window_esc_cancels", &editing::block_window_bar_menu, shell::kEscKey,
                            -1}),
    [](const testing::TestParamInfo<KeyCase>& p) { return p.param.name; });

}  // namespace
