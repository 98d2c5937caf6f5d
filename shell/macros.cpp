#include "shell/macros.h"

#include <cstring>

#include "platform/key_names.h"
#include "shell/input.h"

namespace shell {
namespace {

// Offset just after "{NAME}=" of the first definition bound to `name`, or -1.
int find_definition(const char* name) {
  const MacroState& m = macro_state();
  const size_t n = std::strlen(name);
  for (uint16_t at = 0; at + n < m.end; ++at) {
    if (std::memcmp(m.buffer + at, name, n) == 0 && m.buffer[at + n] == '=')
      return int(at + n + 1);
  }
  return -1;
}

}  // namespace

MacroState& macro_state() {
  static MacroState state;
  return state;
}

bool macro_playing() { return macro_state().state == kMacroPlaying; }
bool macro_capturing() { return macro_state().state == kMacroCapturing; }

uint16_t macro_hook(uint16_t key) {
  MacroState& m = macro_state();
  if (m.state != kMacroIdle) return key;
  const uint8_t scan = uint8_t(key >> 8);
  if (uint8_t(key) != 0 || scan == 0 || scan >= keys::kKeyNameCount) return key;
  const char* name = keys::kKeyNameTable[scan].name;
  if (std::strcmp(name, "{}") == 0) return key;
  const int body = find_definition(name);
  if (body < 0) return key;
  m.position = uint16_t(body);
  m.state = kMacroPlaying;
  return play_next();
}

uint16_t play_next() {
  MacroState& m = macro_state();
  while (m.position < m.end) {
    const uint8_t byte = m.buffer[m.position];
    if (byte != '{') {
      ++m.position;
      return uint16_t(byte);
    }
    // A name in braces: "{}" ends the macro; a name the table does not know
    // is skipped so that playback never stalls on it.
    uint16_t close = m.position;
    while (close < m.end && m.buffer[close] != '}') ++close;
    if (close >= m.end) break;
    const char* start = reinterpret_cast<const char*>(m.buffer + m.position);
    const size_t length = size_t(close - m.position + 1);
    m.position = uint16_t(close + 1);
    if (length == 2) break;
    const uint16_t code = keys::code_for_name(std::string_view(start, length));
    if (code != 0) return code;
  }
  m.position = 0;
  m.state = kMacroIdle;
  return kNoKey;
}

void record_movement() {}

}  // namespace shell
