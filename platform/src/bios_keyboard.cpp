// BIOS keyboard: the type-ahead buffer that host keys and the key script
// fill, read through check_key and read_key.
#include <array>

#include "internal.h"
#include "key_script.h"
#include "platform/bios.h"

namespace bios {
namespace {

// The BIOS keeps 16 key codes; a key typed into a full buffer is lost.
constexpr int kTypeAheadKeys = 16;

struct TypeAhead {
  std::array<uint16_t, kTypeAheadKeys> codes{};
  std::array<bool, kTypeAheadKeys> from_script{};
  int head = 0;
  int count = 0;
};

TypeAhead& type_ahead() {
  static TypeAhead buffer;
  return buffer;
}

}  // namespace

namespace detail {

namespace {
void push(uint16_t code, bool from_script) {
  TypeAhead& b = type_ahead();
  if (b.count == kTypeAheadKeys) return;
  const int slot = (b.head + b.count) % kTypeAheadKeys;
  b.codes[slot] = code;
  b.from_script[slot] = from_script;
  ++b.count;
}
}  // namespace

void push_key(uint16_t code) { push(code, false); }

void push_script_key(uint16_t code) { push(code, true); }

bool buffer_empty() { return type_ahead().count == 0; }

// Typed keys are thrown away; a key of the script goes back to the script,
// so a program that flushes before it reads still gets every scripted key.
void flush_buffer() {
  TypeAhead& b = type_ahead();
  for (int i = 0; i < b.count; ++i) {
    if (b.from_script[(b.head + i) % kTypeAheadKeys]) key_script::give_back();
  }
  b.head = 0;
  b.count = 0;
}

}  // namespace detail

bool check_key(uint16_t* code) {
  machine::poll_input();
  const TypeAhead& b = type_ahead();
  if (b.count == 0) return false;
  if (code) *code = b.codes[b.head];
  return true;
}

bool check_interruption_key(uint16_t* code) {
  machine::poll_for_interruption();
  TypeAhead& b = type_ahead();
  if (b.count == 0) return false;
  const uint16_t key = b.codes[b.head];
  b.head = (b.head + 1) % kTypeAheadKeys;
  --b.count;
  if (code) *code = key;
  return true;
}

bool interruption_key_waiting(uint16_t* code) {
  machine::poll_for_interruption();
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
