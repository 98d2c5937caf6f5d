// The file-service layer on a started editor machine: names typed on the top
// line, the directory discipline, creates with their questions and space
// checks, transfers, the replacement of existing files, and the messages.
#include "files/file_services.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "case_name.h"
#include "config/configuration_area.h"
#include "display/screen_services.h"
#include "files/directory_switch.h"
#include "platform/bios.h"
#include "platform/dos.h"
#include "platform/host_faults.h"
#include "shell/editor_fixture.h"
#include "shell/messages.h"

namespace {

namespace fs = std::filesystem;

constexpr char kSentinel = 'Z';  // typed last: still waiting when no extra key was taken
constexpr uint32_t kHugeSize = 0xFFFFFFFFu;

// A directory of this test's own under the workspace's DESIGN folder, named
// in the configuration with a trailing "\".
std::string test_directory() { return std::string("F").append(std::to_string(getpid() % 10000000)); }
fs::path host_directory() { return fs::path(PCB_WORKSPACE) / "DESIGN" / test_directory(); }

void start(const std::string& keys) {
  test_support::start_editor(keys);
  fs::remove_all(host_directory());
  fs::create_directories(host_directory());
  const std::string configured = "\\DESIGN\\" + test_directory() + "\\";
  config::ConfigurationArea(config::configuration_area())
      .set_text(config::kDesignDirectory, configured.c_str());
  files::file_names() = files::FileNames{};
  files::file_service_state() = files::FileServiceState{};
  shell::message_state().input_column = 10;
  ASSERT_EQ(files::change_to_directory(files::kDesignDirectory), 0);
}

struct Cleanup : ::testing::Test {
  void TearDown() override {
    files::abandon();
    fs::remove_all(host_directory());
  }
};

void put_file(const std::string& name, const std::string& bytes) {
  std::ofstream(host_directory() / name, std::ios::binary) << bytes;
}
std::string file_bytes(const std::string& name) {
  std::ifstream in(host_directory() / name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
std::set<std::string> files_here() {
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(host_directory())) {
    names.insert(e.path().filename().string());
  }
  return names;
}
std::string pattern(size_t n) {
  std::string s(n, 0);
  for (size_t i = 0; i < n; ++i) s[i] = char('a' + (i * 7 + i / 251) % 26);
  return s;
}

bool next_key_is(char ch) {
  uint16_t key = 0;
  return bios::check_key(&key) && uint8_t(key) == uint8_t(ch);
}
// The next unread key is the sentinel: no wait took more keys than its own.
bool sentinel_waiting() { return next_key_is(kSentinel); }
bool error_bell_rang() { return test_support::events().find("tone 1193 3") != std::string::npos; }

// Pixels of the text cells [column, column + count) of the top line.
std::vector<uint8_t> top_cells(int column, int count) {
  std::vector<uint8_t> pixels;
  screen::select_full_screen();
  for (int y = 0; y < 10; ++y) {
    for (int x = 8 * column; x < 8 * (column + count) && x < 640; ++x) {
      pixels.push_back(screen::read_pixel(int16_t(x), int16_t(y)));
    }
  }
  return pixels;
}
// True when the top line shows `text` ("$"-ended) at `column` in `colour`:
// drawing it again changes nothing, and it is not blank.
bool top_line_shows(const char* text, int column, uint8_t colour) {
  int n = 0;
  while (text[n] != '$') ++n;
  const std::vector<uint8_t> before = top_cells(column, n);
  bool lit = false;
  for (uint8_t p : before) lit = lit || p == colour;
  screen::draw_string(text, int16_t(column), 0, colour, 0, 0);
  return lit && top_cells(column, n) == before;
}
bool top_line_blank_from(int column, int count) {
  for (uint8_t p : top_cells(column, count)) {
    if (p != 0) return false;
  }
  return true;
}

// ---- names and directories ---------------------------------------------------------

struct NameCase {
  const char* keys;
  const char* name;
  bool accepted;
};
void PrintTo(const NameCase& c, std::ostream* os) { *os << c.keys; }
class ReadName : public Cleanup, public ::testing::WithParamInterface<NameCase> {};

// Catches a field that does not end at 31 characters, reacts to Escape or
// other control keys, lets Backspace run past the start, or takes an empty
// field for a name.
TEST_P(ReadName, TypedNameRules) {
  const NameCase& c = GetParam();
  start(std::string(c.keys) + kSentinel);
  EXPECT_EQ(files::read_name(), c.accepted);
  EXPECT_STREQ(files::file_names().current, c.name);
  EXPECT_TRUE(sentinel_waiting());
}
INSTANTIATE_TEST_SUITE_P(
    Keys, ReadName,
    ::testing::Values(NameCase{"board.pcb{ENTER}", "board.pcb", true},
                      NameCase{"{ESC}ab{ESC}{TAB}c{ENTER}", "abc", true},
                      NameCase{"{@key 0E08}ab{@key 0E08}{@key 0E08}{@key 0E08}c{ENTER}", "c", true},
                      NameCase{"1234567890123456789012345678901", "1234567890123456789012345678901",
                               true},
                      NameCase{"{ENTER}", "", false},
                      NameCase{"ab{@key 0E08}{@key 0E08}{ENTER}", "", false}),
    test_support::PrintedName());

struct DirectoryCase {
  files::DirectoryKind kind;
  config::Field field;
};
void PrintTo(const DirectoryCase& c, std::ostream* os) { *os << "kind " << int(c.kind); }
class ChangeToDirectory : public Cleanup, public ::testing::WithParamInterface<DirectoryCase> {};

// Catches a kind read from another kind's field, a trailing "\" kept in the
// path, and a change back that misses the start directory.
TEST_P(ChangeToDirectory, UsesItsOwnFieldWithoutTrailingBackslash) {
  start("");
  fs::create_directories(host_directory() / "SUB");
  config::ConfigurationArea area(config::configuration_area());
  for (config::Field f :
       {config::kDriverDirectory, config::kModuleDirectory, config::kDesignDirectory,
        config::kStrategyDirectory, config::kNetDirectory}) {
    area.set_text(f, "\\NOWHERE");
  }
  const std::string path = "\\DESIGN\\" + test_directory() + "\\SUB\\";
  area.set_text(GetParam().field, path.c_str());
  ASSERT_EQ(dos::change_directory("\\DESIGN"), 0);

  EXPECT_EQ(files::change_to_directory(GetParam().kind), 0);
  char current[64] = {};
  dos::get_current_directory(0, current);
  EXPECT_EQ(std::string(current), "DESIGN\\" + test_directory() + "\\SUB");
  EXPECT_EQ(files::change_back(), 0);
  dos::get_current_directory(0, current);
  EXPECT_STREQ(current, "DESIGN");
}
INSTANTIATE_TEST_SUITE_P(
    Kinds, ChangeToDirectory,
    ::testing::Values(DirectoryCase{files::kDriverDirectory, config::kDriverDirectory},
                      DirectoryCase{files::kModuleDirectory, config::kModuleDirectory},
                      DirectoryCase{files::kDesignDirectory, config::kDesignDirectory},
                      DirectoryCase{files::kStrategyDirectory, config::kStrategyDirectory},
                      DirectoryCase{files::kNetDirectory, config::kNetDirectory}),
    test_support::PrintedName());

// ---- messages ------------------------------------------------------------------------

struct TextCase {
  uint16_t code;
  const char* text;
};
void PrintTo(const TextCase& c, std::ostream* os) { *os << "code " << c.code; }
class MessageText : public ::testing::TestWithParam<TextCase> {};

// Catches a wrong or unpadded text, a shifted table, and a code past the
// table reading outside it.
TEST_P(MessageText, PaddedToCoverThePreviousOne) {
  const char* text = files::file_message_text(GetParam().code);
  EXPECT_EQ(std::string(text, std::strchr(text, '$') + 1), GetParam().text);
}
INSTANTIATE_TEST_SUITE_P(Codes, MessageText,
                         ::testing::Values(TextCase{1, " Invalid Function Number            $"},
                                           TextCase{2, " File Not Found - New File          $"},
                                           TextCase{7, " Memory Control Block Destroyed     $"},
                                           TextCase{13, " Invalid Data                       $"},
                                           TextCase{14, "                                    $"},
                                           TextCase{15, " Invalid Drive                      $"},
                                           TextCase{18, " No More Files                      $"},
                                           TextCase{19, "                                    $"},
                                           TextCase{20, " Not Enough Disk Space              $"},
                                           TextCase{21, " Reading Error                      $"},
                                           TextCase{22, " Writing Error                      $"},
                                           TextCase{23, " Invalid Drive                      $"},
                                           TextCase{24, "                                    $"},
                                           TextCase{0xFFFF,
                                                    "                                    $"}),
                         test_support::PrintedName());

struct ShowCase {
  const char* name;
  bool startup_quiet;
  uint16_t code;
  bool shown, waits;
};
void PrintTo(const ShowCase& c, std::ostream* os) {
  *os << "code " << c.code << (c.startup_quiet ? " at start-up" : "");
}
class OpenFailure : public Cleanup, public ::testing::WithParamInterface<ShowCase> {};

// Catches a missing file that rings and waits, a message shown during
// start-up loads, and a real error shown without bell or key wait.
TEST_P(OpenFailure, MessageBellAndKeyWait) {
  const ShowCase& c = GetParam();
  start(std::string("k") + kSentinel);
  files::file_names().startup_quiet = c.startup_quiet;
  EXPECT_FALSE(files::open_named(c.name));
  EXPECT_EQ(files::last_file_result(), c.code);
  const int column = shell::message_state().input_column;
  if (c.shown) {
    EXPECT_TRUE(top_line_shows(files::file_message_text(c.code), column, 14));
  } else {
    EXPECT_TRUE(top_line_blank_from(column, files::kFileMessageChars));
  }
  EXPECT_EQ(error_bell_rang(), c.waits);
  EXPECT_TRUE(next_key_is(c.waits ? kSentinel : 'k'));
}
INSTANTIATE_TEST_SUITE_P(Codes, OpenFailure,
                         ::testing::Values(ShowCase{"MISSING.PCB", false, 2, true, false},
                                           ShowCase{"MISSING.PCB", true, 2, false, false},
                                           ShowCase{"NODIR\\X.PCB", false, 3, true, true},
                                           ShowCase{"NODIR\\X.PCB", true, 3, true, true}),
                         test_support::PrintedName());

// ---- creates -------------------------------------------------------------------------

struct OverwriteCase {
  const char* keys;  // after the name and its Enter
  files::Outcome outcome;
  const char* contents;  // of OLD.PCB afterwards
};
void PrintTo(const OverwriteCase& c, std::ostream* os) { *os << "answer " << c.keys; }
class Overwrite : public Cleanup, public ::testing::WithParamInterface<OverwriteCase> {};

// Catches an existing file replaced without a y or Y, a refused overwrite
// that still creates something, and a replacement that leaves its
// temporary file behind.
TEST_P(Overwrite, OnlyYesReplaces) {
  const OverwriteCase& c = GetParam();
  start(std::string("OLD.PCB{ENTER}") + c.keys + kSentinel);
  put_file("OLD.PCB", "old contents");
  const int column = shell::message_state().input_column;
  EXPECT_EQ(files::create_with_prompt(100), c.outcome);
  EXPECT_TRUE(top_line_shows("File Exists. Overwrite (Y/N)? :$", column, 7));
  if (c.outcome == files::kSucceeded) {
    EXPECT_TRUE(files::write("new", 3));
    EXPECT_TRUE(files::close());
  }
  EXPECT_FALSE(files::file_service_state().open);
  EXPECT_EQ(file_bytes("OLD.PCB"), c.contents);
  EXPECT_EQ(files_here(), std::set<std::string>{"OLD.PCB"});
  EXPECT_TRUE(sentinel_waiting());
}
INSTANTIATE_TEST_SUITE_P(Answers, Overwrite,
                         ::testing::Values(OverwriteCase{"n", files::kFailed, "old contents"},
                                           OverwriteCase{"{ESC}", files::kFailed, "old contents"},
                                           OverwriteCase{"{F1}", files::kFailed, "old contents"},
                                           OverwriteCase{"y", files::kSucceeded, "new"},
                                           OverwriteCase{"Y", files::kSucceeded, "new"}),
                         test_support::PrintedName());

// Catches a new name that waits for a key after "File Not Found - New
// File", or creates nothing.
TEST_F(Cleanup, CreateWithPromptMakesANewFileWithoutWaiting) {
  start(std::string("NEW.PCB{ENTER}") + kSentinel);
  const int column = shell::message_state().input_column;
  ASSERT_EQ(files::create_with_prompt(100), files::kSucceeded);
  EXPECT_TRUE(top_line_shows(files::file_message_text(2), column, 14));
  EXPECT_TRUE(files::write("abc", 3));
  EXPECT_TRUE(files::close());
  EXPECT_EQ(file_bytes("NEW.PCB"), "abc");
  EXPECT_FALSE(error_bell_rang());
  EXPECT_TRUE(sentinel_waiting());
}

// Catches a space check that ignores the required size, does not go back
// to the name prompt, or deletes the file it was going to replace.
TEST_F(Cleanup, TooLittleSpaceAsksForTheNameAgain) {
  start(std::string("OLD.PCB{ENTER}y") + "k" + "{ENTER}" + kSentinel);
  put_file("OLD.PCB", "old contents");
  EXPECT_EQ(files::create_with_prompt(kHugeSize), files::kCancelled);
  EXPECT_EQ(files::last_file_result(), files::kNotEnoughDiskSpace);
  EXPECT_TRUE(error_bell_rang());
  EXPECT_EQ(file_bytes("OLD.PCB"), "old contents");
  EXPECT_EQ(files_here(), std::set<std::string>{"OLD.PCB"});
  EXPECT_TRUE(sentinel_waiting());
}

// Catches a create without prompt that does not check again after a key,
// or cannot be abandoned with Escape.
TEST_F(Cleanup, TooLittleSpaceRepeatsUntilEscape) {
  start(std::string("a{ESC}") + kSentinel);
  files::set_current_name("NEW.PCB");
  EXPECT_FALSE(files::create_for_current_name(kHugeSize));
  EXPECT_EQ(files::last_file_result(), files::kNotEnoughDiskSpace);
  EXPECT_FALSE(files::file_service_state().open);
  EXPECT_TRUE(files_here().empty());
  EXPECT_TRUE(sentinel_waiting());
}

struct DriveCase {
  const char* name;
  bool found;
};
void PrintTo(const DriveCase& c, std::ostream* os) { *os << c.name; }
class FreeSpace : public Cleanup, public ::testing::WithParamInterface<DriveCase> {};

// Catches the drive letter taken from the wrong place or case, and a drive
// that does not exist reported as anything but code 23.
TEST_P(FreeSpace, DriveLetterOfTheName) {
  const DriveCase& c = GetParam();
  start(std::string("k") + kSentinel);
  files::set_current_name(c.name);
  EXPECT_EQ(files::check_free_space(), c.found);
  EXPECT_EQ(files::last_file_result(), c.found ? 0 : files::kInvalidSpaceDrive);
  if (c.found) {
    EXPECT_GT(files::disk_free_space(), 0u);
  } else {
    EXPECT_TRUE(top_line_shows(files::file_message_text(files::kInvalidSpaceDrive),
                               shell::message_state().input_column, 14));
    EXPECT_TRUE(sentinel_waiting());
  }
}
INSTANTIATE_TEST_SUITE_P(Names, FreeSpace,
                         ::testing::Values(DriveCase{"b:BOARD.PCB", false},
                                           DriveCase{"B:BOARD.PCB", false},
                                           DriveCase{"c:BOARD.PCB", true},
                                           DriveCase{"BOARD.PCB", true},
                                           DriveCase{"xb:BOARD.PCB", true}),
                         test_support::PrintedName());

// Catches an update of a file on a missing drive that creates anything.
TEST_F(Cleanup, CreateOnMissingDriveFailsWithCode23) {
  start(std::string("k") + kSentinel);
  files::set_current_name("b:BOARD.PCB");
  EXPECT_FALSE(files::create_for_current_name(100));
  EXPECT_EQ(files::last_file_result(), files::kInvalidSpaceDrive);
  EXPECT_FALSE(files::file_service_state().open);
  EXPECT_TRUE(sentinel_waiting());
}

// Catches an empty remembered slot that is not told apart, creates a file
// of an empty name, or misses " No Input File ".
TEST_F(Cleanup, EmptyRememberedSlotHasNoName) {
  start(std::string(1, kSentinel));
  files::set_current_name("KEEP.PCB");
  EXPECT_EQ(files::create_for_remembered_name(files::kLibrarySlot, 100), files::kNoName);
  EXPECT_TRUE(top_line_shows(" No Input File $", 0, 14));
  EXPECT_STREQ(files::file_names().current, "KEEP.PCB");
  EXPECT_TRUE(files_here().empty());

  files::remember_name(files::kLibrarySlot);
  files::set_current_name("OTHER.PCB");
  ASSERT_EQ(files::create_for_remembered_name(files::kLibrarySlot, 100), files::kSucceeded);
  EXPECT_TRUE(files::close());
  EXPECT_EQ(files_here(), std::set<std::string>{"KEEP.PCB"});
  EXPECT_TRUE(sentinel_waiting());
}

// ---- transfers ----------------------------------------------------------------------

struct ReadCase {
  uint32_t file_bytes;
  uint32_t asked;
  bool whole;  // read as one 32-bit count, else as 16-bit calls
  uint16_t code;
};
void PrintTo(const ReadCase& c, std::ostream* os) {
  *os << c.asked << " of " << c.file_bytes << (c.whole ? " as one count" : "");
}
class Reading : public Cleanup, public ::testing::WithParamInterface<ReadCase> {};

// Catches a short read taken as success, and 32-bit counts cut to 16 bits
// or split wrongly across the 32,768-byte calls.
TEST_P(Reading, ShortReadIsCode21) {
  const ReadCase& c = GetParam();
  start(std::string("k") + kSentinel);
  const std::string data = pattern(c.file_bytes);
  put_file("DATA.BIN", data);
  ASSERT_TRUE(files::open_named("DATA.BIN"));
  EXPECT_EQ(files::open_file_size(), c.file_bytes);
  std::vector<char> buffer(c.asked + 1, 0);
  const bool ok = c.whole ? files::read_long(buffer.data(), c.asked)
                          : files::read(buffer.data(), uint16_t(c.asked));
  EXPECT_EQ(ok, c.code == 0);
  EXPECT_EQ(files::last_file_result(), c.code);
  EXPECT_TRUE(files::close());
  if (c.code == 0) {
    EXPECT_EQ(std::string(buffer.data(), c.asked), data.substr(0, c.asked));
    EXPECT_TRUE(next_key_is('k'));
  } else {
    EXPECT_TRUE(
        top_line_shows(files::file_message_text(c.code), shell::message_state().input_column, 14));
    EXPECT_TRUE(sentinel_waiting());
  }
}
INSTANTIATE_TEST_SUITE_P(Counts, Reading,
                         ::testing::Values(ReadCase{10, 10, false, 0}, ReadCase{10, 20, false, 21},
                                           ReadCase{70000, 70000, true, 0},
                                           ReadCase{70000, 65536, true, 0},
                                           ReadCase{70000, 70001, true, 21}),
                         test_support::PrintedName());

// Catches 32-bit writes cut to 16 bits or split with lost or doubled bytes.
TEST_F(Cleanup, LongWriteWritesEveryByte) {
  start(std::string(1, kSentinel));
  const std::string data = pattern(100000);
  files::set_current_name("BIG.BIN");
  ASSERT_TRUE(files::create_for_current_name(100));
  EXPECT_TRUE(files::write_long(data.data(), uint32_t(data.size())));
  EXPECT_TRUE(files::close());
  EXPECT_EQ(file_bytes("BIG.BIN"), data);
  EXPECT_TRUE(sentinel_waiting());
}

enum class SaveEnd { kCommitted, kWriteFails, kAbandoned };
void PrintTo(SaveEnd e, std::ostream* os) {
  *os << (e == SaveEnd::kCommitted    ? "committed"
          : e == SaveEnd::kWriteFails ? "write fails"
                                      : "abandoned");
}
class Replacement : public Cleanup, public ::testing::WithParamInterface<SaveEnd> {};

// Catches a save that destroys the previous file when it fails or is given
// up, one that leaves its temporary file behind, and one that never puts
// the new file in place.
TEST_P(Replacement, OldFileSurvivesAFailedSave) {
  start(std::string("k") + kSentinel);
  put_file("BOARD.PCB", "previous board");
  files::set_current_name("BOARD.PCB");
  ASSERT_TRUE(files::create_for_current_name(100));
  EXPECT_EQ(file_bytes("BOARD.PCB"), "previous board");  // untouched while writing
  const std::string data = pattern(20000);
  switch (GetParam()) {
    case SaveEnd::kCommitted:
      EXPECT_TRUE(files::write_long(data.data(), uint32_t(data.size())));
      EXPECT_TRUE(files::close());
      EXPECT_EQ(file_bytes("BOARD.PCB"), data);
      break;
    case SaveEnd::kWriteFails: {
      // The disk fills after 4 kB: the host write comes up short.
      signal(SIGXFSZ, SIG_IGN);
      rlimit unlimited{};
      getrlimit(RLIMIT_FSIZE, &unlimited);
      const rlimit limit{4096, unlimited.rlim_max};
      ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
      EXPECT_FALSE(files::write_long(data.data(), uint32_t(data.size())));
      setrlimit(RLIMIT_FSIZE, &unlimited);
      EXPECT_EQ(files::last_file_result(), files::kWritingError);
      EXPECT_TRUE(top_line_shows(files::file_message_text(files::kWritingError),
                                 shell::message_state().input_column, 14));
      EXPECT_TRUE(sentinel_waiting());
      EXPECT_FALSE(files::close());
      EXPECT_EQ(file_bytes("BOARD.PCB"), "previous board");
      break;
    }
    case SaveEnd::kAbandoned:
      EXPECT_TRUE(files::write(data.data(), 1000));
      files::abandon();
      EXPECT_EQ(file_bytes("BOARD.PCB"), "previous board");
      break;
  }
  EXPECT_FALSE(files::file_service_state().open);
  EXPECT_EQ(files_here(), std::set<std::string>{"BOARD.PCB"});
}
INSTANTIATE_TEST_SUITE_P(Ends, Replacement,
                         ::testing::Values(SaveEnd::kCommitted, SaveEnd::kWriteFails,
                                           SaveEnd::kAbandoned),
                         test_support::PrintedName());

// One failure point of a save: the host call that fails, the errno it fails
// with, and what the user is shown.
struct SaveFailureCase {
  const char* name;
  host_faults::Call call;
  int host_errno;
  uint16_t code;      // the message shown and the last result
  bool old_kept;      // the name still holds the previous file
};
void PrintTo(const SaveFailureCase& c, std::ostream* os) { *os << c.name; }
class SaveFailure : public Cleanup, public ::testing::WithParamInterface<SaveFailureCase> {};

// Catches a save whose create, write, flush, close or replacement fails and
// that still reports success, destroys or truncates the previous file,
// leaves its temporary file behind, shows no message, or shows "Access
// Denied" for a full disk.
TEST_P(SaveFailure, OldFileStaysAndTheMessageIsShown) {
  const SaveFailureCase& c = GetParam();
  start(std::string("k") + kSentinel);
  put_file("BOARD.PCB", "previous board");
  files::set_current_name("BOARD.PCB");
  host_faults::fail(c.call, 1, c.host_errno);
  const std::string data = pattern(20000);
  const bool created = files::create_for_current_name(100);
  EXPECT_EQ(created, c.call != host_faults::Call::kCreate);
  const bool written = created && files::write_long(data.data(), uint32_t(data.size()));
  EXPECT_EQ(written, created && c.call != host_faults::Call::kWrite);
  if (created) {
    EXPECT_FALSE(files::close());
  }
  host_faults::clear();

  EXPECT_EQ(files::last_file_result(), c.code);
  EXPECT_TRUE(top_line_shows(files::file_message_text(c.code),
                             shell::message_state().input_column, 14));
  EXPECT_TRUE(error_bell_rang());
  EXPECT_TRUE(sentinel_waiting());
  EXPECT_FALSE(files::file_service_state().open);
  EXPECT_EQ(file_bytes("BOARD.PCB"), c.old_kept ? "previous board" : data);
  EXPECT_EQ(files_here(), std::set<std::string>{"BOARD.PCB"});
}
INSTANTIATE_TEST_SUITE_P(
    Points, SaveFailure,
    ::testing::Values(
        SaveFailureCase{"create_disk_full", host_faults::Call::kCreate, ENOSPC,
                        files::kNotEnoughDiskSpace, true},
        SaveFailureCase{"create_quota", host_faults::Call::kCreate, EDQUOT,
                        files::kNotEnoughDiskSpace, true},
        SaveFailureCase{"create_refused", host_faults::Call::kCreate, EACCES, dos::kAccessDenied,
                        true},
        SaveFailureCase{"write_disk_full", host_faults::Call::kWrite, ENOSPC,
                        files::kWritingError, true},
        SaveFailureCase{"write_io", host_faults::Call::kWrite, EIO, files::kWritingError, true},
        SaveFailureCase{"flush_io", host_faults::Call::kCommit, EIO, files::kWritingError, true},
        SaveFailureCase{"flush_disk_full", host_faults::Call::kCommit, ENOSPC,
                        files::kNotEnoughDiskSpace, true},
        SaveFailureCase{"close_io", host_faults::Call::kClose, EIO, files::kWritingError, true},
        SaveFailureCase{"replace_refused", host_faults::Call::kReplace, EACCES,
                        dos::kAccessDenied, true},
        SaveFailureCase{"replace_disk_full", host_faults::Call::kReplace, ENOSPC,
                        files::kNotEnoughDiskSpace, true},
        // The new file is in place, but the directory entry may not last:
        // the save is reported as failed.
        SaveFailureCase{"directory_flush_io", host_faults::Call::kDirectoryCommit, EIO,
                        files::kWritingError, false}),
    [](const ::testing::TestParamInfo<SaveFailureCase>& row) { return row.param.name; });

// What the name held at each host call of a save (watched below).
std::vector<std::string>* g_seen = nullptr;
void note_the_board(host_faults::Call) {
  std::ifstream in(host_directory() / "BOARD.PCB", std::ios::binary);
  g_seen->push_back(in ? std::string{std::istreambuf_iterator<char>(in), {}} : "<missing>");
}

// Catches a save that deletes the old file before the new one has its name
// (a crash there loses the board), or writes into the old file itself.
TEST_F(Cleanup, SaveNeverLeavesTheNameWithoutAFile) {
  start(std::string(1, kSentinel));
  put_file("BOARD.PCB", "old");
  std::vector<std::string> seen;
  g_seen = &seen;
  host_faults::watch(note_the_board);
  files::set_current_name("BOARD.PCB");
  ASSERT_TRUE(files::create_for_current_name(100));
  EXPECT_TRUE(files::write("new", 3));
  EXPECT_TRUE(files::close());
  host_faults::clear();
  note_the_board(host_faults::Call::kClose);
  ASSERT_GE(seen.size(), 5u);
  const size_t first_new = size_t(std::find(seen.begin(), seen.end(), "new") - seen.begin());
  for (size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(seen[i], i < first_new ? "old" : "new") << i;
  EXPECT_LT(first_new, seen.size());
  EXPECT_EQ(files_here(), std::set<std::string>{"BOARD.PCB"});
}

// Catches a file without write permission that cannot be opened for
// reading, and a save over it that replaces it instead of refusing.
TEST_F(Cleanup, ReadOnlyFileReadsButIsNotReplaced) {
  start(std::string("k") + kSentinel);
  put_file("LOCKED.PCB", "locked contents");
  fs::permissions(host_directory() / "LOCKED.PCB", fs::perms::owner_read | fs::perms::group_read);
  ASSERT_TRUE(files::open_named("LOCKED.PCB"));
  char buffer[15] = {};
  EXPECT_TRUE(files::read(buffer, sizeof buffer));
  EXPECT_TRUE(files::close());
  EXPECT_EQ(std::string(buffer, sizeof buffer), "locked contents");

  EXPECT_FALSE(files::create_for_current_name(100));
  EXPECT_EQ(files::last_file_result(), dos::kAccessDenied);
  EXPECT_TRUE(sentinel_waiting());
  EXPECT_EQ(file_bytes("LOCKED.PCB"), "locked contents");
  EXPECT_EQ(files_here(), std::set<std::string>{"LOCKED.PCB"});
}

// Catches a free-space check that counts the file being replaced as free:
// the old file and its replacement are on the disk together.
TEST_F(Cleanup, FileBeingReplacedIsNotFreeSpace) {
  start(std::string("{ESC}") + kSentinel);
  put_file("BOARD.PCB", pattern(4096));
  files::set_current_name("BOARD.PCB");
  ASSERT_TRUE(files::check_free_space());
  const uint32_t free = files::disk_free_space();
  ASSERT_LT(free, 0xFFFFFFFFu - 100);
  EXPECT_FALSE(files::create_for_current_name(free + 100));
  EXPECT_EQ(files::last_file_result(), files::kNotEnoughDiskSpace);
  EXPECT_TRUE(sentinel_waiting());
  EXPECT_EQ(files_here(), std::set<std::string>{"BOARD.PCB"});
}

struct WholeCase {
  uint32_t file_bytes;
  uint16_t size;
};
void PrintTo(const WholeCase& c, std::ostream* os) { *os << c.file_bytes << " bytes"; }
class WholeFile : public Cleanup, public ::testing::WithParamInterface<WholeCase> {};

// Catches a whole-file read that reads past 65,535 bytes, reports a wrong
// size, or leaves the file open.
TEST_P(WholeFile, ReadsAtMost65535Bytes) {
  start(std::string(1, kSentinel));
  const std::string data = pattern(GetParam().file_bytes);
  put_file("NET.NET", data);
  files::set_current_name("NET.NET");
  std::vector<uint8_t> buffer(70000, 0xEE);
  uint16_t size = 0;
  ASSERT_TRUE(files::read_whole_file(buffer.data(), &size));
  EXPECT_EQ(size, GetParam().size);
  EXPECT_EQ(std::string(buffer.begin(), buffer.begin() + size), data.substr(0, size));
  EXPECT_EQ(buffer[size], 0xEE);
  EXPECT_FALSE(files::file_service_state().open);
  EXPECT_TRUE(sentinel_waiting());
}
INSTANTIATE_TEST_SUITE_P(Sizes, WholeFile,
                         ::testing::Values(WholeCase{1, 1}, WholeCase{1234, 1234},
                                           WholeCase{65535, 65535}, WholeCase{70000, 65535}),
                         test_support::PrintedName());

// Catches a delete of the wrong name or one whose failure is not reported.
TEST_F(Cleanup, DeleteRemovesTheCurrentName) {
  start(std::string(1, kSentinel));
  put_file("GONE.PCB", "x");
  put_file("STAY.PCB", "y");
  files::set_current_name("gone.pcb");
  EXPECT_TRUE(files::delete_current());
  EXPECT_EQ(files_here(), std::set<std::string>{"STAY.PCB"});
  EXPECT_FALSE(files::delete_current());
  EXPECT_EQ(files::last_file_result(), 2);
  EXPECT_TRUE(sentinel_waiting());
}

}  // namespace
