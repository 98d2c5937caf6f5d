// Find first / find next with DOS wildcards.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "platform/dos.h"
#include "platform/machine.h"
#include "scratch_drive.h"

namespace fs = std::filesystem;

namespace {

// A drive with NET/ holding a few files, a folder and a long host name.
class DosFind : public test_support::ScratchDrive {
 protected:
  void SetUp() override {
    make_root("dos_find");
    fs::create_directories(root_ / "NET" / "OLD");
    for (const char* f :
         {"demo.net", "DEMO2.NET", "cpu.NET", "README", "netlist.txt", "a_long_host_name.net"}) {
      std::ofstream(root_ / "NET" / f) << f;
    }
    start_machine();
  }
  // Every name find first / find next give for `pattern`, or the error of find first.
  static std::set<std::string> find_all(const char* pattern, uint16_t attributes,
                                        uint16_t* first_error) {
    std::set<std::string> names;
    dos::FindData dta{};
    *first_error = dos::find_first(pattern, attributes, &dta);
    if (*first_error) return names;
    uint16_t error = dos::kOk;
    for (int guard = 0; error == dos::kOk && guard < 100; ++guard) {
      names.insert(dta.name);
      error = dos::find_next(&dta);
    }
    EXPECT_EQ(error, dos::kNoMoreFiles);
    EXPECT_EQ(dos::find_next(&dta), dos::kNoMoreFiles);
    return names;
  }
};

using Names = std::set<std::string>;

// Catches wildcard matching that is case-sensitive, lets "*" reach past the
// dot, treats "?" as exactly one character, or lists folders unasked.
TEST_F(DosFind, WildcardsMatchAsDosMatchesThem) {
  struct Row {
    const char* pattern;
    uint16_t attributes;
    Names names;
  };
  const Row rows[] = {
      {"NET\\*.NET", 0, {"CPU.NET", "DEMO.NET", "DEMO2.NET"}},
      {"c:\\net\\demo?.net", 0, {"DEMO.NET", "DEMO2.NET"}},
      {"NET\\D*", 0, {}},
      {"NET\\*", 0, {"README"}},
      {"NET\\*.*", 0, {"CPU.NET", "DEMO.NET", "DEMO2.NET", "NETLIST.TXT", "README"}},
      {"NET\\*.*", 0x10, {"CPU.NET", "DEMO.NET", "DEMO2.NET", "NETLIST.TXT", "OLD", "README"}},
      {"NET\\?????", 0x10, {"OLD"}},
      {"net/CPU.NET", 0, {"CPU.NET"}},
  };
  for (const Row& row : rows) {
    uint16_t error = 0;
    const Names found = find_all(row.pattern, row.attributes, &error);
    EXPECT_EQ(found, row.names) << row.pattern;
    EXPECT_EQ(error, row.names.empty() ? dos::kFileNotFound : dos::kOk) << row.pattern;
  }
}

// Catches a search that ignores the current directory, or a missing folder
// reported as "no files".
TEST_F(DosFind, RelativePatternsAndMissingFolders) {
  uint16_t error = 0;
  ASSERT_EQ(dos::change_directory("NET"), dos::kOk);
  EXPECT_EQ(find_all("C:*.NET", 0, &error), (Names{"CPU.NET", "DEMO.NET", "DEMO2.NET"}));
  dos::FindData dta{};
  EXPECT_EQ(dos::find_first("\\NOWHERE\\*.*", 0, &dta), dos::kPathNotFound);
}

// Catches a transfer area that loses size and attributes, or two searches
// that disturb each other.
TEST_F(DosFind, EntriesCarrySizeAndSearchesAreIndependent) {
  dos::FindData first{}, second{};
  ASSERT_EQ(dos::find_first("NET\\README", 0, &first), dos::kOk);
  EXPECT_EQ(first.size, 6u);
  EXPECT_EQ(first.attribute & 0x10, 0);
  EXPECT_NE(first.date, 0);
  ASSERT_EQ(dos::find_first("NET\\DEMO*.NET", 0, &first), dos::kOk);
  ASSERT_EQ(dos::find_first("NET\\OLD", 0x10, &second), dos::kOk);
  EXPECT_EQ(second.attribute & 0x10, 0x10);
  EXPECT_STREQ(first.name, "DEMO.NET");
  ASSERT_EQ(dos::find_next(&first), dos::kOk);
  EXPECT_STREQ(first.name, "DEMO2.NET");
  EXPECT_EQ(dos::find_next(&second), dos::kNoMoreFiles);
}

}  // namespace
