// Program files looked at by their bytes: the start routine in the dynamic
// symbol table, and the loaded parts of the file.
#include "platform/program_image.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/program_file.h"

namespace {

namespace fs = std::filesystem;

std::vector<uint8_t> file_bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

const fs::path kWorkspace = PCB_WORKSPACE;

// Catches our program files not recognised, and other shared objects (the
// machine library, a library whose only export is another function, an
// object with the start routine only as an undefined import) taken for ours.
TEST(ProgramImage, OnlyFilesThatDefineTheStartRoutineAreOurs) {
  for (const fs::path& ours : {kWorkspace / "DRIVER" / "GRDRVA.DRV", kWorkspace / "BRDCONF.OVL"}) {
    const std::vector<uint8_t> file = file_bytes(ours);
    ASSERT_FALSE(file.empty()) << ours;
    EXPECT_TRUE(program_image::exports_function(file, PCB_START_SYMBOL)) << ours;
    EXPECT_FALSE(program_image::exports_function(file, "pcb_star")) << ours;
    EXPECT_FALSE(program_image::exports_function(file, "pcb_start_")) << ours;
  }
  const std::vector<uint8_t> probe = file_bytes(PCB_CONSTRUCTOR_PROBE);
  EXPECT_TRUE(program_image::exports_function(probe, "probe_entry"));
  EXPECT_FALSE(program_image::exports_function(probe, PCB_START_SYMBOL));
  const std::vector<uint8_t> machine = file_bytes(fs::path(PCB_BINARY_DIR) / "libpcbplatform.so");
  EXPECT_FALSE(program_image::exports_function(machine, PCB_START_SYMBOL));
  // The editor imports dos::open from the machine library: an undefined
  // entry of its table is not an export.
  const char kDosOpen[] = "_ZN3dos4openEPKchPt";
  EXPECT_TRUE(program_image::exports_function(machine, kDosOpen));
  EXPECT_FALSE(
      program_image::exports_function(file_bytes(fs::path(PCB_BINARY_DIR) / "pcbedit"), kDosOpen));
}

// Catches a reader that reads past a file cut short anywhere, or accepts a
// file whose header is changed in the fields it checks.
TEST(ProgramImage, DamagedFilesAreNotOurs) {
  const std::vector<uint8_t> file = file_bytes(kWorkspace / "DRIVER" / "GRDRVA.DRV");
  ASSERT_GT(file.size(), 4096u);
  for (size_t cut : {size_t(0), size_t(4), size_t(63), size_t(64), size_t(1000), file.size() / 2,
                     file.size() - 1}) {
    const std::vector<uint8_t> part(file.begin(), file.begin() + long(cut));
    EXPECT_FALSE(program_image::exports_function(part, PCB_START_SYMBOL)) << cut;
  }
  struct Change {
    size_t at;
    uint8_t value;
  };
  for (const Change& change :
       {Change{0, 0x7E}, Change{4, 1}, Change{5, 2}, Change{16, 2}, Change{18, 3}}) {
    std::vector<uint8_t> damaged = file;
    damaged[change.at] = change.value;
    EXPECT_FALSE(program_image::exports_function(damaged, PCB_START_SYMBOL)) << change.at;
    EXPECT_TRUE(program_image::loaded_ranges(damaged).empty()) << change.at;
  }
}

// Catches loaded parts that miss the overlay's image, reach past the file,
// or take in the debugging data.
TEST(ProgramImage, LoadedRangesHoldTheOverlayImageOnce) {
  const std::vector<uint8_t> file = file_bytes(kWorkspace / "BRDCONF.OVL");
  const std::vector<program_image::FileRange> ranges = program_image::loaded_ranges(file);
  ASSERT_FALSE(ranges.empty());
  const char label[] = "Grid Dots";
  int in_loaded = 0, in_file = 0;
  for (size_t i = 0; i + sizeof label - 1 <= file.size(); ++i) {
    if (std::memcmp(&file[i], label, sizeof label - 1) != 0) continue;
    ++in_file;
    for (const program_image::FileRange& r : ranges) {
      if (i >= r.offset && i < r.offset + r.size) ++in_loaded;
    }
  }
  for (const program_image::FileRange& r : ranges) EXPECT_LE(r.offset + r.size, file.size());
  EXPECT_EQ(in_loaded, 1);
  EXPECT_EQ(in_file, 1);  // no second copy anywhere, debugging data included
}

}  // namespace
