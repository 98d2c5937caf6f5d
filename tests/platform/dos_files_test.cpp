// File handles: create, write, seek, read, close, remove, rename, the
// replacement of a file in one step, and the DOS codes of their failures.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "platform/dos.h"
#include "platform/host_faults.h"
#include "platform/machine.h"
#include "scratch_drive.h"

namespace fs = std::filesystem;

namespace {

class DosFiles : public test_support::ScratchDrive {
 protected:
  void SetUp() override {
    make_root("dos_files");
    start_machine();
  }
  void TearDown() override {
    host_faults::clear();
    ScratchDrive::TearDown();
  }
};

std::string contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}
ino_t inode(const fs::path& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

// Catches lost or shifted bytes, wrong positions from the three origins,
// or a short read at the end of file reported as an error.
TEST_F(DosFiles, CreateWriteSeekReadRoundTrip) {
  uint16_t handle = 0, n = 0;
  uint32_t position = 0;
  ASSERT_EQ(dos::create("TEST.DAT", 0, &handle), dos::kOk);
  EXPECT_GE(handle, 5);
  ASSERT_EQ(dos::write(handle, "0123456789", 10, &n), dos::kOk);
  EXPECT_EQ(n, 10);

  struct Row {
    uint8_t origin;
    int32_t offset;
    uint32_t position;
    char byte;
  };
  for (const Row& row : {Row{dos::kFromStart, 2, 2, '2'}, Row{dos::kFromCurrent, 3, 6, '6'},
                         Row{dos::kFromEnd, -1, 9, '9'}, Row{dos::kFromCurrent, -8, 2, '2'}}) {
    ASSERT_EQ(dos::seek(handle, row.origin, row.offset, &position), dos::kOk);
    EXPECT_EQ(position, row.position);
    char byte = 0;
    ASSERT_EQ(dos::read(handle, &byte, 1, &n), dos::kOk);
    EXPECT_EQ(byte, row.byte) << int(row.origin) << " " << row.offset;
  }
  ASSERT_EQ(dos::seek(handle, dos::kFromStart, 7, &position), dos::kOk);
  char rest[16] = {};
  ASSERT_EQ(dos::read(handle, rest, sizeof rest, &n), dos::kOk);
  EXPECT_EQ(n, 3);
  EXPECT_EQ(std::string(rest, n), "789");
  ASSERT_EQ(dos::close(handle), dos::kOk);

  // Opened again read-only, it has the bytes and refuses writes.
  ASSERT_EQ(dos::open("test.dat", dos::kRead, &handle), dos::kOk);
  ASSERT_EQ(dos::seek(handle, dos::kFromEnd, 0, &position), dos::kOk);
  EXPECT_EQ(position, 10u);
  EXPECT_EQ(dos::write(handle, "x", 1, &n), dos::kAccessDenied);
  EXPECT_EQ(dos::close(handle), dos::kOk);
}

// Catches create leaving old contents behind, and a zero-byte write not
// cutting the file at the file position.
TEST_F(DosFiles, CreateTruncatesAndEmptyWriteSetsTheEnd) {
  std::ofstream(root_ / "OLD.DAT") << "old contents";
  uint16_t handle = 0, n = 0;
  uint32_t position = 0;
  ASSERT_EQ(dos::create("OLD.DAT", 0, &handle), dos::kOk);
  ASSERT_EQ(dos::write(handle, "abcdef", 6, &n), dos::kOk);
  ASSERT_EQ(dos::seek(handle, dos::kFromStart, 4, &position), dos::kOk);
  ASSERT_EQ(dos::write(handle, "", 0, &n), dos::kOk);
  ASSERT_EQ(dos::close(handle), dos::kOk);
  std::ifstream in(root_ / "OLD.DAT");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "abcd");
}

