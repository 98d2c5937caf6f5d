#pragma once
// What the editor and a plotter driver share: the entry offsets of the
// driver's table, the blocks the editor passes by far address, and the paper
// size codes. The editor's side is plotter_interface.h; the shipped drivers
// in plotters/ and the tests' logging driver include this header only.
//
// A driver's start routine (offset 0 of its block) registers its entries at
// these offsets of its own segment. Each entry takes pushed 16-bit words and
// returns its 8-bit error code in AL (0 = success), except the paper-size
// entry, which returns a far pointer in DX:AX to the two extent words of the
// size it selected (a null pointer: the size is unknown).
#include <cstdint>

namespace plot {

namespace entry {
constexpr uint16_t kPort = 0x03;        // far pointer to the port block (seg, off)
constexpr uint16_t kBeginPlot = 0x06;   // function 0: a plot begins
constexpr uint16_t kEndPlot = 0x09;     // function 1: the plot has ended
constexpr uint16_t kPenSpeed = 0x0C;    // pen speed, units (0 inch, 1 millimetre)
constexpr uint16_t kThirdValue = 0x0F;  // the pen's third value
constexpr uint16_t kSelectPen = 0x15;   // pen (or aperture) number
constexpr uint16_t kDraw = 0x18;        // far pointer to the point block
constexpr uint16_t kCircle = 0x1B;      // far pointer to the circle block
constexpr uint16_t kPaperSize = 0x33;   // size code character
constexpr uint16_t kFlash = 0x36;       // far pointer to the point block
}  // namespace entry

// Point block, 8 bytes: the start point (first, second word), the end point
// (third, fourth word) of a draw; a flash uses the first two words. A pen
// plotter gets Y first, a photo-plotter X first.
constexpr uint16_t kPointBlockBytes = 8;
// Circle block, 6 bytes: first coordinate, second coordinate, radius (always
// the pen-plotter order).
constexpr uint16_t kCircleBlockBytes = 6;
// Port block, 9 bytes: channel (word), baud rate (word), parity (byte: 0
// none, 1 odd, 2 even), word length (byte), stop bits (byte), output handle
// (word: the DOS handle the driver writes the plot to).
constexpr uint16_t kPortBlockBytes = 9;
namespace port {
constexpr uint16_t kChannel = 0, kBaud = 2, kParity = 4, kWordLength = 5, kStopBits = 6,
                   kHandle = 7;
}

// The error code a driver returns when its output did not fit (a short write
// to the output handle), the DOS code of a full disk. It is above the codes
// that have a message, so the error check counts it as success; the editor
// notes it and reports a full disk after a plot to a file.
constexpr uint8_t kDriverDiskFull = 0x27;

// Paper sizes by index 0..8 ("A" .. "E", "A3" .. "A0") and the size code
// character the driver gets for each.
constexpr int kPaperSizes = 9;
constexpr char kPaperSizeCodes[kPaperSizes + 1] = "ABCDE3210";

// Photo-plotter pen calls: in photo-plotter mode the pen number is the
// aperture number (1..128), the pen speed carries the aperture's shape code
// (1 circle, 2 rectangle, 3 line, 4 oval, 0 other) and the third value its two
// sizes in mils (low byte vertical, high byte horizontal).
constexpr uint16_t aperture_sizes_word(uint8_t vertical, uint8_t horizontal) {
  return uint16_t(vertical | (horizontal << 8));
}

}  // namespace plot
