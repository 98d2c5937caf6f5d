#pragma once
// A headless machine in the build's workspace with a configuration area that
// names the display driver, for the display tests.
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>

#include "config/configuration_area.h"
#include "platform/dos.h"
#include "platform/ega.h"
#include "platform/machine.h"

namespace display_test {

// Starts the machine with the workspace as drive C:'s root, shrinks the
// program block and sets up a configuration area naming `driver` in
// `directory`.
inline void start_machine(const char* directory = "DRIVER\\", const char* driver = "GRDRVA.DRV") {
  std::filesystem::current_path(PCB_WORKSPACE);
  machine::Options options;
  options.headless = true;
  machine::start(options);
  uint16_t largest = 0, data = 0;
  dos::resize(dos::psp_segment(), 0x100, &largest);
  dos::allocate(0x60, &data, &largest);
  uint8_t* area = dos::linear(data, 0, config::kConfigurationBytes);
  std::memset(area, 0, config::kConfigurationBytes);
  config::ConfigurationArea view{area};
  view.set_text(config::kDriverDirectory, directory);
  view.set_text(config::kDisplayDriverName, driver);
  config::set_configuration_area(area);
}

inline std::string current_directory() {
  char dir[64] = {};
  dos::get_current_directory(0, dir);
  return dir;
}

// Largest block DOS could still give.
inline uint16_t largest_free() {
  uint16_t segment = 0, largest = 0;
  dos::allocate(0xFFFF, &segment, &largest);
  return largest;
}

// Pixels of the whole screen with a colour other than 0.
inline int lit_pixels() {
  int n = 0;
  for (int y = 0; y < ega::kHeight; ++y)
    for (int x = 0; x < ega::kWidth; ++x) n += ega::pixel(x, y) != 0;
  return n;
}

}  // namespace display_test
