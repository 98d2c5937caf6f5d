#pragma once
// A test fixture whose drive C: is a fresh folder of its own: the folder is
// made (and filled by the test's SetUp), made current, and a headless
// machine is started there; TearDown goes back and removes the folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/machine.h"

namespace test_support {

class ScratchDrive : public ::testing::Test {
 protected:
  // A fresh folder under /tmp whose name begins with `prefix`.
  void make_root(const std::string& prefix) {
    std::string name = "/tmp/" + prefix + "_XXXXXX";
    ASSERT_NE(::mkdtemp(name.data()), nullptr);
    root_ = name;
  }
  // Makes the folder current and starts the machine in it.
  void start_machine() {
    saved_ = std::filesystem::current_path();
    std::filesystem::current_path(root_);
    machine::Options options;
    options.headless = true;
    machine::start(options);
  }
  void TearDown() override {
    if (!saved_.empty()) std::filesystem::current_path(saved_);
    std::filesystem::remove_all(root_);
  }
  std::filesystem::path root_, saved_;
};

}  // namespace test_support
