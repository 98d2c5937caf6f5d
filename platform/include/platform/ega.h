#pragma once
// The EGA: four 64 KB bit planes at segment A000 hex, the sequencer map mask
// and the graphics controller with its latches. The display driver programs
// it through port::out8 and the memory accessors below; the front ends read
// the planes to show the visible page.
#include <cstdint>

namespace ega {

constexpr uint32_t kPlaneBytes = 0x10000;
constexpr int kWidth = 640;
constexpr int kHeight = 350;
constexpr int kBytesPerRow = 80;

// CPU read of A000:offset: loads the four latches, returns the byte of the
// plane chosen by read map select (read mode 0) or the colour-compare result
// (read mode 1).
uint8_t read(uint16_t offset);
// CPU write of A000:offset through the write mode, data rotate/function
// select, bit mask, set/reset and map mask.
void write(uint16_t offset, uint8_t value);

// Register file, reached through port::out8 / port::in8.
void port_out(uint16_t port, uint8_t value);
uint8_t port_in(uint16_t port);

// Power-on state: registers at their mode-set values, planes cleared.
void reset();

// For the front ends and tests.
const uint8_t* plane(int index);
uint8_t pixel(int x, int y);  // colour 0..15 of the visible page
// Standard EGA palette (the 16 default colours) as 0xRRGGBB.
uint32_t palette_rgb(uint8_t colour);
// True once after anything wrote to plane memory.
bool take_dirty();

}  // namespace ega
