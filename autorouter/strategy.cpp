// The strategy file reader and the loading of a strategy by number.
#include "autorouter/strategy.h"

#include <cstring>

#include "autorouter/router_state.h"
#include "autorouter/router_status.h"
#include "autorouter/work_memory.h"
#include "files/file_services.h"

namespace autorouter {

const char* const kStrategyFileNames[kStrategyCount] = {"NOR", "SUP", "EXT", "PWR", "90DEG", "NOVIA"};

StrategyState& strategy_state() {
  static StrategyState state;
  return state;
}

namespace {

// The number a value character stands for: its code minus 48.
int16_t value_of(uint8_t c) { return int16_t(int(c) - 48); }

bool two_letter(const uint8_t* bytes, uint32_t size, uint32_t pos, char a, char b) {
  return bytes[pos] == uint8_t(a) && pos + 1 < size && bytes[pos + 1] == uint8_t(b);
}

}  // namespace

void parse_strategy(const uint8_t* bytes, uint32_t size, Strategy* s) {
  s->table.fill(0);
  uint32_t pos = 0;
  for (uint32_t visits = size; visits > 0 && pos < size; --visits) {
    const uint8_t c = bytes[pos];
    // The value at `offset` from the key, or nothing past the end.
    const auto has = [&](uint32_t offset) { return pos + offset < size; };
    const auto at = [&](uint32_t offset) { return bytes[pos + offset]; };
    if (c == kStrategyMark) {
      for (int i = 0; i < kStrategyNameChars; ++i)
        s->name[i] = has(uint32_t(i + 1)) ? char(at(uint32_t(i + 1))) : ' ';
      pos = 10;
    } else if (c == 'L' || c == 'P') {
      if (has(1)) {
        const uint8_t v = uint8_t(value_of(at(1)) & 15);
        (c == 'L' ? s->layer : s->from) = v;
      }
      pos += 1;
    } else if (c == 'D') {
      if (has(3)) {
        const uint8_t to = uint8_t(value_of(at(1)) & 15);
        s->table[s->layer * 256 + s->from * 16 + to] = uint8_t(value_of(at(3)));
      }
      pos += 4;
    } else if (c == '*') {
      break;
    } else {
      const int16_t v = has(3) ? value_of(at(3)) : 0;
      bool key = true;
      if (two_letter(bytes, size, pos, 'G', 'T')) {
        if (has(3)) s->toward = int16_t(-v);
      } else if (two_letter(bytes, size, pos, 'G', 'A')) {
        if (has(3)) s->away = v;
      } else if (two_letter(bytes, size, pos, 'T', 'R')) {
        if (has(3)) s->damping = uint16_t((v == 0 ? 10 : v) * 10);
      } else if (two_letter(bytes, size, pos, 'M', 'X')) {
        if (has(3)) s->loose = uint16_t(v * 10);
      } else if (two_letter(bytes, size, pos, 'E', 'Q')) {
        if (has(3)) s->target_mode = uint8_t(v);
      } else if (two_letter(bytes, size, pos, 'S', 'P') || two_letter(bytes, size, pos, 'C', 'P') ||
                 two_letter(bytes, size, pos, 'W', '1') || two_letter(bytes, size, pos, 'W', '2')) {
        // read and ignored
      } else {
        key = false;
      }
      pos += key ? 4 : 1;
    }
  }
}

void load_strategy(uint8_t number) {
  StrategyState& st = strategy_state();
  if (router_state().manual_routing_active || number >= kStrategyCount || number == st.loaded)
    return;
  st.loaded = number;
  const char* name = kStrategyFileNames[number];
  if (st.loaded_name && std::strcmp(st.loaded_name, name) == 0) return;
  const files::DirectoryScope strategies(files::kStrategyDirectory);
  if (!files::open_named(name)) return;  // the file services have said why
  const uint32_t size = files::open_file_size();
  uint8_t* text = router_work_area();
  if (size > 0 && !files::read(text, 1)) {
    files::close();  // the file services have shown the reading error
    return;
  }
  if (size == 0 || text[0] != kStrategyMark) {
    files::close();
    show_not_strategy_file();
    return;
  }
  if (size >= kStrategyFileLimitBytes) {
    files::close();
    return;
  }
  const bool read = files::read(text + 1, uint16_t(size - 1));
  files::close();
  if (!read) return;
  parse_strategy(text, size, &st.strategy);
  st.loaded_name = name;
  show_strategy_status(st.strategy.name);
}

}  // namespace autorouter
