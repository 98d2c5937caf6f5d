// ELF64 headers, program headers, section headers and the dynamic symbol
// table, read through bounds-checked helpers (see platform/program_image.h).
#include "platform/program_image.h"

#include <cstring>

namespace program_image {
namespace {

// e_ident and the header fields we look at.
constexpr uint8_t kElfClass64 = 2;
// read_bytes() puts fields together low byte first, so files of the other byte order have to be
// refused.
constexpr uint8_t kElfDataLittle = 1;
constexpr uint16_t kSharedObject = 3;  // ET_DYN
#if defined(__x86_64__)
constexpr uint16_t kHostMachine = 62;  // EM_X86_64
#elif defined(__aarch64__)
constexpr uint16_t kHostMachine = 183;  // EM_AARCH64
#else
// On other hosts 0 switches off the machine comparison in is_host_shared_object().
constexpr uint16_t kHostMachine = 0;  // not checked
#endif
constexpr size_t kHeaderBytes = 64;
constexpr size_t kProgramHeaderBytes = 56;
constexpr size_t kSectionHeaderBytes = 64;
constexpr size_t kSymbolBytes = 24;
constexpr uint32_t kLoadableSegment = 1;  // PT_LOAD
constexpr uint32_t kDynamicSymbols = 11;  // SHT_DYNSYM
constexpr uint8_t kGlobalBinding = 1, kWeakBinding = 2;
constexpr uint8_t kFunctionType = 2;
constexpr uint8_t kDefaultVisibility = 0;
constexpr uint16_t kUndefinedSection = 0;

// Little-endian fields at `at`; false when they do not lie in the file.
bool read_bytes(std::span<const uint8_t> file, uint64_t at, size_t n, uint64_t* value) {
  // Compares n with the room left instead of adding at + n, which could wrap around for a huge
  // offset. The first test keeps the subtraction from wrapping. On failure *value is left alone.
  if (at > file.size() || n > file.size() - at) return false;
  uint64_t v = 0;
  // The bytes 34 12 give 0x1234. n must not exceed 8, the width of the result.
  for (size_t i = 0; i < n; ++i) v |= uint64_t(file[size_t(at) + i]) << (8 * i);
  *value = v;
  return true;
}

// Remembers failure across reads: a field outside the file reads as 0 and clears ok, which stays
// false from then on. Callers can read several fields and test ok once before relying on them.
struct Reader {
  std::span<const uint8_t> file;
  bool ok = true;
  uint64_t get(uint64_t at, size_t n) {
    uint64_t v = 0;
    if (!read_bytes(file, at, n, &v)) ok = false;
    return v;
  }
  uint64_t u8(uint64_t at) { return get(at, 1); }
  uint64_t u16(uint64_t at) { return get(at, 2); }
  uint64_t u32(uint64_t at) { return get(at, 4); }
  uint64_t u64(uint64_t at) { return get(at, 8); }
};

// The header of a shared object of this host.
bool is_host_shared_object(std::span<const uint8_t> file) {
  // Has to come before the direct indexing of file[0] to file[5], which has no bounds check of its
  // own.
  if (file.size() < kHeaderBytes) return false;
  if (file[0] != 0x7F || file[1] != 'E' || file[2] != 'L' || file[3] != 'F') return false;
  if (file[4] != kElfClass64 || file[5] != kElfDataLittle) return false;
  Reader r{file};
  if (r.u16(16) != kSharedObject) return false;
  if (kHostMachine != 0 && r.u16(18) != kHostMachine) return false;
  return r.ok;
}

// The table at `offset` of `count` entries of `entry_bytes`, each at least
// `least_bytes`: true when it lies whole in the file.
bool table_fits(std::span<const uint8_t> file, uint64_t offset, uint64_t count,
                uint64_t entry_bytes, uint64_t least_bytes) {
  // An empty table fits whatever its offset and entry size say.
  if (count == 0) return true;
  if (entry_bytes < least_bytes || offset > file.size()) return false;
  // Dividing avoids the overflow that count * entry_bytes could have; the test above has ruled out
  // an entry size of 0, given a least_bytes above 0. With 1000 bytes, offset 400 and entries of
  // 64, 600 / 64 = 9 entries fit and a tenth does not.
  return count <= (file.size() - offset) / entry_bytes;
}

// The zero-ended name at `at` in the string table [table, table + size).
bool name_is(std::span<const uint8_t> file, uint64_t table, uint64_t size, uint64_t at,
             const char* name) {
  const size_t n = std::strlen(name);
  // at counts from the start of the string table. The name and its zero must fit both in the
  // table's stated size and, further down, in the file, since that size comes from the file
  // itself.
  if (at >= size || n + 1 > size - at) return false;  // the name and its zero in the table
  if (table > file.size() || at > file.size() - table) return false;
  const uint64_t start = table + at;
  if (n + 1 > file.size() - start) return false;
  // Checking the zero byte rules out longer names that merely begin with this one.
  return std::memcmp(file.data() + start, name, n) == 0 && file[size_t(start + n)] == 0;
}

}  // namespace

// Lists the parts of the file that its loadable segments take their contents from, in header
// order. The list is empty when the file is no shared object for this host or its program header
// table does not fit.
std::vector<FileRange> loaded_ranges(std::span<const uint8_t> file) {
  std::vector<FileRange> ranges;
  if (!is_host_shared_object(file)) return ranges;
  Reader r{file};
  const uint64_t table = r.u64(32);
  const uint64_t entry_bytes = r.u16(54);
  const uint64_t count = r.u16(56);
  if (!r.ok || !table_fits(file, table, count, entry_bytes, kProgramHeaderBytes)) return ranges;
  for (uint64_t i = 0; i < count; ++i) {
    const uint64_t at = table + i * entry_bytes;
    if (r.u32(at) != kLoadableSegment) continue;
    const uint64_t offset = r.u64(at + 8);
    // This is the segment's size in the file, not in memory, so zero-filled data beyond it is left
    // out.
    const uint64_t size = r.u64(at + 32);
    if (offset >= file.size()) continue;
    const uint64_t room = file.size() - offset;
    // A segment running past the end is cut there: offset 900 and size 300 in a file of 1000 bytes
    // give 100 bytes.
    ranges.push_back(FileRange{size_t(offset), size_t(size < room ? size : room)});
  }
  return ranges;
}

// Looks for a dynamic symbol that is a defined, visible function with this name, without loading
// the file. Damaged tables give false, the same answer as a missing name.
bool exports_function(std::span<const uint8_t> file, const char* name) {
  if (!is_host_shared_object(file)) return false;
  Reader r{file};
  const uint64_t sections = r.u64(40);
  const uint64_t entry_bytes = r.u16(58);
  const uint64_t count = r.u16(60);
  if (!r.ok || !table_fits(file, sections, count, entry_bytes, kSectionHeaderBytes)) return false;
  for (uint64_t i = 0; i < count; ++i) {
    const uint64_t at = sections + i * entry_bytes;
    if (r.u32(at + 4) != kDynamicSymbols) continue;
    const uint64_t symbols = r.u64(at + 24);
    const uint64_t symbols_size = r.u64(at + 32);
    const uint64_t symbol_bytes = r.u64(at + 56);
    // For a symbol table this field is the index of the section with its names.
    const uint64_t link = r.u32(at + 40);
    // Tests the link before it is used as a section index, and the symbol size before it divides
    // symbols_size below, where 0 would be fatal.
    if (!r.ok || link >= count || symbol_bytes < kSymbolBytes) return false;
    const uint64_t strings_at = sections + link * entry_bytes;
    const uint64_t strings = r.u64(strings_at + 24);
    const uint64_t strings_size = r.u64(strings_at + 32);
    const uint64_t symbol_count = symbols_size / symbol_bytes;
    if (!r.ok || !table_fits(file, symbols, symbol_count, symbol_bytes, kSymbolBytes)) {
      return false;
    }
    for (uint64_t s = 0; s < symbol_count; ++s) {
      const uint64_t sym = symbols + s * symbol_bytes;
      const uint64_t info = r.u8(sym + 4);
      // The high four bits hold the binding and the low four the type: 0x12 is a global function.
      const uint64_t binding = info >> 4, type = info & 0xF;
      if (type != kFunctionType) continue;
      if (binding != kGlobalBinding && binding != kWeakBinding) continue;
      // Visibility sits in the low two bits. Hidden, internal and protected symbols do not count
      // as exports here.
      if ((r.u8(sym + 5) & 3) != kDefaultVisibility) continue;
      // A symbol without a section is one the file imports, not one it provides.
      if (r.u16(sym + 6) == kUndefinedSection) continue;
      if (name_is(file, strings, strings_size, r.u32(sym), name)) return r.ok;
    }
  }
  return false;
}

}  // namespace program_image
