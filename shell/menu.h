#pragma once
// Menu tables. A menu is a descriptor with its item records, hot-key table
// and handler table, all static data kept beside the subsystem that owns the
// menu. The engine (menu_engine.h) knows nothing of any particular menu.
#include <cstdint>

#include "shell/message_record.h"

namespace shell {

enum MenuType : uint16_t {
  kListMenu = 0,      // pull-down box
  kBarMenu = 1,       // one line of words on the top line
  kModalBarMenu = 2,  // a bar during which the cursor does not snap to the grid
};

// A handler is a routine without arguments, called while its menu is still
// open and current.
using Handler = void (*)();

// Hot keys: (character, item number) pairs ended by a character byte FF hex.
// Item numbers above the item count are hidden items; characters compare
// exactly, so tables list both cases of a letter.
struct HotKey {
  uint8_t character;
  uint8_t item;
};
constexpr uint8_t kHotKeyEnd = 0xFF;

struct MenuDescriptor {
  uint16_t type;          // MenuType
  uint16_t item_count;    // n; items are 1..n
  uint16_t current_item;  // highlighted list item, 1-based
  MessageRecord* const* items;  // n + 1 records; entry 0 is the title
  const HotKey* hot_keys;
  const Handler* handlers;  // by item number; entry 0 is the default action (may be null)
};

}  // namespace shell
