#include "display/display_driver.h"

#include <algorithm>
#include <cstring>

#include "files/directory_switch.h"
#include "config/configuration_area.h"
#include "platform/dos.h"

namespace display {

namespace detail {
KnownPen g_pen;
}  // namespace detail

namespace {

uint16_t g_scratch_segment = 0;

// The driver's function entry as last found: the link it was read from and
// the routine the far-call table gave for it. The link is read at every call
// (the driver may fill it again); the table is asked again only when the
// link or the table changed.
struct ResolvedEntry {
  dos::FarPtr at;
  dos::FarEntry entry;
};
ResolvedEntry g_resolved;

// Driver functions that leave the colour, the draw function and
// single-colour mode as they are.
bool leaves_pen_alone(uint16_t function) {
  switch (function) {
    case 4: case 6: case 8: case 10: case 12: case 14: case 16: case 18: case 20: case 24:
    case 26: case 28: case 30: case 32: case 36: case 38: case 40: case 42: case 44: case 46:
    case 48: case 50: case 52: case 54: case 56: case 58: case 60: case 62: case 64: case 72:
    case 74: case 76: case 78: case 80: case 82: case 84: case 86: case 88: case 90:
      return true;
    default:
      return false;
  }
}

// Host address of the scratch block's first byte (the arena does not move).
uint8_t* g_scratch_host = nullptr;

using detail::g_pen;
using detail::KnownPen;

// The scratch block, allocated with every load (the editor loads its driver
// once) just below the driver's block, and kept for the whole run.
bool allocate_scratch() {
  g_scratch_segment = 0;
  g_scratch_host = nullptr;
  uint16_t segment = 0, largest = 0;
  if (dos::allocate(kScratchParagraphs, &segment, &largest) != dos::kOk) return false;
  g_scratch_segment = segment;
  g_scratch_host = dos::linear(segment, 0, kScratchParagraphs * 16u);
  std::memset(dos::linear(segment, 0, kScratchParagraphs * 16u), 0, kScratchParagraphs * 16u);
  return true;
}

dos::FarPtr driver_entry() {
  if (g_scratch_host == nullptr) return {};
  const uint8_t* link = g_scratch_host + kLinkOffset;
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
  if (!(g_resolved.at == entry) || g_resolved.entry.generation != dos::far_table_generation()) {
    g_resolved = {entry, dos::find_far_entry(entry)};
    g_pen = KnownPen{};
  }
  if (function == kDriverSetColour) {
    const uint16_t colour = args.size() != 0 ? *args.begin() : 0;
    if (g_pen.colour == int16_t(colour)) return 0;
    // The driver takes colours 0..15 and ignores any other.
    if (colour <= 15) g_pen.colour = int16_t(colour);
  } else if (function == kDriverXorMode || function == kDriverOrMode) {
    if (g_pen.mode == int16_t(function)) return 0;
    g_pen.mode = int16_t(function);
  } else if (!leaves_pen_alone(function)) {
    g_pen = KnownPen{};
  }
  constexpr size_t kMaxWords = 16;
  uint16_t words[kMaxWords];
  words[0] = function;
  size_t count = 1;
  for (const uint16_t a : args) {
    if (count == kMaxWords) break;
    words[count++] = a;
  }
  return dos::call_far_entry(g_resolved.entry, words, int(count));
}

bool load_display_driver() {
  g_pen = KnownPen{};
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
