#pragma once
// Far pointers, far calls and conventional memory.
//
// The machine keeps a 640 KB conventional-memory arena. A far pointer is a
// segment:offset pair into it (linear address segment * 16 + offset). Code in
// a loaded program file (overlay, display driver, plotter driver) is reached
// through far entries: the platform keeps a table from segment:offset to a
// host routine, so a program can store a far entry in a data block (the
// driver link) and another program can call it later.
#include <cstdint>
#include <initializer_list>

namespace dos {

struct FarPtr {
  uint16_t offset = 0;
  uint16_t segment = 0;
  bool is_null() const { return offset == 0 && segment == 0; }
  uint32_t linear() const { return (uint32_t(segment) << 4) + offset; }
  friend bool operator==(FarPtr a, FarPtr b) { return a.offset == b.offset && a.segment == b.segment; }
};

// A far routine. `words` holds the pushed 16-bit arguments in push order
// (first argument first); a far pointer is pushed segment first, then offset.
// The result is DX:AX (AX in the low half).
using FarProc = uint32_t (*)(const uint16_t* words, int count);

constexpr uint32_t kConventionalBytes = 640u * 1024u;

// Host address of conventional-memory byte segment:offset, or nullptr when
// the linear address lies outside the arena (or `count` bytes from it would).
uint8_t* linear(uint16_t segment, uint16_t offset, uint32_t count = 1);
inline uint8_t* linear(FarPtr p, uint32_t count = 1) { return linear(p.segment, p.offset, count); }

// Makes `proc` reachable at `at`. Replaces an earlier routine at that place.
void register_far_proc(FarPtr at, FarProc proc);
// Makes `proc` reachable in `segment` at the next free offset (3-byte slots
// after 0) and returns its address.
FarPtr register_far_proc(uint16_t segment, FarProc proc);
// Forgets every far routine of `segment` (its block was freed).
void forget_far_procs(uint16_t segment);

// Calls the far routine at `entry`; returns 0 when nothing is registered there.
uint32_t far_call(FarPtr entry, const uint16_t* words, int count);
inline uint32_t far_call(FarPtr entry, std::initializer_list<uint16_t> words) {
  return far_call(entry, words.begin(), int(words.size()));
}
// A far routine found once, for a caller that calls the same entry again and
// again: the host routine, its code segment and the table generation it was
// found in. It stays right as long as far_table_generation() is unchanged.
struct FarEntry {
  FarProc proc = nullptr;  // nullptr: nothing is registered there
  uint16_t segment = 0;
  uint32_t generation = 0;
};
FarEntry find_far_entry(FarPtr entry);
// Changes with every registration and every forgetting of far routines.
uint32_t far_table_generation();
// far_call of a routine found by find_far_entry: 0 when it found nothing.
uint32_t call_far_entry(const FarEntry& entry, const uint16_t* words, int count);

// Segment of the far routine that is running now (its code segment); 0 outside any.
uint16_t current_code_segment();

// Little-endian access to arena words.
inline uint16_t peek16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }
inline void poke16(uint8_t* p, uint16_t v) {
  p[0] = uint8_t(v);
  p[1] = uint8_t(v >> 8);
}

}  // namespace dos
