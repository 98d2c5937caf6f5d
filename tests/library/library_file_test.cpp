// The library module file: the work buffer written as a file and read
// back, the header as written, the extent, and the Quit Library commands
// Load, New, Update and Write with their refusals.
#include "library/library_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <cstdio>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "board/board_builder.h"
#include "board/module_record.h"
#include "editing/module_commands.h"
#include "library/library_work_buffer.h"
#include "library/module_directory.h"
#include "shell/cursor_view.h"
#include "shell/shell_state.h"

namespace {

using board::le16;
using test_support::ModuleDirectory;

uint8_t* work() { return board::board_state().library_work_buffer.data(); }

void add_outline_point(uint16_t join, int16_t y, int16_t x) {
  board::BoardState& s = board::board_state();
  board::OutlinePoint{{work(), s.library_outline_end}}.set_join_flag(join);
  board::OutlinePoint{{work(), s.library_outline_end}}.set_position(y, x);
  s.library_outline_end = uint16_t(s.library_outline_end + board::kOutlinePointBytes);
}
void add_name_text(const char* text, int16_t y, int16_t x) {
  board::BoardState& s = board::board_state();
  const board::NameText t{{work(), s.library_name_text_end}};
  board::put_padded(t.text(), text, board::kNameTextChars);
  t.set_char_count(8);
  t.set_size(150, 100);
  t.set_reading_side(1);
  t.set_position(y, x);
  s.library_name_text_end = uint16_t(s.library_name_text_end + board::kNameTextBytes);
}
void add_pad(const char* name, uint8_t sides, int16_t y, int16_t x) {
  board::BoardState& s = board::board_state();
  const board::PadRecord p{{work(), s.library_pad_end}};
  board::put_padded(p.pad_name(), name, board::kPadNameChars);
  board::put_padded(p.net_name(), "", board::kNetNameChars);
  p.set_type(board::kCirclePad);
  p.set_size(60, 60);
  p.set_sides_byte(sides);
  p.set_drill(32);
  p.set_position(y, x);
  s.library_pad_end = uint16_t(s.library_pad_end + board::kPadRecordBytes);
}

// 2 outline points (and a lone start point that the tidy pass removes),
// 1 name text, 3 pads, the anchor at (1000, 1000).
void build_module() {
  add_outline_point(0, 900, 800);
  add_outline_point(1, 1100, 1200);
  add_outline_point(0, 5000, 5000);  // starts nothing: tidied away
  add_name_text("U1", 1000, 1000);
  add_pad("1", board::kBothSidesPad, 950, 1000);
  add_pad("2", board::kComponentPad, 1000, 1000);
  add_pad("3", board::kSolderPad, 1050, 1000);
  library::library_editor_state().anchor_y = 1000;
  library::library_editor_state().anchor_x = 1000;
}

struct WorkBufferCopy {
  std::vector<uint8_t> outline, names, pads;
  bool operator==(const WorkBufferCopy&) const = default;
};
WorkBufferCopy sections() {
  const board::BoardState& s = board::board_state();
  return {{work() + 48, work() + s.library_outline_end},
          {work() + 13536, work() + s.library_name_text_end},
          {work() + 1248, work() + s.library_pad_end}};
}

class LibraryFile : public ModuleDirectory {};

// Catches a file not laid out as header, outline, names, pads, wrong
// section words, the lone point kept, a wrong magic or side, and a module
// that does not come back the same through Load.
TEST_F(LibraryFile, WriteGivesTheFileLayoutAndLoadGivesTheModuleBack) {
  start("M1{ENTER}M1{ENTER}");
  build_module();
  ASSERT_TRUE(library::write_library_module());
  const std::vector<uint8_t> file = file_bytes("M1");
  ASSERT_EQ(file.size(), 156u);
  EXPECT_EQ(le16(&file[28]), 48);
  EXPECT_EQ(le16(&file[30]), 60);
  EXPECT_EQ(le16(&file[32]), 84);
  EXPECT_EQ(le16(&file[34]), 156);
  EXPECT_EQ(le16(&file[36]), 156);
  EXPECT_EQ(le16(&file[38]), 156);
  EXPECT_EQ(le16(&file[46]), 156);
  EXPECT_EQ(file[8], 0xAA);
  EXPECT_EQ(file[10], 1);
  EXPECT_EQ(int16_t(le16(&file[12])), 900);  // extent from the outline only
  EXPECT_EQ(int16_t(le16(&file[14])), 1100);
  EXPECT_EQ(int16_t(le16(&file[16])), 800);
  EXPECT_EQ(int16_t(le16(&file[18])), 1200);
  EXPECT_EQ(int16_t(le16(&file[20])), 1000);
  EXPECT_EQ(int16_t(le16(&file[24])), 1000);
  EXPECT_EQ(std::memcmp(&file[60], work() + 13536, 24), 0);  // names before pads
  EXPECT_EQ(std::memcmp(&file[84], work() + 1248, 72), 0);
  EXPECT_STREQ(files::file_names().remembered[files::kLibrarySlot], "M1");

  const WorkBufferCopy written = sections();
  library::empty_work_buffer();
  shell::shell_state().workspace = 0;  // the library editor is showing
  const bool loaded = library::load_library_module();
  shell::shell_state().workspace = 1;
  ASSERT_TRUE(loaded);
  EXPECT_TRUE(sections() == written);
  EXPECT_EQ(library::library_editor_state().anchor_y, 1000);
  // The view is fitted to the module: centred on the middle of its extent.
  EXPECT_EQ(shell::cursor_view().view_y, 1000);
  EXPECT_EQ(shell::cursor_view().view_x, 1000);
  EXPECT_TRUE(sentinel_waiting());
}

// Catches a written module that Place > Module > Load does not take whole:
// the 156 bytes are appended and, placed at their library anchor, stay as
// they are but for the module name.
TEST_F(LibraryFile, PlacingTheWrittenModuleAppendsItsBytes) {
  start("M2{ENTER}M2.LIB{ENTER}");
  build_module();
  ASSERT_TRUE(library::write_library_module());
  std::vector<uint8_t> file = file_bytes("M2");
  ASSERT_EQ(file.size(), 156u);
  shell::cursor_view().cursor_board_y = 1000;
  shell::cursor_view().cursor_board_x = 1000;
  std::rename((host() / "M2").c_str(), (host() / "M2.LIB").c_str());
  ASSERT_EQ(editing::load_module(), 48);
  EXPECT_EQ(board::board_state().module_end, 48 + 156);
  std::memcpy(&file[38], "M2      ", 8);
  const auto& modules = board::board_state().module_buffer;
  EXPECT_EQ(std::vector<uint8_t>(modules.begin() + 48, modules.begin() + 48 + 156), file);
  EXPECT_TRUE(sentinel_waiting());
}

// Catches a module refused for magic 0xAF and 0xAF written back by Update.
TEST_F(LibraryFile, MagicAFLoadsAndUpdateWritesAA) {
  start("OLD.MOD{ENTER}");
  std::vector<uint8_t> image = test_support::module_image({0, 100, 0, 100, 2, 1, 2, 3});
  image[8] = 0xAF;
  put_file("OLD.MOD", image);
  ASSERT_TRUE(library::load_library_module());
  EXPECT_EQ(board::board_state().library_pad_end, 1248 + 48);
  ASSERT_TRUE(library::update_library_module());
  const std::vector<uint8_t> file = file_bytes("OLD.MOD");
  ASSERT_EQ(file.size(), image.size());
  EXPECT_EQ(file[8], 0xAA);
  EXPECT_TRUE(sentinel_waiting());
}

struct RefusedRow {
  const char* name;
  std::vector<uint8_t> bytes;
};
void PrintTo(const RefusedRow& r, std::ostream* os) { *os << r.name; }
class RefusedLibraryFile : public LibraryFile, public testing::WithParamInterface<RefusedRow> {};

// Catches a refused file that becomes the target of a later Update (which
// would overwrite it without asking), a rejected header that leaks into
// the work buffer and the next write, and a refusal without its message,
// bell and key wait.
TEST_P(RefusedLibraryFile, ChangesNothingAndIsNotRemembered) {
  start("GOOD{ENTER}BAD{ENTER}k");
  put_file("GOOD", test_support::module_image({0, 100, 0, 100, 1, 1, 1, 1}));
  put_file("BAD", GetParam().bytes);
  ASSERT_TRUE(library::load_library_module());
  const std::vector<uint8_t> header(work(), work() + 48);
  const WorkBufferCopy before = sections();

  EXPECT_FALSE(library::load_library_module());
  EXPECT_TRUE(error_bell_rang());
  EXPECT_TRUE(sentinel_waiting());  // the key wait took the "k"
  EXPECT_EQ(std::vector<uint8_t>(work(), work() + 48), header);
  EXPECT_TRUE(sections() == before);
  EXPECT_STREQ(files::file_names().remembered[files::kLibrarySlot], "GOOD");

  ASSERT_TRUE(library::update_library_module());
  EXPECT_EQ(file_bytes("BAD"), GetParam().bytes);
}

std::vector<uint8_t> board_file() {
  std::vector<uint8_t> f(48, 0);
  f[8] = 0xAC;
  board::put_le16(&f[28], 48);
  board::put_le16(&f[30], 48);
  board::put_le16(&f[32], 48);
  return f;
}
std::vector<uint8_t> too_many_outline_points() {
  return test_support::module_image({0, 0, 0, 0, 201, 0, 0, 1});
}
std::vector<uint8_t> zero_record_length() {
  std::vector<uint8_t> f = test_support::module_image({0, 0, 0, 0, 1, 0, 0, 1});
  board::put_le16(&f[46], 0);
  return f;
}

INSTANTIATE_TEST_SUITE_P(Rows, RefusedLibraryFile,
                         testing::Values(RefusedRow{"board_file", board_file()},
                                         RefusedRow{"short_file", std::vector<uint8_t>(20, 0xAA)},
                                         RefusedRow{"outline_past_work_buffer",
                                                    too_many_outline_points()},
                                         RefusedRow{"record_length_zero", zero_record_length()}),
                         [](const auto& row) { return std::string(row.param.name); });

// Catches New forgetting the remembered name or keeping the sections:
// Update right after New writes the empty module to the name loaded last.
TEST_F(LibraryFile, UpdateAfterNewWritesTheEmptyModuleToTheLastName) {
  start("DIP{ENTER}");
  put_file("DIP", test_support::module_image({0, 100, 0, 100, 2, 1, 3, 1}));
  ASSERT_TRUE(library::load_library_module());
  library::new_library_item();
  ASSERT_TRUE(library::update_library_module());
  const std::vector<uint8_t> file = file_bytes("DIP");
  ASSERT_EQ(file.size(), 48u);
  EXPECT_EQ(le16(&file[12]), 20000);  // no point at all
  EXPECT_EQ(le16(&file[14]), 0);
  EXPECT_EQ(le16(&file[20]), 0);  // the anchor of a new module
  EXPECT_TRUE(sentinel_waiting());
}

// Catches Update without a remembered name writing nowhere instead of
// going on as Write.
TEST_F(LibraryFile, UpdateWithoutNameAsksForOne) {
  start("ASKED{ENTER}");
  build_module();
  ASSERT_TRUE(library::update_library_module());
  EXPECT_EQ(file_bytes("ASKED").size(), 156u);
  EXPECT_STREQ(files::file_names().remembered[files::kLibrarySlot], "ASKED");
}

// Catches an Update that destroys the previous module file when the disk
// fills, or leaves its temporary file behind.
TEST_F(LibraryFile, FailedUpdateKeepsThePreviousFile) {
  start("x");
  put_file("BIG", {'o', 'l', 'd'});
  files::set_current_name("BIG");
  files::remember_name(files::kLibrarySlot);
  for (int i = 0; i < 300; ++i) add_pad("1", board::kBothSidesPad, int16_t(i), int16_t(i));
  signal(SIGXFSZ, SIG_IGN);
  rlimit unlimited{};
  getrlimit(RLIMIT_FSIZE, &unlimited);
  const rlimit limit{4096, unlimited.rlim_max};
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
  const bool written = library::update_library_module();
  setrlimit(RLIMIT_FSIZE, &unlimited);
  EXPECT_FALSE(written);
  EXPECT_EQ(file_bytes("BIG"), (std::vector<uint8_t>{'o', 'l', 'd'}));
  size_t files_left = 0;
  for (const auto& e : std::filesystem::directory_iterator(host())) {
    (void)e;
    ++files_left;
  }
  EXPECT_EQ(files_left, 1u);
  EXPECT_TRUE(sentinel_waiting());
}

struct ExtentRow {
  const char* name;
  std::vector<int16_t> outline;  // y, x pairs
  std::vector<int16_t> pads;
  library::LibraryExtent extent;
};
void PrintTo(const ExtentRow& r, std::ostream* os) { *os << r.name; }
class Extent : public testing::TestWithParam<ExtentRow> {};

// Catches the unsigned computation from 20,000 and 0 (a module reaching
// below 0 or past 20,000 got a wrong box, which breaks module at point),
// and pads counted while there is an outline.
TEST_P(Extent, SignedFromTheFirstPoint) {
  board::make_fresh_board_state();
  const ExtentRow& r = GetParam();
  for (size_t i = 0; i < r.outline.size(); i += 2)
    add_outline_point(i != 0, r.outline[i], r.outline[i + 1]);
  for (size_t i = 0; i < r.pads.size(); i += 2) add_pad("1", 3, r.pads[i], r.pads[i + 1]);
  const library::LibraryExtent e = library::work_buffer_extent();
  EXPECT_EQ(e.y_min, r.extent.y_min);
  EXPECT_EQ(e.y_max, r.extent.y_max);
  EXPECT_EQ(e.x_min, r.extent.x_min);
  EXPECT_EQ(e.x_max, r.extent.x_max);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, Extent,
    testing::Values(
        ExtentRow{"outline_only_counts", {100, 200, 300, 50}, {5000, 5000}, {100, 300, 50, 200}},
        ExtentRow{"pads_without_outline", {}, {400, 100, 200, 700}, {200, 400, 100, 700}},
        ExtentRow{"below_zero", {-300, -100, 200, 100}, {}, {-300, 200, -100, 100}},
        ExtentRow{"past_20000", {21000, 25000, 20500, 22000}, {}, {20500, 21000, 22000, 25000}},
        ExtentRow{"nothing", {}, {}, {20000, 0, 20000, 0}}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