// Catches wrong DOS codes for the failures the editor reports.
TEST_F(DosFiles, FailuresGiveTheirDosCodes) {
  uint16_t handle = 0, n = 0;
  uint32_t position = 0;
  char byte = 0;
  fs::create_directories(root_ / "SUB");
  EXPECT_EQ(dos::open("MISSING.DAT", dos::kReadWrite, &handle), dos::kFileNotFound);
  EXPECT_EQ(dos::open("NODIR\\MISSING.DAT", dos::kRead, &handle), dos::kPathNotFound);
  EXPECT_EQ(dos::open("SUB", dos::kRead, &handle), dos::kAccessDenied);
  EXPECT_EQ(dos::open("", dos::kRead, &handle), dos::kFileNotFound);
  ASSERT_EQ(dos::create("A.DAT", 0, &handle), dos::kOk);
  EXPECT_EQ(dos::open("A.DAT", 3, &handle), dos::kInvalidAccessCode);
  for (uint16_t bad : {uint16_t(19), uint16_t(20), uint16_t(0xFFFF)}) {
    EXPECT_EQ(dos::read(bad, &byte, 1, &n), dos::kInvalidHandle);
    EXPECT_EQ(dos::write(bad, &byte, 1, &n), dos::kInvalidHandle);
    EXPECT_EQ(dos::seek(bad, dos::kFromStart, 0, &position), dos::kInvalidHandle);
    EXPECT_EQ(dos::close(bad), dos::kInvalidHandle);
  }
  EXPECT_EQ(dos::seek(handle, 3, 0, &position), dos::kInvalidFunction);
  EXPECT_EQ(dos::seek(handle, dos::kFromCurrent, -1, &position), dos::kInvalidFunction);
  ASSERT_EQ(dos::close(handle), dos::kOk);
  EXPECT_EQ(dos::close(handle), dos::kInvalidHandle);
  EXPECT_EQ(dos::remove("MISSING.DAT"), dos::kFileNotFound);
  EXPECT_EQ(dos::remove("SUB"), dos::kAccessDenied);
}

// Catches more than 20 handles being handed out, or a closed handle not
// coming back as the lowest free one.
TEST_F(DosFiles, TwentyHandlesAtMost) {
  uint16_t handle = 0;
  char name[] = "F?";
  for (int i = 5; i < 20; ++i) {
    name[1] = char('A' + i);
    ASSERT_EQ(dos::create(name, 0, &handle), dos::kOk);
    EXPECT_EQ(handle, i);
  }
  EXPECT_EQ(dos::create("ONEMORE", 0, &handle), dos::kTooManyOpenFiles);
  EXPECT_EQ(dos::open("FF", dos::kRead, &handle), dos::kTooManyOpenFiles);
  ASSERT_EQ(dos::close(7), dos::kOk);
  ASSERT_EQ(dos::open("FF", dos::kRead, &handle), dos::kOk);
  EXPECT_EQ(handle, 7);
}

// Catches rename overwriting an existing file or losing the source, and
// remove leaving the file.
TEST_F(DosFiles, RenameAndRemove) {
  std::ofstream(root_ / "ONE.DAT") << "1";
  std::ofstream(root_ / "TWO.DAT") << "2";
  fs::create_directories(root_ / "SUB");
  EXPECT_EQ(dos::rename("ONE.DAT", "two.dat"), dos::kAccessDenied);
  EXPECT_EQ(dos::rename("ONE.DAT", "A:THREE.DAT"), dos::kNotSameDevice);
  EXPECT_EQ(dos::rename("NONE.DAT", "THREE.DAT"), dos::kFileNotFound);
  ASSERT_EQ(dos::rename("one.dat", "SUB\\THREE.DAT"), dos::kOk);
  EXPECT_FALSE(fs::exists(root_ / "ONE.DAT"));
  EXPECT_TRUE(fs::exists(root_ / "SUB" / "THREE.DAT"));
  ASSERT_EQ(dos::remove("sub\\three.dat"), dos::kOk);
  EXPECT_FALSE(fs::exists(root_ / "SUB" / "THREE.DAT"));
}

// What the save watcher sees: the board's name checked before every host
// call of a save, and each kind of call it saw.
struct SaveWatch {
  fs::path board;
  int checks = 0;
  int unresolvable = 0;
  int foreign = 0;  // the name held something that is neither old nor new
  std::set<host_faults::Call> calls;
};
SaveWatch* g_watch = nullptr;
void look_at_the_board(host_faults::Call call) {
  ++g_watch->checks;
  g_watch->calls.insert(call);
  std::ifstream in(g_watch->board, std::ios::binary);
  if (!in) {
    ++g_watch->unresolvable;
    return;
  }
  const std::string now{std::istreambuf_iterator<char>(in), {}};
  if (now != "old board" && now != "new board") ++g_watch->foreign;
}

