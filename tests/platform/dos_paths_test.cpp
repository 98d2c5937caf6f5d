// Drive C: on the host: case-insensitive names, the root that cannot be
// escaped, drive letters and the current directory.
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

// A drive rooted at a fresh folder holding DESIGN/board.brd and lower/.
class DosPaths : public test_support::ScratchDrive {
 protected:
  void SetUp() override {
    make_root("dos_paths");
    fs::create_directories(root_ / "DESIGN");
    fs::create_directories(root_ / "lower");
    std::ofstream(root_ / "DESIGN" / "board.brd") << "board";
    start_machine();
  }
  static std::string current() {
    char out[64] = "junk";
    EXPECT_EQ(dos::get_current_directory(0, out), dos::kOk);
    return out;
  }
};

// Catches names that only match in their exact case.
TEST_F(DosPaths, NamesMatchWithoutRegardToCase) {
  uint16_t handle = 0;
  for (const char* name :
       {"DESIGN\\board.brd", "design\\BOARD.BRD", "c:\\Design/Board.Brd", "C:DESIGN\\BOARD.BRD"}) {
    ASSERT_EQ(dos::open(name, dos::kRead, &handle), dos::kOk) << name;
    EXPECT_EQ(dos::close(handle), dos::kOk);
  }
  EXPECT_EQ(dos::change_directory("LOWER"), dos::kOk);
  EXPECT_EQ(current(), "lower");
}

// Catches ".." climbing above the drive root into the host's folders.
TEST_F(DosPaths, TheRootCannotBeEscaped) {
  ASSERT_EQ(dos::change_directory("\\DESIGN"), dos::kOk);
  EXPECT_EQ(current(), "DESIGN");
  ASSERT_EQ(dos::change_directory("..\\..\\.."), dos::kOk);
  EXPECT_EQ(current(), "");
  uint16_t handle = 0;
  const std::string outside = "..\\..\\" + root_.filename().string() + "\\DESIGN\\board.brd";
  EXPECT_EQ(dos::open(outside.c_str(), dos::kRead, &handle), dos::kPathNotFound);
  EXPECT_EQ(dos::open("..\\DESIGN\\board.brd", dos::kRead, &handle), dos::kOk);
}

// Catches other drive letters being accepted, or the wrong code for them.
TEST_F(DosPaths, OnlyDriveCExists) {
  uint16_t handle = 0, a = 0, b = 0, c = 0, d = 0;
  char out[64];
  EXPECT_EQ(dos::change_directory("A:\\DESIGN"), dos::kInvalidDrive);
  EXPECT_EQ(dos::open("b:DESIGN\\board.brd", dos::kRead, &handle), dos::kPathNotFound);
  EXPECT_EQ(dos::create("D:\\x", 0, &handle), dos::kPathNotFound);
  EXPECT_EQ(dos::get_current_directory(1, out), dos::kInvalidDrive);
  EXPECT_EQ(dos::get_current_directory(3, out), dos::kOk);
  EXPECT_EQ(dos::default_drive(), 3);
  EXPECT_EQ(dos::free_space(2, &a, &b, &c, &d), dos::kInvalidDrive);
  ASSERT_EQ(dos::free_space(0, &a, &b, &c, &d), dos::kOk);
  EXPECT_EQ(c, 512);
  EXPECT_GE(a, 1);
  EXPECT_LE(a, 64);
  EXPECT_LE(b, d);
}

// Catches a missing directory reported as a missing file and the reverse,
// and a failed change that still moves the current directory.
TEST_F(DosPaths, MissingDirectoriesAndFilesGetTheirOwnCodes) {
  uint16_t handle = 0;
  ASSERT_EQ(dos::change_directory("DESIGN"), dos::kOk);
  EXPECT_EQ(dos::change_directory("\\NOWHERE"), dos::kPathNotFound);
  EXPECT_EQ(dos::change_directory("board.brd"), dos::kPathNotFound);
  EXPECT_EQ(current(), "DESIGN");
  EXPECT_EQ(dos::open("missing.brd", dos::kRead, &handle), dos::kFileNotFound);
  EXPECT_EQ(dos::open("\\NOWHERE\\board.brd", dos::kRead, &handle), dos::kPathNotFound);
  EXPECT_EQ(dos::create("\\NOWHERE\\new.brd", 0, &handle), dos::kPathNotFound);
}

// Catches a create that makes a second file beside a case variant instead
// of replacing it.
TEST_F(DosPaths, CreateReplacesACaseVariant) {
  uint16_t handle = 0, n = 0;
  ASSERT_EQ(dos::create("design\\BOARD.BRD", 0, &handle), dos::kOk);
  ASSERT_EQ(dos::write(handle, "new", 3, &n), dos::kOk);
  ASSERT_EQ(dos::close(handle), dos::kOk);
  ASSERT_EQ(dos::create("DESIGN\\Fresh.Brd", 0, &handle), dos::kOk);
  ASSERT_EQ(dos::close(handle), dos::kOk);
  EXPECT_EQ(fs::file_size(root_ / "DESIGN" / "board.brd"), 3u);
  EXPECT_FALSE(fs::exists(root_ / "DESIGN" / "BOARD.BRD"));
  EXPECT_TRUE(fs::exists(root_ / "DESIGN" / "Fresh.Brd"));
}

}  // namespace
