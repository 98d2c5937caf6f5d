#include "display/display_driver.h"

#include <cstring>

#include "files/directory_switch.h"
#include "config/configuration_area.h"
#include "platform/dos.h"

namespace display {
namespace {

uint16_t g_scratch_segment = 0;

// The scratch block, allocated with every load (the editor loads its driver
// once) just below the driver's block, and kept for the whole run.
bool allocate_scratch() {
  g_scratch_segment = 0;
  uint16_t segment = 0, largest = 0;
  if (dos::allocate(kScratchParagraphs, &segment, &largest) != dos::kOk) return false;
  g_scratch_segment = segment;
  std::memset(dos::linear(segment, 0, kScratchParagraphs * 16u), 0, kScratchParagraphs * 16u);
  return true;
}

dos::FarPtr driver_entry() {
  if (g_scratch_segment == 0) return {};
  const uint8_t* link = scratch_bytes(kLinkOffset, 6);
  return dos::FarPtr{dos::peek16(link + 2), dos::peek16(link + 4)};
}

}  // namespace

dos::FarPtr scratch(uint16_t offset) {
  if (g_scratch_segment == 0) return {};
  return dos::FarPtr{offset, g_scratch_segment};
}

uint8_t* scratch_bytes(uint16_t offset, uint32_t count) {
  if (g_scratch_segment == 0) return nullptr;
  return dos::linear(g_scratch_segment, offset, count);
}

bool driver_loaded() { return !driver_entry().is_null(); }

uint32_t call_driver(uint16_t function, std::initializer_list<uint16_t> args) {
  const dos::FarPtr entry = driver_entry();
  if (entry.is_null()) return 0;
  uint16_t words[16];
  int count = 0;
  words[count++] = function;
  for (uint16_t a : args) {
    if (count < 16) words[count++] = a;
  }
  return dos::far_call(entry, words, count);
}

bool load_display_driver() {
  if (!allocate_scratch()) return false;
  uint16_t block = 0, largest = 0;
  if (dos::allocate(kDriverLoadParagraphs, &block, &largest) != dos::kOk) return false;

  // The names are copied out of the configuration so that an unended field
  // cannot run past its width.
  char directory[config::kDriverDirectory.width + 1] = {};
  char file_name[config::kDisplayDriverName.width + 1] = {};
  if (uint8_t* area = config::configuration_area()) {
    config::ConfigurationArea view{area};
    view.copy_text(config::kDriverDirectory, directory);
    view.copy_text(config::kDisplayDriverName, file_name);
  }

  files::change_to_directory(directory);
  if (dos::load_overlay(file_name, block) != dos::kOk) {
    dos::print_string("\r\n$");
    dos::print_string("Display Driver Not Found $");
    dos::free_block(block);
    files::change_back();
    return false;
  }
  std::memset(scratch_bytes(kLinkOffset, 6), 0, 6);
  const dos::FarPtr link = scratch(kLinkOffset);
  dos::far_call(dos::FarPtr{0, block}, {link.segment, link.offset});
  files::change_back();
  return true;
}

}  // namespace display
