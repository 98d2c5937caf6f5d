// The display-driver loader and the directory switch it uses.
#include "display/display_driver.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

#include "case_name.h"
#include "display_machine.h"
#include "files/directory_switch.h"
#include "platform/dos.h"

namespace {

using display_test::current_directory;
using display_test::largest_free;
using display_test::start_machine;

// Catches a loader that does not run the start routine (no link), leaves the
// driver directory current, or prints something on success other than the
// driver's own notice.
TEST(DisplayDriverLoader, LoadsFromTheDriverDirectoryAndChangesBack) {
  start_machine();
  testing::internal::CaptureStdout();
  EXPECT_TRUE(display::load_display_driver());
  const std::string output = testing::internal::GetCapturedStdout();
  EXPECT_TRUE(display::driver_loaded());
  EXPECT_EQ(output.find("Not Found"), std::string::npos) << output;
  EXPECT_EQ(current_directory(), "");
}

struct FailureCase {
  const char* name;
  const char* directory;
  const char* driver;
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class DisplayDriverMissing : public testing::TestWithParam<FailureCase> {};

// Catches a missing driver that is not reported with the exact text, keeps
// its 48 kB block, leaves a link behind, or does not change back.
TEST_P(DisplayDriverMissing, PrintsTheMessageFreesTheBlockAndChangesBack) {
  start_machine(GetParam().directory, GetParam().driver);
  const uint16_t free_before = largest_free();
  testing::internal::CaptureStdout();
  EXPECT_FALSE(display::load_display_driver());
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "\r\nDisplay Driver Not Found ");
  EXPECT_FALSE(display::driver_loaded());
  EXPECT_EQ(current_directory(), "");
  // Only the service layer's scratch block (and its control paragraph) stays.
  EXPECT_EQ(largest_free(), free_before - (display::kScratchParagraphs + 1));
}

INSTANTIATE_TEST_SUITE_P(Cases, DisplayDriverMissing,
                         testing::Values(FailureCase{"NoSuchFile", "DRIVER\\", "NOSUCH.DRV"},
                                         FailureCase{"WrongDirectory", "MODULE\\", "GRDRVA.DRV"},
                                         FailureCase{"NothingConfigured", "", ""}),
                         [](const testing::TestParamInfo<FailureCase>& p) {
                           return std::string(p.param.name);
                         });

// Catches a loader that prints a message, or loads anyway, when DOS cannot
// give the 48 kB load block.
TEST(DisplayDriverLoader, FailsSilentlyWhenMemoryIsShort) {
  start_machine();
  uint16_t hog = 0, largest = largest_free();
  ASSERT_GT(largest, display::kDriverLoadParagraphs);
  ASSERT_EQ(
      dos::allocate(uint16_t(largest - (display::kDriverLoadParagraphs - 100)), &hog, &largest),
      dos::kOk);
  testing::internal::CaptureStdout();
  EXPECT_FALSE(display::load_display_driver());
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_FALSE(display::driver_loaded());
  EXPECT_EQ(current_directory(), "");
}

struct SwitchCase {
  const char* configured;
  const char* start;   // directory current before the switch
  const char* inside;  // current directory after the switch
};

// 64 characters that name NET (through 30 steps into ".") and end with "\",
// then a name that must not be read.
constexpr char kLongPath[] =
    "NET\\.\\.\\.\\.\\.\\.\\.\\.\\.\\.\\.\\.\\.\\.\\.\\.\\.\\.\\.\\.\\.\\.\\.\\.\\.\\.\\.\\.\\.\\."
    "\\NOSUCH";
static_assert(sizeof(kLongPath) - 1 == 64 + 6 && kLongPath[63] == '\\');

// The row names spell the paths; the 64-character one is named, not spelled.
// The text never ends with a backslash: ctest's test discovery reads the
// printed parameter too and would join the next test's line to it, losing
// rows and registering others under this suite's name.
void PrintTo(const SwitchCase& c, std::ostream* os) {
  *os << (c.configured == kLongPath ? "long NET path" : c.configured) << " from "
      << (std::string_view(c.start) == "\\" ? "the root" : c.start);
}

class DirectorySwitch : public testing::TestWithParam<SwitchCase> {};

// Catches a path read past its 64 characters, a drive or parent step lost,
// and a start directory remembered without its leading "\" (change back would
// then go relative to the configured directory).
TEST_P(DirectorySwitch, ChangesThereAndBack) {
  const SwitchCase& c = GetParam();
  start_machine();
  ASSERT_EQ(dos::change_directory(c.start), dos::kOk);
  const std::string before = current_directory();
  EXPECT_EQ(files::change_to_directory(c.configured), dos::kOk);
  EXPECT_EQ(current_directory(), c.inside);
  EXPECT_EQ(files::change_back(), dos::kOk);
  EXPECT_EQ(current_directory(), before);
}

INSTANTIATE_TEST_SUITE_P(Paths, DirectorySwitch,
                         testing::Values(SwitchCase{"DRIVER\\", "\\", "DRIVER"},
                                         SwitchCase{"DRIVER", "\\", "DRIVER"},
                                         SwitchCase{"C:\\MODULE\\", "DESIGN", "MODULE"},
                                         SwitchCase{"..\\NET\\", "STRATEGY", "NET"},
                                         SwitchCase{kLongPath, "\\", "NET"}),
                         test_support::SpelledName());

}  // namespace
