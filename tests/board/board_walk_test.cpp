// Walking modules, their sections and the free texts of a small board.
#include "board/board_walk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "board/pad_reference.h"
#include "board_builder.h"
#include "board_file_boards.h"

namespace {

using test_support::ModuleShape;

std::string chars(const uint8_t* p, int n) {
  return std::string(reinterpret_cast<const char*>(p), n);
}

class BoardWalk : public testing::Test {
 protected:
  void SetUp() override {
    board::make_fresh_board_state();
    a = test_support::add_module({0, 10, 0, 10, 2, 1, 3, 1});
    b = test_support::add_module({0, 10, 0, 10, 0, 0, 0, 2});  // header only
    c = test_support::add_module({0, 10, 0, 10, 1, 2, 0, 3});  // no pads
  }
  uint16_t a = 0, b = 0, c = 0;
};

// Catches module walks that step by a wrong length, skip an empty record or
// run past module end.
TEST_F(BoardWalk, ModulesFollowEachOtherToModuleEnd) {
  const uint16_t a_length = 48 + 2 * 6 + 4 * 24;
  EXPECT_EQ(a, 48);
  EXPECT_EQ(b, 48 + a_length);
  EXPECT_EQ(c, 48 + a_length + 48);
  std::vector<uint16_t> walked;
  for (uint16_t m = board::first_module(); m != board::kNoRecord; m = board::next_module(m))
    walked.push_back(m);
  EXPECT_EQ(walked, (std::vector<uint16_t>{a, b, c}));
  EXPECT_EQ(board::board_state().module_end, c + 48 + 6 + 2 * 24);
}

// Catches section walks that start at the wrong section, misread the
// section ends or yield entries of an empty section.
TEST_F(BoardWalk, SectionsYieldTheirOwnEntries) {
  struct Row {
    const char* section;
    uint16_t module;
    uint16_t (*first)(uint16_t);
    uint16_t (*next)(uint16_t, uint16_t);
    int16_t (*y)(uint16_t);
    std::vector<int16_t> ys;  // Y of each entry, as the builder wrote it
  };
  int16_t (*outline_y)(uint16_t) = [](uint16_t e) { return board::outline_point_at(e).y(); };
  int16_t (*name_y)(uint16_t) = [](uint16_t e) { return board::name_text_at(e).y(); };
  int16_t (*pad_y)(uint16_t) = [](uint16_t e) { return board::pad_at(e).y(); };
  using board::first_name_text, board::next_name_text, board::first_outline_point,
      board::next_outline_point, board::first_pad, board::next_pad;
  const Row rows[] = {
      {"outline", a, first_outline_point, next_outline_point, outline_y, {1000, 1001}},
      {"names", a, first_name_text, next_name_text, name_y, {1100}},
      {"pads", a, first_pad, next_pad, pad_y, {1200, 1201, 1202}},
      {"outline", b, first_outline_point, next_outline_point, outline_y, {}},
      {"names", b, first_name_text, next_name_text, name_y, {}},
      {"pads", b, first_pad, next_pad, pad_y, {}},
      {"outline", c, first_outline_point, next_outline_point, outline_y, {3000}},
      {"names", c, first_name_text, next_name_text, name_y, {3100, 3101}},
      {"pads", c, first_pad, next_pad, pad_y, {}},
  };
  for (const Row& row : rows) {
    std::vector<int16_t> ys;
    for (uint16_t e = row.first(row.module); e != board::kNoRecord; e = row.next(row.module, e))
      ys.push_back(row.y(e));
    EXPECT_EQ(ys, row.ys) << row.section << " of module at " << row.module;
  }
}

// Catches pad references that are not module-buffer offsets, and fields
// read from the wrong bytes of a pad.
TEST_F(BoardWalk, PadReferenceIsTheRecordOffset) {
  const uint16_t second = board::next_pad(a, board::first_pad(a));
  EXPECT_EQ(second, a + 48 + 2 * 6 + 24 + 24);
  const board::PadRecord pad = board::pad_at(second);
  EXPECT_EQ(chars(pad.pad_name(), 4), "P1  ");
  EXPECT_EQ(chars(pad.net_name(), 8), "N1      ");
  EXPECT_EQ(pad.x(), 1701);
  EXPECT_EQ(pad.drill(), 32);
  EXPECT_EQ(board::module_containing(second), a);
  EXPECT_EQ(board::module_containing(uint16_t(c + 48)), c);
  EXPECT_EQ(board::module_containing(board::board_state().module_end), board::kNoRecord);
  EXPECT_EQ(board::module_containing(10), board::kNoRecord);  // the board header
}

// Catches a walk that loops forever on a zero length or runs past module
// end on a record whose length word is broken.
TEST_F(BoardWalk, BrokenRecordLengthEndsTheWalk) {
  for (uint16_t length : {0, 47, 0xFFF0}) {
    board::module_at(b).set_word(board::ModuleHeader::kRecordLength, length);
    std::vector<uint16_t> walked;
    for (uint16_t m = board::first_module(); m != board::kNoRecord; m = board::next_module(m))
      walked.push_back(m);
    EXPECT_EQ(walked, std::vector<uint16_t>{a}) << length;
  }
}

// Catches a pad validator that takes any offset inside a module record, a
// misaligned one, or one of another section, as a pad.
TEST_F(BoardWalk, OnlyPadRecordsArePadReferences) {
  const uint16_t first_pad = board::first_pad(a);
  const uint16_t last_pad = uint16_t(first_pad + 2 * 24);
  const struct {
    const char* what;
    uint16_t offset;
    bool pad;
  } rows[] = {
      {"first pad", first_pad, true},
      {"last pad", last_pad, true},
      {"inside a pad", uint16_t(first_pad + 1), false},
      {"past the last pad", uint16_t(last_pad + 24), false},
      {"a name text", board::first_name_text(a), false},
      {"an outline point", board::first_outline_point(c), false},
      {"a module header", b, false},
      {"no net", 0, false},
      {"the board header", 24, false},
      {"module end", board::board_state().module_end, false},
      {"past module end", 0x1234, false},
  };
  for (const auto& row : rows) EXPECT_EQ(board::is_pad_reference(row.offset), row.pad) << row.what;
}

// The first byte of every pad record the module and pad walks reach, one
// flag per module-buffer offset.
std::vector<bool> walked_pads() {
  std::vector<bool> pads(65536);
  for (uint16_t m = board::first_module(); m != board::kNoRecord; m = board::next_module(m))
    for (uint16_t p = board::first_pad(m); p != board::kNoRecord; p = board::next_pad(m, p))
      pads[p] = true;
  return pads;
}

// is_pad_reference at every offset against `pads`.
void expect_pad_answers(const std::vector<bool>& pads, const std::string& what) {
  int wrong = 0;
  uint32_t first_wrong = 0;
  for (uint32_t o = 0; o < 65536; ++o)
    if (board::is_pad_reference(uint16_t(o)) != pads[o] && wrong++ == 0) first_wrong = o;
  EXPECT_EQ(wrong, 0) << what << ": first wrong answer at offset " << first_wrong;
}

// Catches a pad index that answers otherwise than the walk at any offset
// (header, outline, name texts, inside a pad, past module end), one kept
// after the modules were placed, removed, cleared or loaded while it was in
// use, and one taken over by a later scope after section words were
// rewritten in place (module end and the reordering count unchanged).
TEST_F(BoardWalk, IndexedPadReferencesAnswerAsTheWalk) {
  board::fill_board_header();
  const std::vector<uint8_t> saved = test_support::file_image();  // a, b and c
  uint16_t placed = 0;
  const auto placed_header = [&] { return board::module_at(placed); };
  struct Step {
    const char* what;
    bool while_indexed;  // the change is made while a scope lives
    std::function<void()> change;
    size_t pads;
  };
  const Step steps[] = {
      {"as built", false, [] {}, 3},
      {"a module placed", true,
       [&] {
         placed = test_support::add_module({0, 10, 0, 10, 1, 2, 4, 4});
       },
       3 + 4},
      {"the first module removed", true,
       [&] {
         const uint16_t length = board::module_at(a).record_length();
         ASSERT_TRUE(board::remove_module(a));
         placed = uint16_t(placed - length);
       },
       4},
      {"the pad section cut short in place", false,
       [&] {
         placed_header().set_word(board::ModuleHeader::kPadEnd,
                                  uint16_t(placed_header().pad_end() - 24));
       },
       3},
      {"the name texts dropped in place", false,
       [&] {
         placed_header().set_word(board::ModuleHeader::kNameTextEnd, placed_header().outline_end());
       },
       2 + 3},
      {"the board cleared", true, [] { board::reset_board(); }, 0},
      {"a board loaded", true,
       [&] {
         board::reset_board();
         ASSERT_TRUE(board::load_board_image(saved, board::board_state()));
       },
       3},
  };
  for (const Step& step : steps) {
    std::optional<board::PadIndexScope> earlier;
    if (step.while_indexed) earlier.emplace();
    step.change();
    const std::vector<bool> pads = walked_pads();
    EXPECT_EQ(size_t(std::count(pads.begin(), pads.end(), true)), step.pads) << step.what;
    if (earlier) expect_pad_answers(pads, std::string(step.what) + ", scope made before");
    {
      const board::PadIndexScope scope;
      expect_pad_answers(pads, std::string(step.what) + ", scope made after");
    }
    earlier.reset();
    expect_pad_answers(pads, std::string(step.what) + ", no scope");
  }
}

// Catches section walks that follow broken section words into the record's
// header, past its end or past module end, or that wrap at 65,536.
TEST_F(BoardWalk, BrokenSectionWordsStayInTheRecord) {
  const uint32_t module_end = board::board_state().module_end;
  board::module_at(a).set_word(board::ModuleHeader::kOutlineStart, 10);
  board::module_at(c).set_word(board::ModuleHeader::kNameTextEnd, 48 + 6);
  board::module_at(c).set_word(board::ModuleHeader::kPadEnd, 0xFFFF);
  board::module_at(c).set_word(board::ModuleHeader::kRecordLength, 0xFFFF);
  EXPECT_EQ(board::first_outline_point(a), a + 48);
  const board::ModuleBounds bounds = board::module_bounds(c);
  EXPECT_EQ(bounds.record_end, module_end);
  uint32_t pads = 0, last = 0;
  for (uint16_t p = board::first_pad(c); p != board::kNoRecord; p = board::next_pad(c, p)) {
    EXPECT_GE(p, last);
    last = p;
    ++pads;
  }
  EXPECT_LE(last + 24, module_end);
  EXPECT_EQ(pads, 2u);  // the name texts' bytes, up to module end
}

// Catches free-text walks that ignore the character count.
TEST(FreeTextWalk, StepsByTwentyFourPlusCount) {
  board::make_fresh_board_state();
  for (uint8_t n : {5, 1, 60}) {
    const std::vector<uint8_t> t = test_support::free_text_image(n, n, 0);
    ASSERT_TRUE(board::append_free_text(t.data()));
  }
  std::vector<uint16_t> walked;
  std::vector<int16_t> ys;
  for (uint16_t t = board::first_free_text(); t != board::kNoRecord; t = board::next_free_text(t)) {
    walked.push_back(t);
    ys.push_back(board::free_text_at(t).y());
  }
  EXPECT_EQ(walked, (std::vector<uint16_t>{0, 29, 54}));
  EXPECT_EQ(ys, (std::vector<int16_t>{5, 1, 60}));
  EXPECT_EQ(board::board_state().text_end, 54 + 84);
  EXPECT_EQ(board::free_text_at(29).layer_code(), 1);
  EXPECT_EQ(board::free_text_at(29).text_type(), board::kCopperText);
}

}  // namespace