// Catches a save that removes the old file before the new one takes its
// name (a moment with no board under the name), one that fills the board's
// own file in place, and a replacement that copies instead of switching the
// name to the new file in one rename.
TEST_F(DosFiles, ReplaceSwitchesTheNameInOneStep) {
  std::ofstream(root_ / "BOARD.PCB") << "old board";
  SaveWatch watch{root_ / "BOARD.PCB"};
  g_watch = &watch;
  host_faults::watch(look_at_the_board);
  uint16_t handle = 0, n = 0;
  ASSERT_EQ(dos::create("PCBSAVE.$$$", 0, &handle), dos::kOk);
  const ino_t written = inode(root_ / "PCBSAVE.$$$");
  ASSERT_EQ(dos::write(handle, "new board", 9, &n), dos::kOk);
  ASSERT_EQ(dos::commit(handle), dos::kOk);
  ASSERT_EQ(dos::close(handle), dos::kOk);
  EXPECT_EQ(dos::replace_file("PCBSAVE.$$$", "board.pcb"), dos::kOk);
  look_at_the_board(host_faults::Call::kReplace);  // and once more after the last call
  host_faults::clear();

  EXPECT_EQ(watch.calls, (std::set<host_faults::Call>{
                             host_faults::Call::kCreate, host_faults::Call::kWrite,
                             host_faults::Call::kCommit, host_faults::Call::kClose,
                             host_faults::Call::kReplace, host_faults::Call::kDirectoryCommit}));
  EXPECT_EQ(watch.unresolvable, 0);
  EXPECT_EQ(watch.foreign, 0);
  EXPECT_EQ(inode(root_ / "BOARD.PCB"), written);
  EXPECT_EQ(contents(root_ / "BOARD.PCB"), "new board");
  EXPECT_FALSE(fs::exists(root_ / "PCBSAVE.$$$"));
  EXPECT_FALSE(fs::exists(root_ / "board.pcb"));  // the existing entry keeps its spelling
}

// Catches a replacement over what DOS never overwrites (a read-only file, a
// directory), across drives, or of a missing file, and any of them touching
// the old file; and a replacement of a name that does not exist yet.
TEST_F(DosFiles, ReplaceRefusalsLeaveTheOldFile) {
  std::ofstream(root_ / "NEW.DAT") << "new";
  std::ofstream(root_ / "LOCKED.DAT") << "locked";
  fs::permissions(root_ / "LOCKED.DAT", fs::perms::owner_read);
  fs::create_directories(root_ / "SUB");
  struct Row {
    const char* from;
    const char* to;
    uint16_t error;
  };
  for (const Row& row : {Row{"NEW.DAT", "LOCKED.DAT", dos::kAccessDenied},
                         Row{"NEW.DAT", "SUB", dos::kAccessDenied},
                         Row{"NEW.DAT", "A:NEW.DAT", dos::kNotSameDevice},
                         Row{"MISSING.DAT", "LOCKED.DAT", dos::kFileNotFound},
                         Row{"SUB", "OTHER.DAT", dos::kAccessDenied}}) {
    EXPECT_EQ(dos::replace_file(row.from, row.to), row.error) << row.from << " " << row.to;
  }
  EXPECT_EQ(contents(root_ / "LOCKED.DAT"), "locked");
  EXPECT_EQ(contents(root_ / "NEW.DAT"), "new");
  ASSERT_EQ(dos::replace_file("new.dat", "SUB\\FRESH.DAT"), dos::kOk);
  EXPECT_EQ(contents(root_ / "SUB" / "FRESH.DAT"), "new");
  EXPECT_FALSE(fs::exists(root_ / "NEW.DAT"));
}

