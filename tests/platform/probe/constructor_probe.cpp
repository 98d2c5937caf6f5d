// A shared object that is not one of our program files: it exports no start
// routine, and its constructor leaves the file PROBE.RAN in the current
// directory, so a test can see whether the overlay loader ran any of its
// code before refusing it.
#include <cstdio>

namespace {

struct LeavesAMark {
  LeavesAMark() {
    if (std::FILE* f = std::fopen("PROBE.RAN", "w")) std::fclose(f);
  }
};
LeavesAMark g_mark;

}  // namespace

extern "C" __attribute__((visibility("default"))) int probe_entry() { return 1; }
