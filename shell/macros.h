#pragma once
// Keyboard macros: the buffer of definitions and the hooks the key source
// calls for every key.
#include <cstdint>

namespace shell {

constexpr uint16_t kMacroBufferBytes = 4000;
constexpr uint16_t kMacroMargin = 3984;  // definitions end before this byte

enum MacroStateValue : uint8_t { kMacroIdle = 0, kMacroPlaying = 1, kMacroCapturing = 2,
                                 kMacroDialogue = 3 };

struct MacroState {
  uint8_t buffer[kMacroBufferBytes] = {};
  uint16_t end = 0;
  uint8_t state = kMacroIdle;
  uint16_t position = 0;
};
MacroState& macro_state();

bool macro_playing();
bool macro_capturing();
// The key source's hook for keys from the keyboard or mouse: returns the
// key to use, or kNoKey.
uint16_t macro_hook(uint16_t key);
// The next key of the running macro, or kNoKey when it ended.
uint16_t play_next();
// Records the cursor movement since the last event while capturing.
void record_movement();

}  // namespace shell
