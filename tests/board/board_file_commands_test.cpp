// The board file commands on a started editor machine, in a DESIGN
// directory of the test's own: Write to File, Load Board, Update File, the
// refusal of files that are no board files, failed reads and saves, the
// backups with Restore Backup, and Load Board from the Quit menu.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "board/board_backups.h"
#include "board/board_file.h"
#include "board_file_boards.h"
#include "case_name.h"
#include "config/configuration_area.h"
#include "display/board_redraw.h"
#include "display/screen_services.h"
#include "files/file_services.h"
#include "platform/bios.h"
#include "platform/dos.h"
#include "shell/cursor_view.h"
#include "shell/editor_fixture.h"
#include "shell/menu_engine.h"
#include "shell/menu_tables_main.h"
#include "shell/menu_tables_quit.h"
#include "shell/messages.h"
#include "shell/view_settings.h"

namespace {

namespace fs = std::filesystem;
using test_support::snapshot;
using test_support::Snapshot;

constexpr char kSentinel = 'Z';  // typed last: still waiting when no extra key was taken

std::string test_directory() { return std::string("B").append(std::to_string(getpid() % 10000000)); }
fs::path host_directory() { return fs::path(PCB_WORKSPACE) / "DESIGN" / test_directory(); }

class BoardFiles : public ::testing::Test {
 protected:
  // The editor with the keys to type, the test's DESIGN directory, and
  // fresh board, names and back-up settings.
  void start(const std::string& keys) {
    test_support::start_editor(keys + kSentinel);
    fs::remove_all(host_directory());
    fs::create_directories(host_directory());
    const std::string configured = "\\DESIGN\\" + test_directory() + "\\";
    config::ConfigurationArea(config::configuration_area())
        .set_text(config::kDesignDirectory, configured.c_str());
    files::file_names() = files::FileNames{};
    files::file_service_state() = files::FileServiceState{};
    shell::view_settings() = shell::ViewSettings{};
    board::make_fresh_board_state();
  }
  void TearDown() override {
    files::abandon();
    fs::remove_all(host_directory());
  }
};

void put_file(const std::string& name, const std::vector<uint8_t>& bytes) {
  std::ofstream(host_directory() / name, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}
std::vector<uint8_t> file_bytes(const std::string& name) {
  std::ifstream in(host_directory() / name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
std::set<std::string> files_here() {
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(host_directory()))
    names.insert(e.path().filename().string());
  return names;
}
std::string current_directory() {
  char out[64] = {};
  dos::get_current_directory(0, out);
  return out;
}
bool sentinel_waiting() {
  uint16_t key = 0;
  return bios::check_key(&key) && uint8_t(key) == uint8_t(kSentinel);
}
bool error_bell_rang() { return test_support::events().find("tone 1193 3") != std::string::npos; }

// Pixels of `count` text cells from `column` on text row `row`.
std::vector<uint8_t> cells(int row, int column, int count) {
  std::vector<uint8_t> pixels;
  screen::select_full_screen();
  const int base = screen::text_base_line(int16_t(row));
  for (int y = base - 8; y <= base; ++y)
    for (int x = 8 * column; x < 8 * (column + count); ++x)
      pixels.push_back(screen::read_pixel(int16_t(x), int16_t(y)));
  screen::select_board_area();
  return pixels;
}
// True when `text` ("$"-ended) stands at the place in `colour`: drawing it
// again changes nothing, and it is not blank.
bool shows(const char* text, int row, int column, uint8_t colour) {
  const int n = int(std::string(text).find('$'));
  const std::vector<uint8_t> before = cells(row, column, n);
  bool lit = false;
  for (uint8_t p : before) lit = lit || p == colour;
  screen::select_full_screen();
  screen::draw_string(text, int16_t(column), int16_t(row), colour, 0, 0);
  return lit && cells(row, column, n) == before;
}

std::vector<uint8_t> saved_image_of_board() {
  board::prepare_board_for_saving();
  return test_support::file_image();
}

// Catches a file that is not the board's image, a name not remembered, a
// load that does not give back the saved buffers, and a command that stays
// in the DESIGN directory.
TEST_F(BoardFiles, WriteToFileThenLoadBoard) {
  start("BOARD.PCB{ENTER}BOARD.PCB{ENTER}");
  test_support::build_board();
  const std::string start_directory = current_directory();
  ASSERT_TRUE(board::write_to_file());
  const Snapshot saved = snapshot();
  EXPECT_EQ(file_bytes("BOARD.PCB"), test_support::file_image());
  EXPECT_STREQ(files::file_names().remembered[files::kBoardSlot], "BOARD.PCB");
  EXPECT_EQ(current_directory(), start_directory);

  board::make_fresh_board_state();
  EXPECT_EQ(board::load_board(), board::BoardLoad::kLoaded);
  EXPECT_TRUE(snapshot() == saved);
  EXPECT_EQ(current_directory(), start_directory);
  EXPECT_TRUE(sentinel_waiting());
}

// Catches an empty board written with more than its header.
TEST_F(BoardFiles, EmptyBoardWritesFortyEightBytes) {
  start("EMPTY.PCB{ENTER}");
  ASSERT_TRUE(board::write_to_file());
  const std::vector<uint8_t> file = file_bytes("EMPTY.PCB");
  ASSERT_EQ(file.size(), 48u);
  EXPECT_EQ(file[8], 0xAC);
  EXPECT_EQ(board::le16(&file[30]), 48);
}

// Catches a missing file that clears the board or is not remembered, so
// that Update File would not create it.
TEST_F(BoardFiles, MissingFileAtLoadBoardKeepsTheBoardForUpdateFile) {
  start("NEW.PCB{ENTER}");
  test_support::build_board();
  const Snapshot before = snapshot();
  EXPECT_EQ(board::load_board(), board::BoardLoad::kUnchanged);
  EXPECT_TRUE(snapshot() == before);
  EXPECT_STREQ(files::file_names().remembered[files::kBoardSlot], "NEW.PCB");
  EXPECT_TRUE(error_bell_rang());
  ASSERT_TRUE(board::update_file());
  EXPECT_EQ(file_bytes("NEW.PCB"), saved_image_of_board());
  EXPECT_TRUE(sentinel_waiting());
}

// Catches Update File without a remembered name writing nowhere instead of
// asking for one.
TEST_F(BoardFiles, UpdateFileWithoutNameAsksForOne) {
  start("ASKED.PCB{ENTER}");
  test_support::build_board();
  ASSERT_TRUE(board::update_file());
  EXPECT_EQ(file_bytes("ASKED.PCB"), saved_image_of_board());
  EXPECT_STREQ(files::file_names().remembered[files::kBoardSlot], "ASKED.PCB");
}

struct BadFile {
  const char* name;
  size_t size;  // of a file made from the saved board
  int at;       // a word of the header to change, or -1
  uint16_t word;
  void (*edit)(std::vector<uint8_t>& file) = nullptr;  // a change to the records
};

// The saved build_board(): module records at 48 (2 outline points, 1 name
// text, 2 pads: sections 48, 60, 84, 132, length 132) and at 180 (length
// 102) up to module end 282, then free texts of 29 and 36 bytes at 282 and
// 311 up to text end 65.
constexpr int kFirstRecord = 48, kSecondRecord = 180, kSecondText = 282 + 29;
template <int record, uint32_t field, uint16_t value>
void module_word(std::vector<uint8_t>& file) {
  board::put_le16(&file[record + field], value);
}
template <int text, uint8_t chars>
void text_chars(std::vector<uint8_t>& file) {
  file[text + board::FreeText::kCharCount] = chars;
}
using board::ModuleHeader;
void PrintTo(const BadFile& c, std::ostream* os) { *os << c.name; }
class NotABoardFile : public BoardFiles, public ::testing::WithParamInterface<BadFile> {};

// Catches a refused file that leaves part of a board behind or the old
// board in memory, a refusal without its message, bell and key wait, a
// header trusted past the buffers or the file, and module records or free
// texts taken in that break the rules the record walks rely on.
TEST_P(NotABoardFile, LeavesTheBoardEmptyWithItsMessage) {
  start("x");
  test_support::build_board();
  std::vector<uint8_t> file = saved_image_of_board();
  const BadFile& c = GetParam();
  if (c.at == 8) file[8] = uint8_t(c.word);
  if (c.at > 8) board::put_le16(&file[c.at], c.word);
  if (c.edit != nullptr) c.edit(file);
  file.resize(c.size == 0 ? file.size() : c.size);
  put_file("BAD.PCB", file);

  EXPECT_EQ(board::load_board_named("BAD.PCB"), board::BoardLoad::kLoaded);
  const board::BoardState& s = board::board_state();
  EXPECT_EQ(s.module_end, 48);
  EXPECT_EQ(s.text_end + s.edge_count + s.track_count + s.zone_count, 0);
  EXPECT_STREQ(files::file_names().remembered[files::kBoardSlot], "BAD.PCB");
  EXPECT_TRUE(shows("Not a Board File ... $", -1, 38, 4));
  EXPECT_TRUE(error_bell_rang());
  EXPECT_TRUE(sentinel_waiting());
}
INSTANTIATE_TEST_SUITE_P(
    Files, NotABoardFile,
    ::testing::Values(
        BadFile{"wrong_magic", 0, 8, 0x00}, BadFile{"shorter_than_a_header", 20, -1, 0},
        BadFile{"track_count_past_capacity", 0, 36, 10001},
        BadFile{"edges_past_the_file", 0, 34, 100}, BadFile{"cut_inside_the_texts", 300, -1, 0},
        // The record rules, one broken per row.
        BadFile{"outline_starts_inside_the_header", 0, -1, 0,
                module_word<kFirstRecord, ModuleHeader::kOutlineStart, 42>},
        BadFile{"outline_not_whole_points", 0, -1, 0,
                module_word<kFirstRecord, ModuleHeader::kOutlineStart, 50>},
        BadFile{"name_texts_not_whole", 0, -1, 0,
                module_word<kFirstRecord, ModuleHeader::kOutlineEnd, 54>},
        BadFile{"pads_not_whole", 0, -1, 0, module_word<kFirstRecord, ModuleHeader::kPadEnd, 130>},
        BadFile{"sections_out_of_order", 0, -1, 0,
                module_word<kFirstRecord, ModuleHeader::kOutlineEnd, 90>},
        BadFile{"pads_end_past_the_record", 0, -1, 0,
                module_word<kFirstRecord, ModuleHeader::kPadEnd, 156>},
        BadFile{"record_length_zero", 0, -1, 0,
                module_word<kFirstRecord, ModuleHeader::kRecordLength, 0>},
        BadFile{"record_runs_past_module_end", 0, -1, 0,
                module_word<kSecondRecord, ModuleHeader::kRecordLength, 126>},
        BadFile{"record_lengths_miss_module_end", 0, -1, 0,
                module_word<kFirstRecord, ModuleHeader::kRecordLength, 204>},
        BadFile{"text_runs_past_text_end", 0, -1, 0, text_chars<kSecondText, 13>},
        BadFile{"text_lengths_miss_text_end", 0, 32, 282 + 64}),
    test_support::NameMember());

// Catches a read that comes up short (the file shrank after it was opened)
// and leaves part of the file's board in memory.
TEST_F(BoardFiles, ShortReadLeavesTheBoardReset) {
  start("x");
  test_support::build_board();
  put_file("BOARD.PCB", saved_image_of_board());
  {
    const files::DirectoryScope design(files::kDesignDirectory);
    ASSERT_TRUE(files::open_named("BOARD.PCB"));
    fs::resize_file(host_directory() / "BOARD.PCB", 100);
    EXPECT_EQ(board::read_open_board_file(), board::BoardRead::kReadFailed);
  }
  EXPECT_TRUE(error_bell_rang());  // "Reading Error", waiting for a key
  EXPECT_EQ(board::board_state().module_end, 48);
  EXPECT_EQ(board::board_state().track_count, 0);
  EXPECT_TRUE(sentinel_waiting());
}

// Catches a Restore Backup that takes in a backup breaking the record
// rules, which every other load refuses.
TEST_F(BoardFiles, RestoreBackupRefusesBrokenRecords) {
  start("x");
  test_support::build_board();
  std::vector<uint8_t> file = saved_image_of_board();
  module_word<kFirstRecord, ModuleHeader::kOutlineStart, 42>(file);
  board::set_backup_count(1);
  board::set_auto_backup(true);  // no backup yet: Restore Backup reads boardbak.000
  put_file("boardbak.000", file);
  EXPECT_EQ(board::restore_backup(), board::BoardLoad::kLoaded);
  const board::BoardState& s = board::board_state();
  EXPECT_EQ(s.module_end, 48);
  EXPECT_EQ(s.text_end + s.edge_count + s.track_count + s.zone_count, 0);
  EXPECT_TRUE(shows("Not a Board File ... $", -1, 38, 4));
  EXPECT_TRUE(error_bell_rang());
  EXPECT_TRUE(sentinel_waiting());
}

// Catches a reader that refuses or changes what the record rules leave
// alone: reference words that name no pad record (stale ones of an older
// program, one past module end, one inside an outline section) and spare
// bytes after a record's pad section.
TEST_F(BoardFiles, StaleReferencesAndSpareRecordBytesLoadUnchanged) {
  start("");
  test_support::build_board();
  std::vector<uint8_t> spare = test_support::module_image({0, 40, 0, 40, 1, 0, 1, 3});
  spare.resize(spare.size() + 10, 0x5A);
  board::put_le16(&spare[ModuleHeader::kRecordLength], uint16_t(spare.size()));
  ASSERT_TRUE(board::append_module_image(spare.data(), uint16_t(spare.size())));
  const board::PointValue track[] = {
      {board::track_flags(0, board::kTrackPoint, 0), 10, 50, 50, 0x1234},
      {board::track_flags(1, board::kTrackPoint, 0), 10, 50, 900, 0x1234},
      {board::track_flags(0, board::kTrackPoint, 0), 10, 80, 50, kFirstRecord + 50},
      {board::track_flags(1, board::kTrackPoint, 0), 10, 80, 900, kFirstRecord + 50}};
  for (const board::PointValue& p : track) ASSERT_TRUE(board::append_point(board::kTrackBuffer, p));
  put_file("OLD.PCB", saved_image_of_board());
  const Snapshot saved = snapshot();
  board::make_fresh_board_state();
  EXPECT_EQ(board::load_board_named("OLD.PCB"), board::BoardLoad::kLoaded);
  EXPECT_TRUE(snapshot() == saved);
  EXPECT_EQ(board::board_state().track_count, saved.track_count);
  EXPECT_TRUE(sentinel_waiting());  // no message waited for a key
}

// Catches a save that destroys the previous file when the disk fills, or
// leaves its temporary file behind.
TEST_F(BoardFiles, FailedSaveKeepsThePreviousFile) {
  start("x");
  put_file("BOARD.PCB", {'o', 'l', 'd'});
  files::set_current_name("BOARD.PCB");
  files::remember_name(files::kBoardSlot);
  for (int i = 0; i < 1000; ++i) {
    ASSERT_TRUE(board::append_point(
        board::kTrackBuffer, {board::track_flags(i % 2, 0, 0), 10, int16_t(i), int16_t(i), 0}));
  }
  signal(SIGXFSZ, SIG_IGN);
  rlimit unlimited{};
  getrlimit(RLIMIT_FSIZE, &unlimited);
  const rlimit limit{4096, unlimited.rlim_max};
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
  const bool saved = board::update_file();
  setrlimit(RLIMIT_FSIZE, &unlimited);
  EXPECT_FALSE(saved);
  EXPECT_EQ(files::last_file_result(), files::kWritingError);
  EXPECT_EQ(file_bytes("BOARD.PCB"), (std::vector<uint8_t>{'o', 'l', 'd'}));
  EXPECT_EQ(files_here(), std::set<std::string>{"BOARD.PCB"});
  EXPECT_EQ(board::board_state().track_count, 1000);
  EXPECT_TRUE(sentinel_waiting());
}

// Catches a board file without write permission that does not load (the
// reader asked for write access), and Update File replacing it instead of
// refusing with "Access Denied".
TEST_F(BoardFiles, ReadOnlyBoardLoadsAndUpdateFileIsRefused) {
  start("k");
  test_support::build_board();
  const std::vector<uint8_t> image = saved_image_of_board();
  const Snapshot saved = snapshot();
  put_file("LOCKED.PCB", image);
  fs::permissions(host_directory() / "LOCKED.PCB", fs::perms::owner_read);
  board::make_fresh_board_state();
  EXPECT_EQ(board::load_board_named("LOCKED.PCB"), board::BoardLoad::kLoaded);
  EXPECT_TRUE(snapshot() == saved);
  EXPECT_EQ(files::last_file_result(), 0);

  EXPECT_FALSE(board::update_file());
  EXPECT_EQ(files::last_file_result(), dos::kAccessDenied);
  EXPECT_TRUE(error_bell_rang());
  EXPECT_EQ(file_bytes("LOCKED.PCB"), image);
  EXPECT_EQ(files_here(), std::set<std::string>{"LOCKED.PCB"});
  EXPECT_TRUE(sentinel_waiting());
}

// ---- backups ------------------------------------------------------------------------------

struct BackupCase {
  const char* name;
  bool on;
  uint8_t files;
  int backups;
  std::vector<const char*> written;  // the name of each backup, in order
  const char* restored;              // the backup Restore Backup reads
};
void PrintTo(const BackupCase& c, std::ostream* os) { *os << c.name; }
class Backups : public BoardFiles, public ::testing::WithParamInterface<BackupCase> {};

// The board header's first reserved byte tells the boards apart: it is
// carried into every file.
void mark_board(uint8_t mark) { board::board_state().module_buffer[0] = mark; }
uint8_t board_mark() { return board::board_state().module_buffer[0]; }

// Catches a rotation that wraps at the wrong count, a counter not reset by
// the "Auto Back Up?" answer, backups written while off, and a Restore
// Backup that reads any file but the one written last (or, before any
// backup, the highest name of the rotation).
TEST_P(Backups, RotateAndRestoreTheLast) {
  start("");
  const BackupCase& c = GetParam();
  for (int i = 0; i < board::kBackupNames; ++i) {
    put_file(std::string("boardbak.00") + char('0' + i), {});  // not a board file
  }
  board::set_backup_count(c.files);
  shell::view_settings().back_up_index = 5;
  board::set_auto_backup(c.on);
  EXPECT_EQ(shell::view_settings().back_up_index, 0);
  for (int k = 0; k < c.backups; ++k) {
    mark_board(uint8_t('a' + k));
    EXPECT_EQ(board::automatic_backup(), c.on);
    if (!c.written.empty()) {
      const std::vector<uint8_t> file = file_bytes(c.written[k]);
      ASSERT_EQ(file.size(), 48u) << k;
      EXPECT_EQ(file[0], 'a' + k) << c.written[k];
    }
  }
  if (c.restored == nullptr) {
    for (int i = 0; i < board::kBackupNames; ++i)
      EXPECT_TRUE(file_bytes(std::string("boardbak.00") + char('0' + i)).empty());
    return;
  }
  // The restored file's mark tells it from the others.
  const std::vector<uint8_t> last = c.backups > 0 ? file_bytes(c.restored) : [] {
    board::make_fresh_board_state();
    mark_board('r');
    return saved_image_of_board();
  }();
  put_file(c.restored, last);
  test_support::build_board();
  EXPECT_EQ(board::restore_backup(), board::BoardLoad::kLoaded);
  EXPECT_EQ(board_mark(), last[0]);
  EXPECT_EQ(board::board_state().module_end, 48);
  EXPECT_STREQ(files::file_names().remembered[files::kBoardSlot], c.restored);
}
INSTANTIATE_TEST_SUITE_P(
    Rotations, Backups,
    ::testing::Values(BackupCase{"four_files_five_backups",
                                 true,
                                 4,
                                 5,
                                 {"boardbak.000", "boardbak.001", "boardbak.002", "boardbak.003",
                                  "boardbak.000"},
                                 "boardbak.000"},
                      BackupCase{"two_files_three_backups",
                                 true,
                                 2,
                                 3,
                                 {"boardbak.000", "boardbak.001", "boardbak.000"},
                                 "boardbak.000"},
                      BackupCase{"eight_files_none_yet", true, 8, 0, {}, "boardbak.007"},
                      BackupCase{"one_file_none_yet", true, 1, 0, {}, "boardbak.000"},
                      BackupCase{"off", false, 4, 3, {}, nullptr}),
    test_support::NameMember());

// ---- from the Quit menu ----------------------------------------------------------------------

// Board-area pixels right of the list menus.
std::vector<uint8_t> right_of_menus() {
  std::vector<uint8_t> pixels;
  screen::select_full_screen();
  for (int y = 12; y < 320; ++y)
    for (int x = 320; x < 640; ++x) pixels.push_back(screen::read_pixel(int16_t(x), int16_t(y)));
  screen::select_board_area();
  return pixels;
}

// Catches Load Board from the menu that leaves the old board on the screen
// (or in memory) after a file that is no board file.
TEST_F(BoardFiles, LoadBoardFromQuitMenuShowsTheEmptiedBoard) {
  start("qilBAD.PCB{ENTER}x");
  put_file("BAD.PCB", std::vector<uint8_t>(64, 0));
  // A diagonal edge across the board: visible at any view.
  test_support::add_points(board::kEdgeBuffer, {{0, 0, 0, 0, 0}, {1, 0, 30000, 30000, 0}});
  display::redraw();
  shell::menu_engine() = shell::MenuEngine{};
  shell::open_menu(shell::top_menu_line);
  shell::open_submenu(shell::main_menu);
  uint16_t key = 0;
  for (int turns = 0; turns < 20 && bios::check_key(&key) && uint8_t(key) != kSentinel; ++turns)
    shell::list_menu_step();
  EXPECT_EQ(board::board_state().edge_count, 0);
  const std::vector<uint8_t> shown = right_of_menus();
  // The same as the empty board drawn afresh at the fitted view, which the
  // edge would have crossed.
  const auto drawn_afresh = [] {
    shell::hide_cursor();
    display::redraw();
    shell::show_cursor();
    return right_of_menus();
  };
  EXPECT_EQ(drawn_afresh(), shown);
  test_support::add_points(board::kEdgeBuffer, {{0, 0, 0, 0, 0}, {1, 0, 30000, 30000, 0}});
  EXPECT_NE(drawn_afresh(), shown);
  EXPECT_TRUE(sentinel_waiting());
}

}  // namespace
