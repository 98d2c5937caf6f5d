// Loading a strategy by number from the strategy directory.
#include "autorouter/strategy.h"

#include <cstring>

#include "autorouter/router_state.h"
#include "autorouter/router_status.h"
#include "autorouter/work_memory.h"
#include "files/file_services.h"

namespace autorouter {

// Loads a strategy by number: the first byte of its file is checked, the rest is read into the
// shared router work area and parsed into the static state, and the new name is shown. The number
// is noted before the file is opened, so a file that fails is not tried again by the next call
// with the same number.
const char* const kStrategyFileNames[kStrategyCount] = {"NOR", "SUP", "EXT", "PWR", "90DEG", "NOVIA"};

StrategyState& strategy_state() {
  static StrategyState state;
  return state;
}

void load_strategy(uint8_t number) {
  StrategyState& st = strategy_state();
  if (router_state().manual_routing_active || number >= kStrategyCount || number == st.loaded)
    return;
  st.loaded = number;
  const char* name = kStrategyFileNames[number];
  // The name changes only after a parse, so it tells whose table is in force. If EXT is in force
  // and PWR fails to load, a return to EXT needs no reading.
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
  // The size is below 12,000 here, so the rest fits the work area and the 16-bit count.
  const bool read = files::read(text + 1, uint16_t(size - 1));
  files::close();
  if (!read) return;
  parse_strategy(text, size, &st.strategy);
  st.loaded_name = name;
  show_strategy_status(st.strategy.name);
}

}  // namespace autorouter
