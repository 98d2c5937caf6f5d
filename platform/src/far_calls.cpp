// Far entries: the table from segment:offset to host routines, and the code
// segment of the routine that is running.
#include <map>
#include <vector>

#include "internal.h"
#include "platform/far.h"

namespace dos {
namespace {

// Offsets of entries placed by register_far_proc(segment, proc): 3-byte
// slots after the start routine at offset 0, like a table of near jumps.
constexpr uint16_t kSlotBytes = 3;

uint32_t key(FarPtr p) { return (uint32_t(p.segment) << 16) | p.offset; }

std::map<uint32_t, FarProc>& registry() {
  static std::map<uint32_t, FarProc> table;
  return table;
}

// The last entry found: a drawing program calls the same driver entry
// thousands of times in a row. Any change to the table forgets it.
struct LastFound {
  bool valid = false;
  uint32_t key = 0;
  FarProc proc = nullptr;
};
LastFound g_last_found;

// The code segments of the far routines running now, innermost last. Calls
// nest only a few deep (editor, driver, timer tick), so the stack is a fixed
// array and entering a routine is a store; deeper nesting goes on in a vector.
struct CodeSegmentStack {
  static constexpr int kFixed = 32;
  uint16_t fixed[kFixed] = {};
  int depth = 0;
  std::vector<uint16_t> deeper;

  void push(uint16_t segment) {
    if (depth < kFixed)
      fixed[depth] = segment;
    else
      deeper.push_back(segment);
    ++depth;
  }
  void pop() {
    --depth;
    if (depth >= kFixed) deeper.pop_back();
  }
  uint16_t top() const {
    if (depth == 0) return 0;
    return depth <= kFixed ? fixed[depth - 1] : deeper.back();
  }
};
CodeSegmentStack g_code_segments;

// Keeps the code-segment stack right however the routine returns.
struct CodeSegmentScope {
  explicit CodeSegmentScope(uint16_t segment) { g_code_segments.push(segment); }
  ~CodeSegmentScope() { g_code_segments.pop(); }
  CodeSegmentScope(const CodeSegmentScope&) = delete;
  CodeSegmentScope& operator=(const CodeSegmentScope&) = delete;
};

// Changes with every change to the table, so that a caller holding a
// routine it found earlier knows when to look again.
uint32_t g_table_generation = 1;

}  // namespace

uint8_t* linear(uint16_t segment, uint16_t offset, uint32_t count) {
  const uint32_t address = (uint32_t(segment) << 4) + offset;
  if (address >= kConventionalBytes || count > kConventionalBytes - address) return nullptr;
  return detail::arena() + address;
}

void register_far_proc(FarPtr at, FarProc proc) {
  g_last_found.valid = false;
  ++g_table_generation;
  if (proc) {
    registry()[key(at)] = proc;
  } else {
    registry().erase(key(at));
  }
}

FarPtr register_far_proc(uint16_t segment, FarProc proc) {
  for (uint32_t offset = kSlotBytes; offset <= 0xFFFF; offset += kSlotBytes) {
    FarPtr at{uint16_t(offset), segment};
    if (!registry().count(key(at))) {
      register_far_proc(at, proc);
      return at;
    }
  }
  return FarPtr{};  // the segment is full: nothing was registered
}

void forget_far_procs(uint16_t segment) {
  g_last_found.valid = false;
  ++g_table_generation;
  auto& table = registry();
  table.erase(table.lower_bound(uint32_t(segment) << 16),
              table.lower_bound((uint32_t(segment) + 1) << 16));
}

uint32_t far_call(FarPtr entry, const uint16_t* words, int count) {
  const uint32_t wanted = key(entry);
  if (!g_last_found.valid || g_last_found.key != wanted) {
    auto found = registry().find(wanted);
    if (found == registry().end()) return 0;
    g_last_found = {true, wanted, found->second};
  }
  const FarProc proc = g_last_found.proc;
  CodeSegmentScope scope(entry.segment);
  return proc(words, count);
}

FarEntry find_far_entry(FarPtr entry) {
  const auto found = registry().find(key(entry));
  if (found == registry().end()) return FarEntry{nullptr, entry.segment, g_table_generation};
  return FarEntry{found->second, entry.segment, g_table_generation};
}

uint32_t far_table_generation() { return g_table_generation; }

uint32_t call_far_entry(const FarEntry& entry, const uint16_t* words, int count) {
  if (entry.proc == nullptr) return 0;
  CodeSegmentScope scope(entry.segment);
  return entry.proc(words, count);
}

uint16_t current_code_segment() { return g_code_segments.top(); }

namespace detail {
void forget_all_far_procs() {
  g_last_found.valid = false;
  ++g_table_generation;
  registry().clear();
}
}  // namespace detail

}  // namespace dos
