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
constexpr uint16_t kScratchParagraphs = (kBitmapOffset + kBitmapBytes + 15) / 16;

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

// Far address of `offset` in the scratch block (null before the first load).
dos::FarPtr scratch(uint16_t offset);
// Host address of scratch bytes.
uint8_t* scratch_bytes(uint16_t offset, uint32_t count = 1);

}  // namespace display
