#pragma once
// A started editor whose MODULE directory is a folder of the test's own in
// the workspace, with fresh board, names and file-service state; library
// module files are put there and read back by the test.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "board/board_buffers.h"
#include "config/configuration_area.h"
#include "files/file_services.h"
#include "platform/bios.h"
#include "shell/editor_fixture.h"
#include "shell/view_settings.h"

namespace test_support {

class ModuleDirectory : public ::testing::Test {
 protected:
  static constexpr char kSentinel = 'Z';  // typed last: still waiting when no extra key was taken

  static std::string folder() {
    return std::string("L").append(std::to_string(getpid() % 10000000));
  }
  static std::filesystem::path host() {
    return std::filesystem::path(PCB_WORKSPACE) / "MODULE" / folder();
  }

  void start(const std::string& keys) {
    start_editor(keys + kSentinel);
    std::filesystem::remove_all(host());
    std::filesystem::create_directories(host());
    const std::string configured = "\\MODULE\\" + folder() + "\\";
    config::ConfigurationArea(config::configuration_area())
        .set_text(config::kModuleDirectory, configured.c_str());
    files::file_names() = files::FileNames{};
    files::file_service_state() = files::FileServiceState{};
    shell::view_settings() = shell::ViewSettings{};
    board::make_fresh_board_state();
  }
  void TearDown() override {
    files::abandon();
    std::filesystem::remove_all(host());
  }

  static void put_file(const std::string& name, const std::vector<uint8_t>& bytes) {
    std::ofstream(host() / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  }
  static std::vector<uint8_t> file_bytes(const std::string& name) {
    std::ifstream in(host() / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static bool sentinel_waiting() {
    uint16_t key = 0;
    return bios::check_key(&key) && uint8_t(key) == uint8_t(kSentinel);
  }
  static bool error_bell_rang() { return events().find("tone 1193 3") != std::string::npos; }
};

}  // namespace test_support
