#pragma once
// Finding a module by the beginning of one of its name texts: the Find bar
// of the view commands, and the same dialogue for commands that fetch the
// module instead of jumping to it.
#include <cstdint>

#include "shell/message_record.h"

namespace shell {

struct FindHit {
  uint16_t module;  // module-buffer offsets, kNoFind when nothing matched
  uint16_t text;
};

// Searches the modules from `start_module` on, in buffer order, and each of
// their name texts in order, for a text whose first `length` characters
// equal those of `key`, upper and lower case alike (bit 5 ignored). An
// empty key matches nothing; so does a start where no whole module record
// lies before module end (module_starting_at).
FindHit search_module_name(const char* key, uint8_t length, uint16_t start_module);

// The dialogue: `prompt` at row 0, column 0, a name of at most 8 characters
// typed after it. An empty answer after a successful search continues after
// the module found last with the key used then. Found: remembered as the
// last find and returned. Not found: "Not Found" in yellow on the top line
// with the error beep, and kNoFind.
FindHit find_module_dialogue(const MessageRecord& prompt);

// The Find bar's handler: the dialogue with "Find: ", then the view jumps
// to the module's reference position; the bar is shown again.
void find_module();

}  // namespace shell
