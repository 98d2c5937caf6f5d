#pragma once
// Keyboard macros: the buffer of definitions and the hooks the key source
// calls for every key.
//
// A definition is text: the bound key's name in braces and "=", then the
// body (printable characters stand for themselves, a name in braces for
// that key, text between single quotes is a message shown during playback),
// then the end mark "{}".
#include <cstdint>

namespace shell {

constexpr uint16_t kMacroBufferBytes = 4000;
constexpr uint16_t kMacroMargin = 3984;  // definitions end before this byte
constexpr uint16_t kMacroEndKey = 0x75;  // scan code of Ctrl-End, which ends a capture
constexpr int kMacroMessageChars = 78;   // longest playback message

enum MacroStateValue : uint8_t {
  kMacroIdle = 0,
  kMacroPlaying = 1,
  kMacroCapturing = 2,
  kMacroDialogue = 3
};

struct MacroState {
  uint8_t buffer[kMacroBufferBytes] = {};
  uint16_t end = 0;
  uint8_t state = kMacroIdle;
  // Next byte to play, or the start of the definition being captured.
  uint16_t position = 0;
  // Cursor position (screen y, x) the last recorded movement ended at.
  int16_t recorded_y = 0, recorded_x = 0;
  // A keypad key was recorded by its name; the movement it causes is not
  // recorded again as arrow names.
  bool keypad_recorded = false;
  // A key handed to the key source before the macro at `position` (or alone
  // when `position` is kNoMacroPosition): see type_key.
  uint16_t pending_key = 0;
};
constexpr uint16_t kNoMacroPosition = 0xFFFF;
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

// Acts as if `key` had been typed while no macro runs: the macro bound to
// it starts, or the key itself comes out of the next next_key.
void type_key(uint16_t key);

// A definition in the buffer: its name runs from `start` for `name_length`
// bytes, its body from `body`; `end` is the first byte after its end mark
// (or the buffer end when the mark is missing).
struct MacroDefinition {
  uint16_t start;
  uint16_t name_length;
  uint16_t body;
  uint16_t end;
};
// The first definition at or after `from`; false when there is none.
bool next_definition(uint16_t from, MacroDefinition* definition);
// The first definition bound to `braced_name` ("{F1}"); false when none.
bool find_definition(const char* braced_name, MacroDefinition* definition);
// The name of an extended key (character 0) that has one, else nullptr.
const char* extended_key_name(uint16_t key);

// Capture: the dialogue has chosen the key; starts recording its
// definition. False (nothing appended) when the name and "=" do not fit.
bool begin_capture(const char* braced_name);
// Ctrl-End: closes the definition, takes the marker off, reports a full
// buffer. Does nothing unless capturing.
void end_capture();
// Draws the "<Macro>" marker (while capturing every message redraws it).
void show_macro_marker();

}  // namespace shell
