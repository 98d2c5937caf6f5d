// Conventional memory: the 640 KB arena, the chain of memory control blocks
// that DOS keeps in it, and the running program's prefix.
//
// As in DOS, each block is preceded by a one-paragraph control block: a
// signature byte ('M', or 'Z' for the last block), the owner's prefix segment
// (0 = free) and the size in paragraphs. The chain is read from the arena on
// every call, so a program that writes over a control block finds code 7
// ("memory control blocks destroyed") at its next memory call, as it would.
#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "dos_paths.h"
#include "internal.h"
#include "platform/dos.h"

namespace dos {
namespace {

constexpr uint16_t kPspSegment = 0x0800;  // below it: the system's memory
constexpr uint16_t kFirstControlBlock = kPspSegment - 1;
constexpr uint16_t kTopSegment = uint16_t(kConventionalBytes >> 4);  // A000 hex
constexpr uint8_t kMiddleSignature = 'M';
constexpr uint8_t kLastSignature = 'Z';
constexpr uint16_t kFreeOwner = 0;

// Program prefix layout.
constexpr uint16_t kPspTopOfMemory = 0x02;
constexpr uint16_t kPspTailLength = 0x80;
constexpr uint16_t kPspTailText = 0x81;
constexpr size_t kTailMaxChars = 126;  // the carriage return takes the 127th byte

alignas(16) std::array<uint8_t, kConventionalBytes> g_arena;

struct Block {
  uint16_t control;  // segment of the control block; the block starts one paragraph later
  uint16_t owner;
  uint16_t size;  // paragraphs
  uint16_t segment() const { return uint16_t(control + 1); }
  bool is_free() const { return owner == kFreeOwner; }
};

uint8_t* control_bytes(uint16_t control) { return g_arena.data() + (uint32_t(control) << 4); }

// Reads the chain; false when a control block is damaged or the chain does
// not end exactly at the top of memory.
bool read_chain(std::vector<Block>* blocks) {
  blocks->clear();
  uint32_t control = kFirstControlBlock;
  while (control < kTopSegment) {
    const uint8_t* mcb = control_bytes(uint16_t(control));
    const uint8_t signature = mcb[0];
    if (signature != kMiddleSignature && signature != kLastSignature) return false;
    Block b{uint16_t(control), peek16(mcb + 1), peek16(mcb + 3)};
    const uint32_t next = control + 1 + b.size;
    if (next > kTopSegment) return false;
    blocks->push_back(b);
    if (signature == kLastSignature) return next == kTopSegment;
    control = next;
  }
  return false;
}

void write_chain(const std::vector<Block>& blocks) {
  for (size_t i = 0; i < blocks.size(); ++i) {
    uint8_t* mcb = control_bytes(blocks[i].control);
    mcb[0] = i + 1 == blocks.size() ? kLastSignature : kMiddleSignature;
    poke16(mcb + 1, blocks[i].owner);
    poke16(mcb + 3, blocks[i].size);
  }
}

// Joins neighbouring free blocks (each join gains the control paragraph).
void merge_free(std::vector<Block>* blocks) {
  for (size_t i = 0; i + 1 < blocks->size();) {
    Block& a = (*blocks)[i];
    const Block& b = (*blocks)[i + 1];
    if (a.is_free() && b.is_free()) {
      a.size = uint16_t(a.size + 1 + b.size);
      blocks->erase(blocks->begin() + long(i) + 1);
    } else {
      ++i;
    }
  }
}

// Cuts block i to `paragraphs`, the rest becoming a free block after it.
void split(std::vector<Block>* blocks, size_t i, uint16_t paragraphs) {
  Block& b = (*blocks)[i];
  if (b.size <= paragraphs) return;
  Block rest{uint16_t(b.control + 1 + paragraphs), kFreeOwner, uint16_t(b.size - paragraphs - 1)};
  b.size = paragraphs;
  blocks->insert(blocks->begin() + long(i) + 1, rest);
  merge_free(blocks);
}

uint16_t largest_free(const std::vector<Block>& blocks) {
  uint16_t largest = 0;
  for (const Block& b : blocks) {
    if (b.is_free()) largest = std::max(largest, b.size);
  }
  return largest;
}

// Index of the allocated block that starts at `segment`, or -1.
long find_allocated(const std::vector<Block>& blocks, uint16_t segment) {
  for (size_t i = 0; i < blocks.size(); ++i) {
    if (blocks[i].segment() == segment && !blocks[i].is_free()) return long(i);
  }
  return -1;
}

}  // namespace

uint16_t allocate(uint16_t paragraphs, uint16_t* segment, uint16_t* largest) {
  std::vector<Block> blocks;
  if (!read_chain(&blocks)) return kMemoryBlocksDestroyed;
  merge_free(&blocks);
  for (size_t i = 0; i < blocks.size(); ++i) {
    if (!blocks[i].is_free() || blocks[i].size < paragraphs) continue;
    blocks[i].owner = kPspSegment;
    const uint16_t start = blocks[i].segment();
    split(&blocks, i, paragraphs);
    write_chain(blocks);
    if (segment) *segment = start;
    return kOk;
  }
  write_chain(blocks);
  if (largest) *largest = largest_free(blocks);
  return kInsufficientMemory;
}

uint16_t resize(uint16_t segment, uint16_t paragraphs, uint16_t* largest) {
  std::vector<Block> blocks;
  if (!read_chain(&blocks)) return kMemoryBlocksDestroyed;
  merge_free(&blocks);
  const long found = find_allocated(blocks, segment);
  if (found < 0) return kInvalidBlockAddress;
  const size_t i = size_t(found);
  const bool next_free = i + 1 < blocks.size() && blocks[i + 1].is_free();
  const uint32_t available = blocks[i].size + (next_free ? 1u + blocks[i + 1].size : 0u);
  if (paragraphs > available) {
    write_chain(blocks);
    if (largest) *largest = uint16_t(available);
    return kInsufficientMemory;
  }
  if (paragraphs > blocks[i].size) {
    blocks[i].size = uint16_t(available);
    blocks.erase(blocks.begin() + long(i) + 1);
  }
  split(&blocks, i, paragraphs);
  write_chain(blocks);
  return kOk;
}

uint16_t free_block(uint16_t segment) {
  std::vector<Block> blocks;
  if (!read_chain(&blocks)) return kMemoryBlocksDestroyed;
  const long found = find_allocated(blocks, segment);
  if (found < 0) return kInvalidBlockAddress;
  blocks[size_t(found)].owner = kFreeOwner;
  merge_free(&blocks);
  write_chain(blocks);
  // Code loaded into the block is gone with it.
  forget_far_procs(segment);
  return kOk;
}

uint16_t psp_segment() { return kPspSegment; }

const uint8_t* command_tail() { return linear(kPspSegment, kPspTailLength); }

namespace detail {

uint8_t* arena() { return g_arena.data(); }

void reset_memory(uint16_t psp_paragraphs) {
  g_arena.fill(0);
  forget_all_far_procs();
  close_all_files();
  reset_console();
  host::reset_drive();

  const uint16_t all = uint16_t(kTopSegment - kPspSegment);
  std::vector<Block> blocks{{kFirstControlBlock, kPspSegment, all}};
  if (psp_paragraphs != 0 && psp_paragraphs < all) split(&blocks, 0, psp_paragraphs);
  write_chain(blocks);

  // The prefix starts with an "int 20" (the old way to end) and tells the
  // segment just above the program's memory.
  uint8_t* psp = linear(kPspSegment, 0);
  psp[0] = 0xCD;
  psp[1] = 0x20;
  poke16(psp + kPspTopOfMemory, kTopSegment);
  set_command_tail("");
}

void set_command_tail(const std::string& tail) {
  // DOS keeps the blank that separates the tail from the program name.
  std::string text = tail;
  if (!text.empty() && text[0] != ' ') text.insert(text.begin(), ' ');
  if (text.size() > kTailMaxChars) text.resize(kTailMaxChars);
  uint8_t* psp = linear(kPspSegment, 0);
  psp[kPspTailLength] = uint8_t(text.size());
  std::memcpy(psp + kPspTailText, text.data(), text.size());
  psp[kPspTailText + text.size()] = '\r';
}

}  // namespace detail
}  // namespace dos
