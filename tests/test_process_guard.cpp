// Linked into every test binary: a process that ends while a test is still
// running fails. A headless machine ends the process with status 0 when a
// program waits for a key after its key script is used up; without this, a
// test stopped halfway that way would count as passed, and in a run of the
// whole binary every test after it would silently not run.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// The process running the current test (0 between tests). A death test's
// child is another process and may end as its test expects.
pid_t g_test_process = 0;
const char* g_test_name = "";

void fail_if_ended_in_test() {
  if (g_test_process != ::getpid()) return;
  std::fflush(stdout);
  std::fprintf(stderr, "the process ended in the middle of test %s\n", g_test_name);
  std::_Exit(1);
}

class TestProcessGuard : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo& info) override {
    name_ = std::string(info.test_suite_name()) + "." + info.name();
    g_test_name = name_.c_str();
    g_test_process = ::getpid();
  }
  void OnTestEnd(const testing::TestInfo&) override { g_test_process = 0; }

  std::string name_;
};

const bool g_installed = [] {
  testing::UnitTest::GetInstance()->listeners().Append(new TestProcessGuard);
  return std::atexit(fail_if_ended_in_test) == 0;
}();

}  // namespace
