#pragma once
// A fresh headless machine for a test, with its files in a private folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/machine.h"

namespace test_machine {

// The folder that holds this test process's scratch folders; it and all in
// it are removed when the process ends, so runs leave nothing behind.
inline const std::filesystem::path& scratch_root() {
  struct Root {
    std::filesystem::path path = std::filesystem::temp_directory_path() /
                                 ("pcb_platform_" + std::to_string(::getpid()));
    pid_t owner = ::getpid();
    // Only the process that made it removes it: a death test's child ends
    // through exit() too, while its parent still reads the files.
    ~Root() {
      if (::getpid() != owner) return;
      std::error_code ignored;
      std::filesystem::remove_all(path, ignored);
    }
  };
  static const Root root;
  return root.path;
}

inline std::filesystem::path scratch_folder() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(info->test_suite_name()) + "_" + info->name();
  for (char& c : name)
    if (c == '/') c = '_';
  std::filesystem::path dir = scratch_root() / name;
  // Empty at the start: a process killed before its clean-up leaves its
  // folder behind, and a later process may be given the same number.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

inline machine::Options headless(const std::string& keys = "", const std::string& events = "") {
  machine::Options options;
  options.headless = true;
  options.keys = keys;
  options.events = events;
  return options;
}

inline std::string read_text(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace test_machine
