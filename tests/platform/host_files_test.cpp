// The file set of the programs without the machine: written whole, or not
// at all.
#include "platform/host_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;

std::string contents(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<uint8_t> bytes(const std::string& s) { return {s.begin(), s.end()}; }

class HostFileSet : public ::testing::Test {
 protected:
  void SetUp() override {
    // In the build folder, one per test: ctest runs tests side by side, and
    // other builds on the machine share the system's temporary folder.
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    folder_ = fs::path(PCB_BINARY_DIR) / "scratch" / (std::string("host_file_set_") + info->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }
  size_t entries() const {
    return size_t(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()));
  }
  fs::path folder_;
};

TEST_F(HostFileSet, WritesEveryFileOverOlderOnesAndLeavesNoTemporary) {
  std::ofstream(folder_ / "a.gbr") << "old";
  std::string error;
  ASSERT_TRUE(host_files::write_file_set(
      {{(folder_ / "a.gbr").string(), bytes("new a")}, {(folder_ / "b.drl").string(), bytes("b")}},
      &error))
      << error;
  EXPECT_EQ(contents(folder_ / "a.gbr"), "new a");
  EXPECT_EQ(contents(folder_ / "b.drl"), "b");
  EXPECT_EQ(entries(), 2u);
}

// Catches a set that is half written when a later file fails: the earlier
// file keeps its old contents and no temporary file stays behind.
TEST_F(HostFileSet, AFailureChangesNoFileAndLeavesNoTemporary) {
  std::ofstream(folder_ / "a.gbr") << "old";
  std::string error;
  EXPECT_FALSE(host_files::write_file_set({{(folder_ / "a.gbr").string(), bytes("new a")},
                                           {(folder_ / "missing" / "b.drl").string(), bytes("b")}},
                                          &error));
  EXPECT_NE(error.find("missing/b.drl"), std::string::npos) << error;
  EXPECT_EQ(contents(folder_ / "a.gbr"), "old");
  EXPECT_EQ(entries(), 1u);
}

TEST_F(HostFileSet, MakesMissingFoldersAndRefusesAFile) {
  std::string error;
  EXPECT_TRUE(host_files::make_folder((folder_ / "x" / "y").string(), &error)) << error;
  EXPECT_TRUE(fs::is_directory(folder_ / "x" / "y"));
  std::ofstream(folder_ / "plain") << "a file";
  EXPECT_FALSE(host_files::make_folder((folder_ / "plain").string(), &error));
  EXPECT_NE(error.find("plain"), std::string::npos);
}

}  // namespace
