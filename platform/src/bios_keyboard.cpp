// BIOS keyboard: the type-ahead buffer that host keys and the key script
// fill, read through check_key and read_key.
#include <array>

#include "internal.h"
#include "platform/bios.h"

namespace bios {
namespace {

// The BIOS keeps 16 key codes; a key typed into a full buffer is lost.
constexpr int kTypeAheadKeys = 16;

struct TypeAhead {
  std::array<uint16_t, kTypeAheadKeys> codes{};
  int head = 0;
  int count = 0;
};

TypeAhead& type_ahead() {
  static TypeAhead buffer;
  return buffer;
}

}  // namespace

namespace detail {

void push_key(uint16_t code) {
  TypeAhead& b = type_ahead();
  if (b.count == kTypeAheadKeys) return;
  b.codes[(b.head + b.count) % kTypeAheadKeys] = code;
  ++b.count;
}

bool buffer_empty() { return type_ahead().count == 0; }

void flush_buffer() {
  type_ahead().head = 0;
  type_ahead().count = 0;
}

}  // namespace detail

bool check_key(uint16_t* code) {
  machine::poll_input();
  const TypeAhead& b = type_ahead();
  if (b.count == 0) return false;
  if (code) *code = b.codes[b.head];
  return true;
}

uint16_t read_key() {
  for (;;) {
    machine::poll_input();
    TypeAhead& b = type_ahead();
    if (b.count > 0) {
      const uint16_t code = b.codes[b.head];
      b.head = (b.head + 1) % kTypeAheadKeys;
      --b.count;
      return code;
    }
    machine::wait_for_input();
  }
}

}  // namespace bios
