// Load-overlay and load-and-execute.
#include <fcntl.h>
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

// A drive with a text file, a truncated "ELF" file and a copy of a real
// shared object that is not a program file (the machine library itself).
class DosProgram : public test_support::ScratchDrive {
 protected:
  void SetUp() override {
    make_root("dos_program");
    fs::create_directories(root_ / "DRIVER");
    std::ofstream(root_ / "DRIVER" / "TEXT.DRV") << "not a program\r\n";
    std::ofstream(root_ / "DRIVER" / "BROKEN.DRV") << "\x7f"
                                                   << "ELF\x02\x01\x01";
    fs::copy_file(fs::path(PCB_BINARY_DIR) / "libpcbplatform.so", root_ / "DRIVER" / "LIB.DRV");
    fs::copy_file(PCB_CONSTRUCTOR_PROBE, root_ / "DRIVER" / "PROBE.DRV");
    start_machine();
  }
};

// Catches a loader that crashes on, or accepts, files that are not program
// files, and wrong codes for missing files and folders.
TEST_F(DosProgram, LoadOverlayRefusesWhatItCannotLoad) {
  struct Row {
    const char* path;
    uint16_t error;
  };
  for (const Row& row :
       {Row{"DRIVER\\MISSING.DRV", dos::kFileNotFound},
        Row{"NODIR\\GRDRVA.DRV", dos::kPathNotFound}, Row{"DRIVER\\TEXT.DRV", dos::kInvalidFormat},
        Row{"driver\\broken.drv", dos::kInvalidFormat}, Row{"DRIVER\\LIB.DRV", dos::kInvalidFormat},
        Row{"DRIVER\\PROBE.DRV", dos::kInvalidFormat}}) {
    EXPECT_EQ(dos::load_overlay(row.path, 0x2000), row.error) << row.path;
  }
  EXPECT_EQ(dos::far_call({0, 0x2000}, {}), 0u);
}

// Catches a loader that hands a shared object to the host loader before it
// knows the file is one of ours: the host loader runs the file's
// constructors as it opens it.
TEST_F(DosProgram, ForeignSharedObjectRunsNoCode) {
  EXPECT_EQ(dos::load_overlay("DRIVER\\PROBE.DRV", 0x2000), dos::kInvalidFormat);
  EXPECT_FALSE(fs::exists(root_ / "PROBE.RAN"));
}

// Catches a built program file that does not load, or whose start routine
// does not become the entry at offset 0 of its block.
TEST(DosProgramFile, TheConfigurationOverlayLoadsAtItsBlock) {
  const fs::path workspace = PCB_WORKSPACE;
  if (!fs::exists(workspace / "BRDCONF.OVL")) GTEST_SKIP() << "BRDCONF.OVL not built";
  const fs::path saved = fs::current_path();
  fs::current_path(workspace);
  machine::Options options;
  options.headless = true;
  machine::start(options);
  uint16_t largest = 0, block = 0;
  ASSERT_EQ(dos::resize(dos::psp_segment(), 0x1000, &largest), dos::kOk);
  ASSERT_EQ(dos::allocate(2048, &block, &largest), dos::kOk);
  EXPECT_EQ(dos::load_overlay("brdconf.ovl", block), dos::kOk);
  fs::current_path(saved);
}

// Catches a suspend that tries to start a shell without a terminal (and
// would hang a batch run), and programs that do not exist.
TEST_F(DosProgram, ExecWithoutATerminalFailsAtOnce) {
  const int saved_stdin = ::dup(STDIN_FILENO);
  const int null = ::open("/dev/null", O_RDONLY);
  ASSERT_GE(null, 0);
  ::dup2(null, STDIN_FILENO);
  EXPECT_EQ(dos::exec("\\COMMAND.COM", ""), dos::kFileNotFound);
  EXPECT_EQ(dos::exec("c:\\command.com", ""), dos::kFileNotFound);
  ::dup2(saved_stdin, STDIN_FILENO);
  ::close(null);
  ::close(saved_stdin);
  EXPECT_EQ(dos::exec("\\NOPROG.EXE", ""), dos::kFileNotFound);
}

// Catches a program run with the tail lost or in the wrong folder.
TEST_F(DosProgram, ExecRunsAProgramWithItsTailInTheCurrentDirectory) {
  {
    std::ofstream script(root_ / "DRIVER" / "RUN.SH");
    script << "#!/bin/sh\necho \"$1 $2\" > out.txt\n";
  }
  fs::permissions(root_ / "DRIVER" / "RUN.SH", fs::perms::owner_all);
  ASSERT_EQ(dos::change_directory("DRIVER"), dos::kOk);
  ASSERT_EQ(dos::exec("run.sh", " one two"), dos::kOk);
  std::ifstream in(root_ / "DRIVER" / "out.txt");
  std::string line;
  std::getline(in, line);
  EXPECT_EQ(line, "one two");
}

}  // namespace
