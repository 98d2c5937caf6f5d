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

// Runs of CPU accesses, each the same as its byte-by-byte loop in the
// register state of the moment and with the same latches afterwards, only
// faster. Offsets count on modulo 65,536, as the byte loop's would.
//
// modify: read(offset) then write(offset, value), as a read-modify-write
// instruction (or, and, xor with memory) does; the latches end up holding
// the bytes the read found.
void modify(uint16_t offset, uint8_t value);
// modify(offset, value) of each entry, in order: the scattered bytes of a
// line or of a figure's edges, each with its own mask. An entry holds the
// offset in bits 0-15 and the value in bits 16-23.
void modify_list(const uint32_t* entries, uint32_t count);
constexpr uint32_t list_entry(uint16_t offset, uint8_t value) {
  return uint32_t(offset) | uint32_t(value) << 16;
}
// modify of `count` bytes from `offset` on, in ascending order.
void modify_span(uint16_t offset, uint16_t count, uint8_t value);
// modify_span of `rows` rows, `stride` bytes apart, row after row.
void modify_rect(uint16_t offset, uint16_t count, uint16_t rows, uint16_t stride, uint8_t value);
// write(offset + i, value) for i = 0 .. count - 1: the latches stay as they are.
void write_span(uint16_t offset, uint16_t count, uint8_t value);
// read(from + i) then write(to + i, value) for i = 0 .. count - 1: the latch
// copy of write mode 1, or any other write through what the reads loaded.
void copy_span(uint16_t from, uint16_t to, uint16_t count, uint8_t value);

// Register file, reached through port::out8 / port::in8.
void port_out(uint16_t port, uint8_t value);
uint8_t port_in(uint16_t port);
// port_out(port, index) then port_out(port + 1, value) when `port` is the
// sequencer's or the graphics controller's index register; false (nothing
// written) for any other port.
bool port_out_pair(uint16_t port, uint8_t index, uint8_t value);

// Writes to the register ports (and resets) since power-on. A program that
// keeps a copy of the registers it programmed, to leave out writes of the
// values they already hold, knows by it whether anyone else wrote since.
uint32_t register_writes();
// For tests: when not allowed, register_writes() is a new number at every
// look, so that such a program writes every register as if it kept no copy.
void allow_register_copies(bool allowed);

// The sequencer's and graphics controller's registers, indexes included.
struct RegisterFile {
  uint8_t sequencer_index;
  uint8_t sequencer[5];
  uint8_t graphics_index;
  uint8_t graphics[9];
  friend bool operator==(const RegisterFile&, const RegisterFile&) = default;
};
RegisterFile register_file();

// Power-on state: registers at their mode-set values, planes cleared.
void reset();

// For the front ends and tests.
const uint8_t* plane(int index);
uint8_t pixel(int x, int y);  // colour 0..15 of the visible page
// The colours 0..15 of the whole visible page, 640 x 350 bytes row by row.
// The picture is converted from the planes only when they were written
// since the last call.
const uint8_t* page_colours();
// The four latches as the last CPU read left them.
void read_latches(uint8_t out[4]);
// Standard EGA palette (the 16 default colours) as 0xRRGGBB.
uint32_t palette_rgb(uint8_t colour);
// True once after anything wrote to plane memory.
bool take_dirty();

}  // namespace ega
