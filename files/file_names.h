#pragma once
// File names: the current name, the three remembered names and the typed
// name field on the top line.
#include <cstdint>

namespace files {

constexpr int kNameBytes = 32;  // up to 31 characters and the zero
constexpr int kNameChars = 31;
enum NameSlot : uint8_t { kBoardSlot = 0, kLibrarySlot = 1, kStrategySlot = 2 };

struct FileNames {
  char current[kNameBytes] = {};
  char remembered[3][kNameBytes] = {};
  // While set, "File Not Found - New File" is not shown (loads at start-up).
  bool startup_quiet = false;
};
FileNames& file_names();

// Types a name into the current name at the input column of the top line.
// Enter ends it, as does the 31st character; Backspace takes one back; other
// control keys (Escape too) are ignored. False when the name is empty.
bool read_name();
void set_current_name(const char* name);
void remember_name(NameSlot slot);
// False, leaving the current name as it is, when the slot is empty.
bool recall_name(NameSlot slot);

}  // namespace files
