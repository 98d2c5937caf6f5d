// File handles: create, write, seek, read, close, remove, rename, and the
// DOS codes of their failures.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/dos.h"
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
};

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

}  // namespace
