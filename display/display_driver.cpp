#include "display/display_driver.h"

#include <algorithm>
#include <cstring>

#include "files/directory_switch.h"
#include "config/configuration_area.h"
#include "platform/dos.h"

namespace display {

namespace detail {
KnownPen g_pen;
CallList g_list;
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

namespace {

// Drawing calls gathered while a DriverCallBatch lives. Only calls whose
// result nobody reads and that read nothing from the scratch block go in:
// they wait in the list in the scratch block, in order, and the driver runs
// them all in one call. Any other call sends the list first.
using detail::g_list;
using detail::CallList;

bool gathers(uint16_t function) {
  switch (function) {
    case kDriverSetOrigin: case kDriverSetWindow: case kDriverClearRectangle:
    case kDriverInvertRectangle: case kDriverGridDots: case kDriverSetDivisor:
    case kDriverSetColour: case kDriverMoveTo: case kDriverMoveBy: case kDriverLine:
    case kDriverLineBy: case kDriverOpenLine: case 48: case 50: case kDriverXorMode:
    case kDriverOrMode: case 74: case 76: case 78: case kDriverEllipse: case 86:
    case kDriverThickLine: case kDriverFillRectangle:
      return true;
    default:
      return false;
  }
}

// Runs the calls of the list one by one, from call `first` on (a driver that
// does not run lists gets them this way).
void replay_list(uint16_t first) {
  const uint8_t* list = scratch_bytes(kCallListOffset, kCallListWords * 2u);
  uint16_t words[16];
  uint32_t at = 0;
  for (uint16_t call = 0; call < g_list.calls; ++call) {
    const uint16_t count = dos::peek16(list + 2 * at);
    if (call >= first) {
      for (uint16_t i = 0; i < count && i < 16; ++i) words[i] = dos::peek16(list + 2 * (at + 1 + i));
      dos::call_far_entry(g_resolved.entry, words, count);
    }
    at += 1u + count;
  }
}

void send_list() {
  if (g_list.calls == 0) return;
  // Calls gathered without a look at the link go to the driver linked now.
  const dos::FarPtr entry = driver_entry();
  if (!(g_resolved.at == entry) || g_resolved.entry.generation != dos::far_table_generation())
    g_resolved = {entry, dos::find_far_entry(entry)};
  const dos::FarPtr at = scratch(kCallListOffset);
  const uint16_t words[] = {kDriverCallList, at.segment, at.offset, g_list.words};
  const uint32_t ran = dos::call_far_entry(g_resolved.entry, words, 4);
  if (ran != g_list.calls) {
    g_list.unsupported = true;
    replay_list(uint16_t(ran));
  }
  g_list.words = 0;
  g_list.calls = 0;
}

}  // namespace

DriverCallBatch::DriverCallBatch() { ++g_list.depth; }

DriverCallBatch::~DriverCallBatch() {
  if (--g_list.depth == 0) send_list();
}

void send_driver_calls() { send_list(); }

namespace {

constexpr size_t kMostCallWords = 16;

// A new driver link or far-call table: the calls gathered for the driver
// that was there go to it first, and nothing is known of the new one.
[[gnu::noinline]] void resolve_entry(dos::FarPtr entry) {
  if (g_resolved.entry.generation == dos::far_table_generation()) send_list();
  g_list.words = 0;
  g_list.calls = 0;
  g_list.unsupported = false;
  g_resolved = {entry, dos::find_far_entry(entry)};
  g_pen = KnownPen{};
}

// `count` words (function, arguments) as little-endian words at `at`.
void store_words(uint8_t* at, uint16_t function, std::initializer_list<uint16_t> args,
                 size_t count) {
  dos::poke16(at, function);
  const uint16_t* a = args.begin();
  for (size_t i = 1; i < count; ++i) dos::poke16(at + 2 * i, a[i - 1]);
}

[[gnu::noinline]] uint32_t call_now(uint16_t function, std::initializer_list<uint16_t> args,
                                    size_t count) {
  send_list();
  uint16_t words[kMostCallWords];
  words[0] = function;
  std::copy_n(args.begin(), count - 1, words + 1);
  return dos::call_far_entry(g_resolved.entry, words, int(count));
}

}  // namespace

uint32_t call_driver(uint16_t function, std::initializer_list<uint16_t> args) {
  const dos::FarPtr entry = driver_entry();
  if (entry.is_null()) return 0;
  if (!(g_resolved.at == entry) || g_resolved.entry.generation != dos::far_table_generation())
    resolve_entry(entry);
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
  const size_t count = 1 + std::min(args.size(), kMostCallWords - 1);
  if (g_list.depth > 0 && !g_list.unsupported && gathers(function) && g_list.host != nullptr) {
    if (g_list.words + 1 + count > kCallListWords) send_list();
    uint8_t* at = g_list.host + 2 * g_list.words;
    dos::poke16(at, uint16_t(count));
    store_words(at + 2, function, args, count);
    g_list.words = uint16_t(g_list.words + 1 + count);
    ++g_list.calls;
    return 0;
  }
  return call_now(function, args, count);
}

bool load_display_driver() {
  g_pen = KnownPen{};
  g_list = CallList{};
  if (!allocate_scratch()) return false;
  g_list.host = g_scratch_host + kCallListOffset;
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
