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

std::vector<uint16_t>& code_segments() {
  static std::vector<uint16_t> stack;
  return stack;
}

// Keeps the code-segment stack right however the routine returns.
struct CodeSegmentScope {
  explicit CodeSegmentScope(uint16_t segment) { code_segments().push_back(segment); }
  ~CodeSegmentScope() { code_segments().pop_back(); }
  CodeSegmentScope(const CodeSegmentScope&) = delete;
  CodeSegmentScope& operator=(const CodeSegmentScope&) = delete;
};

}  // namespace

uint8_t* linear(uint16_t segment, uint16_t offset, uint32_t count) {
  const uint32_t address = (uint32_t(segment) << 4) + offset;
  if (address >= kConventionalBytes || count > kConventionalBytes - address) return nullptr;
  return detail::arena() + address;
}

void register_far_proc(FarPtr at, FarProc proc) {
  g_last_found.valid = false;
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

uint16_t current_code_segment() { return code_segments().empty() ? 0 : code_segments().back(); }

namespace detail {
void forget_all_far_procs() {
  g_last_found.valid = false;
  registry().clear();
}
}  // namespace detail

}  // namespace dos
