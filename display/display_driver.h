#pragma once
// The display driver as the editor sees it: the loader, the driver link the
// driver's start routine fills in, and calls of its function entry.
//
// The service layer keeps a small scratch block of conventional memory of its
// own, allocated just before the driver's load block: the driver link, the
// words the driver writes back (status, work-buffer segment, screen size), the
// counted string handed to its text function and room for one logo bitmap.
// They must be in conventional memory because the driver is handed far
// addresses; a block of our own keeps them apart from the editor's data,
// whose layout beyond the configuration area this layer does not own.
#include <bit>
#include <cstddef>
#include <cstring>
#include <cstdint>
#include <initializer_list>

#include "platform/far.h"

namespace display {

// Driver function numbers used by the screen services.
enum DriverFunction : uint16_t {
  kDriverInitialise = 0,
  kDriverClose = 2,
  kDriverIdentify = 4,
  kDriverGetSize = 6,
  kDriverSetOrigin = 8,
  kDriverSetWindow = 10,
  kDriverClearRectangle = 12,
  kDriverInvertRectangle = 14,
  kDriverSaveArea = 16,
  kDriverRestoreArea = 18,
  kDriverGridDots = 24,
  kDriverSetDivisor = 30,
  kDriverSetColour = 34,
  kDriverMoveTo = 38,
  kDriverMoveBy = 40,
  kDriverLine = 42,
  kDriverOpenLine = 46,  // a line without its last pixel at divisors up to 2
  kDriverLineBy = 44,
  kDriverBitmap = 52,
  kDriverTextAt = 56,
  kDriverXorMode = 68,
  kDriverOrMode = 70,
  kDriverEllipse = 80,
  kDriverThickLine = 88,
  kDriverFillRectangle = 90,
  kDriverCallList = 92,  // runs a list of calls; gives the number it ran
};

// 48 kB for the driver; it gives back what it does not need.
constexpr uint16_t kDriverLoadParagraphs = 3072;

// Places in the scratch block.
constexpr uint16_t kLinkOffset = 0;         // driver link: value, entry offset, entry segment
constexpr uint16_t kStatusOffset = 6;       // status byte of driver function 0
constexpr uint16_t kWorkSegmentOffset = 8;  // work-buffer segment from driver function 0
constexpr uint16_t kXMaxOffset = 10;        // screen size from driver function 6
constexpr uint16_t kYMaxOffset = 12;
constexpr uint16_t kStringOffset = 16;  // counted string: length byte, up to 80 characters
constexpr uint16_t kStringChars = 80;
constexpr uint16_t kBitmapOffset = 112;  // one bitmap at a time
constexpr uint16_t kBitmapBytes = 3072;
// The list of gathered calls: for each call its word count, then its
// function number and argument words.
constexpr uint16_t kCallListOffset = kBitmapOffset + kBitmapBytes;
constexpr uint16_t kCallListWords = 2048;
constexpr uint16_t kScratchParagraphs = (kCallListOffset + 2 * kCallListWords + 15) / 16;

// Allocates the driver load block, changes to the configured driver directory,
// loads the configured driver file and runs its start routine with the far
// address of the driver link; changes back on every path. A missing or
// unloadable file prints "Display Driver Not Found " after a line end and
// fails; a lack of memory fails without a message.
bool load_display_driver();

// True once a driver's start routine has filled the link.
bool driver_loaded();

// Calls the driver's function entry with the function number and its
// argument words (far pointers as segment, offset). 0 without a driver.
uint32_t call_driver(uint16_t function, std::initializer_list<uint16_t> args);

namespace detail {
// The colour and draw mode the driver holds as far as this layer knows, so
// that a call setting what it already holds is left out: every drawing
// service sets both before it draws, and most of them find them set.
// call_driver keeps it: it is forgotten with any call that may change them
// behind this layer's back (initialise, close, restoring kept settings,
// single-colour mode, any function not known to leave them alone), with a
// new driver link or far-call table and with every driver load.
struct KnownPen {
  int16_t colour = -1;  // -1: not known
  int16_t mode = -1;    // kDriverXorMode, kDriverOrMode or -1
};
extern KnownPen g_pen;

// Drawing calls gathered while a DriverCallBatch lives. Only calls whose
// result nobody reads and that read nothing from the scratch block go in:
// they wait in the list in the scratch block, in order, and the driver runs
// them all in one call. Any other call sends the list first.
struct CallList {
  int depth = 0;                 // open batches
  uint16_t words = 0;            // words in the list
  uint16_t calls = 0;            // calls in the list
  bool unsupported = false;      // the driver did not run a list: no more lists
  uint8_t* host = nullptr;       // host address of the list's first word
};
extern CallList g_list;
}  // namespace detail

// While one lives, drawing calls whose result nobody reads (lines, shapes,
// colour, mode, window, origin, divisor, clears and fills) are gathered and
// the driver runs them as one list: when the list is full, before any other
// call, at send_driver_calls() and when the outermost batch ends. The screen
// is the same as with the calls one by one once the list is sent; whoever
// looks at the screen itself in between sends it first.
class DriverCallBatch {
 public:
  DriverCallBatch();
  ~DriverCallBatch();
  DriverCallBatch(const DriverCallBatch&) = delete;
  DriverCallBatch& operator=(const DriverCallBatch&) = delete;
};
// Sends the gathered calls now.
void send_driver_calls();

// call_driver of a drawing call that leaves the colour and mode alone and
// whose result nobody reads (lines, thick lines, ellipses), put straight
// into the list while a batch is open. The words come as arguments, so that
// each goes from a register into the list.
namespace detail {
// Appends a call to the open list when there is one with room for it;
// false (nothing done) otherwise.
template <class... Words>
inline bool gather(DriverFunction function, Words... words) {
  constexpr std::size_t n = sizeof...(Words);
  static_assert(n < 8, "a drawing call has a few argument words");
  CallList& list = g_list;
  if (list.depth <= 0 || list.unsupported || list.host == nullptr ||
      list.words + 2 + n > kCallListWords)
    return false;
  uint8_t* at = list.host + 2 * list.words;
  auto put = [&at](uint16_t v) {
    if constexpr (std::endian::native == std::endian::little)
      std::memcpy(at, &v, 2);  // the list's words are little-endian
    else
      dos::poke16(at, v);
    at += 2;
  };
  put(uint16_t(n + 1));
  put(function);
  (put(uint16_t(words)), ...);
  list.words = uint16_t(list.words + 2 + n);
  ++list.calls;
  return true;
}
}  // namespace detail

// call_driver of a drawing call that leaves the colour and mode alone and
// whose result nobody reads (lines, thick lines, ellipses), put straight
// into the list while a batch is open. The words come as arguments, so that
// each goes from a register into the list.
template <class... Words>
inline uint32_t draw_call(DriverFunction function, Words... words) {
  if (detail::gather(function, words...)) return 0;
  return call_driver(function, {uint16_t(words)...});
}

// call_driver of the colour (function 34) and of the draw mode (68 or 70),
// left out at once when the driver is known to hold them, and gathered as
// call_driver would gather them.
inline void set_driver_colour(uint16_t colour) {
  detail::KnownPen& pen = detail::g_pen;
  if (pen.colour == int16_t(colour)) return;
  if (colour <= 15 && detail::gather(kDriverSetColour, colour)) {
    pen.colour = int16_t(colour);
    return;
  }
  call_driver(kDriverSetColour, {colour});
}
inline void set_driver_mode(DriverFunction xor_or_or) {
  detail::KnownPen& pen = detail::g_pen;
  if (pen.mode == int16_t(xor_or_or)) return;
  if (detail::gather(xor_or_or)) {
    pen.mode = int16_t(xor_or_or);
    return;
  }
  call_driver(xor_or_or, {});
}

// Far address of `offset` in the scratch block (null before the first load).
dos::FarPtr scratch(uint16_t offset);
// Host address of scratch bytes.
uint8_t* scratch_bytes(uint16_t offset, uint32_t count = 1);

}  // namespace display