// Catches a read-only file that cannot be read, or that opens for writing
// or is truncated by a create (DOS honours the attribute for everyone, the
// host's administrator included).
TEST_F(DosFiles, ReadOnlyFileOpensForReadingOnly) {
  std::ofstream(root_ / "LOCKED.DAT") << "locked";
  fs::permissions(root_ / "LOCKED.DAT", fs::perms::owner_read);
  uint16_t handle = 0, attributes = 0, n = 0;
  ASSERT_EQ(dos::get_attributes("locked.dat", &attributes), dos::kOk);
  EXPECT_EQ(attributes, dos::kAttributeReadOnly | dos::kAttributeArchive);
  EXPECT_EQ(dos::open("LOCKED.DAT", dos::kReadWrite, &handle), dos::kAccessDenied);
  EXPECT_EQ(dos::open("LOCKED.DAT", dos::kWrite, &handle), dos::kAccessDenied);
  EXPECT_EQ(dos::create("LOCKED.DAT", 0, &handle), dos::kAccessDenied);
  ASSERT_EQ(dos::open("LOCKED.DAT", dos::kRead, &handle), dos::kOk);
  char text[6] = {};
  ASSERT_EQ(dos::read(handle, text, 6, &n), dos::kOk);
  EXPECT_EQ(std::string(text, n), "locked");
  EXPECT_EQ(dos::close(handle), dos::kOk);
  fs::create_directories(root_ / "SUB");
  ASSERT_EQ(dos::get_attributes("SUB", &attributes), dos::kOk);
  EXPECT_EQ(attributes, dos::kAttributeDirectory);
  EXPECT_EQ(dos::get_attributes("NONE.DAT", &attributes), dos::kFileNotFound);
}

// Catches a full disk reported as "Access Denied" when creating or flushing,
// a write on a full disk reported as an error instead of the short write DOS
// gives, and a failed close that is not reported or keeps its handle.
TEST_F(DosFiles, FullDiskAndFailedFlushGiveTheirCodes) {
  uint16_t handle = 0, n = 0;
  for (int host_errno : {ENOSPC, EDQUOT}) {
    host_faults::fail(host_faults::Call::kCreate, 1, host_errno);
    EXPECT_EQ(dos::create("FULL.DAT", 0, &handle), dos::kInsufficientDiskSpace);
  }
  EXPECT_FALSE(fs::exists(root_ / "FULL.DAT"));
  ASSERT_EQ(dos::create("FULL.DAT", 0, &handle), dos::kOk);
  host_faults::fail(host_faults::Call::kWrite, 2, ENOSPC);
  ASSERT_EQ(dos::write(handle, "abc", 3, &n), dos::kOk);
  EXPECT_EQ(n, 3);
  ASSERT_EQ(dos::write(handle, "def", 3, &n), dos::kOk);
  EXPECT_EQ(n, 0);
  host_faults::fail(host_faults::Call::kCommit, 1, ENOSPC);
  EXPECT_EQ(dos::commit(handle), dos::kInsufficientDiskSpace);
  EXPECT_EQ(dos::commit(handle), dos::kOk);
  host_faults::fail(host_faults::Call::kClose, 1, EIO);
  EXPECT_NE(dos::close(handle), dos::kOk);
  EXPECT_EQ(dos::close(handle), dos::kInvalidHandle);
  EXPECT_EQ(contents(root_ / "FULL.DAT"), "abc");
}

// Catches a free-space query that refuses names with a directory, or takes
// a drive that does not exist.
TEST_F(DosFiles, FreeSpaceOfTheFilesDirectory) {
  fs::create_directories(root_ / "SUB");
  uint16_t per_cluster = 0, free_clusters = 0, per_sector = 0, total = 0;
  for (const char* name : {"BOARD.PCB", "SUB\\BOARD.PCB", "C:\\SUB\\BOARD.PCB", "c:BOARD.PCB",
                           "NODIR\\BOARD.PCB"}) {
    EXPECT_EQ(dos::free_space_for_file(name, &per_cluster, &free_clusters, &per_sector, &total),
              dos::kOk)
        << name;
    EXPECT_EQ(per_sector, 512);
    EXPECT_GT(total, 0);
  }
  EXPECT_EQ(dos::free_space_for_file("B:BOARD.PCB", &per_cluster, &free_clusters, &per_sector,
                                     &total),
            dos::kInvalidDrive);
}

}  // namespace
