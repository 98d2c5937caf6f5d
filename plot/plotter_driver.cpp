/*
 * Loads the configured plotter driver into its own memory block and records the result in one
 * shared PlotterDriver, whose `present` flag decides whether plotter_backend() offers the loaded
 * driver.
 */
#include "plot/plotter_driver.h"

#include "files/directory_switch.h"
#include "config/configuration_area.h"
#include "platform/dos.h"

namespace plot {

PlotterDriver& plotter_driver() {
  static PlotterDriver driver;
  return driver;
}

bool load_plotter_driver() {
  PlotterDriver& driver = plotter_driver();
  uint16_t segment = 0, largest = 0;
  if (dos::allocate(kPlotterDriverParagraphs, &segment, &largest) != dos::kOk) return false;
  const config::ConfigurationArea area(config::configuration_area());
  char directory[config::kDriverDirectory.width + 1];
  char name[config::kPlotterDriverName.width + 1];
  area.copy_text(config::kDriverDirectory, directory);
  area.copy_text(config::kPlotterDriverName, name);
  files::change_to_directory(directory);
  // An empty name counts as not found without trying a load.
  const bool loaded = name[0] != 0 && dos::load_overlay(name, segment) == dos::kOk;
  if (loaded) {
    // The image starts at offset 0 of the block, which is also its start-up entry.
    driver.base = {0, segment};
    dos::far_call(driver.base, nullptr, 0);
  } else {
    dos::print_string("\r\n$");
    dos::print_string("Plotter Driver Not Found $");
    dos::free_block(segment);
  }
  files::change_back();
  driver.present = loaded;
  return loaded;
}

}  // namespace plot
