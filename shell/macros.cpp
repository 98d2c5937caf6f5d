#include "shell/macros.h"

#include <cstring>
#include <string_view>

#include "display/screen_services.h"
#include "platform/key_names.h"
#include "shell/cursor_view.h"
#include "shell/input.h"
#include "shell/menu_engine.h"
#include "shell/messages.h"

namespace shell {
namespace {

constexpr uint8_t kFirstKeypadScan = 0x47, kLastKeypadScan = 0x51;
constexpr uint8_t kGreyMinusScan = 0x4A, kGreyPlusScan = 0x4E;

MessageRecord kMacroMarker{0, 72, 14, 0, "<Macro>$"};
MessageRecord kMarkerBlanks{0, 72, 14, 0, "       $"};
MessageRecord kBufferFull{-1, 1, 14, 0, "Macro Buffer Full! $"};
MessageRecord kPlaybackMessage{-1, 1, 14, 0, "$"};

bool is_empty_name(const char* name) { return std::strcmp(name, "{}") == 0; }

// Offset of the first `ch` at or after `from` and before the buffer end,
// or the buffer end.
uint16_t find_byte(uint16_t from, uint8_t ch) {
  const MacroState& m = macro_state();
  while (from < m.end && m.buffer[from] != ch) ++from;
  return from;
}

// Appends `n` bytes when they keep the text before the margin. Otherwise
// shows "Macro Buffer Full! " and, for a key name (`cut`), appends what fits,
// so that the buffer ends exactly at the margin.
void append(const char* text, uint16_t n, bool cut) {
  MacroState& m = macro_state();
  if (m.end + n <= kMacroMargin) {
    std::memcpy(m.buffer + m.end, text, n);
    m.end = uint16_t(m.end + n);
    return;
  }
  print_message(kBufferFull);
  if (!cut || m.end >= kMacroMargin) return;
  std::memcpy(m.buffer + m.end, text, size_t(kMacroMargin - m.end));
  m.end = kMacroMargin;
}

void append_name(const char* name) { append(name, uint16_t(std::strlen(name)), true); }

// Appends |pixels| / step copies of the name for the direction of the sign.
void record_axis(int16_t pixels, uint16_t step, const char* backward, const char* forward) {
  const int count = (pixels < 0 ? -int(pixels) : int(pixels)) / int(step == 0 ? 1 : step);
  for (int i = 0; i < count; ++i) append_name(pixels < 0 ? backward : forward);
}

// While capturing: records `key` in the definition being captured.
void capture_key(uint16_t key) {
  const uint8_t ch = uint8_t(key);
  const uint8_t scan = uint8_t(key >> 8);
  if (ch >= 32 && ch <= 127) {
    const char c = char(ch);
    append(&c, 1, false);
    return;
  }
  // Keypad cursor keys are recorded by their own names. Recording only the
  // cursor's displacement in macro steps would lose them: one keypad step is
  // (grid + 1) / scale pixels, always less than the macro step while
  // snapping is on, and the remainder is dropped; with snapping off every
  // pixel would come back as a whole keypad step. Mouse movement is still
  // recorded by record_movement.
  if (scan >= kFirstKeypadScan && scan <= kLastKeypadScan && scan != kGreyMinusScan &&
      scan != kGreyPlusScan)
    macro_state().keypad_recorded = true;
  if (scan >= keys::kKeyNameCount) return;
  const char* name = keys::kKeyNameTable[scan].name;
  if (!is_empty_name(name)) append_name(name);
}

// Starts playing the definition bound to extended `key`; false when the key
// has no name or no definition.
bool start_bound_macro(uint16_t key) {
  const char* name = extended_key_name(key);
  MacroDefinition d;
  if (name == nullptr || !find_definition(name, &d)) return false;
  MacroState& m = macro_state();
  m.position = d.body;
  m.state = kMacroPlaying;
  return true;
}

// The playback message from the quote at `m.position`: shows up to 78
// characters and moves past the closing quote.
void show_playback_message() {
  MacroState& m = macro_state();
  const uint16_t first = uint16_t(m.position + 1);
  const uint16_t close = find_byte(first, '\'');
  int n = close - first;
  if (n > kMacroMessageChars) n = kMacroMessageChars;
  std::memcpy(kPlaybackMessage.text, m.buffer + first, size_t(n));
  kPlaybackMessage.text[n] = '$';
  print_message(kPlaybackMessage);
  m.position = close < m.end ? uint16_t(close + 1) : m.end;
}

void stop_playing() {
  MacroState& m = macro_state();
  m.position = 0;
  m.state = kMacroIdle;
}

}  // namespace

MacroState& macro_state() {
  static MacroState state;
  return state;
}

bool macro_playing() { return macro_state().state == kMacroPlaying; }
bool macro_capturing() { return macro_state().state == kMacroCapturing; }

const char* extended_key_name(uint16_t key) {
  const uint8_t scan = uint8_t(key >> 8);
  if (uint8_t(key) != 0 || scan == 0 || scan >= keys::kKeyNameCount) return nullptr;
  const char* name = keys::kKeyNameTable[scan].name;
  return is_empty_name(name) ? nullptr : name;
}

bool next_definition(uint16_t from, MacroDefinition* d) {
  const MacroState& m = macro_state();
  // Bytes that do not start "{NAME}=" (for instance line breaks in an
  // edited file) are passed over.
  for (uint16_t at = from; at < m.end; ++at) {
    if (m.buffer[at] != '{') continue;
    const uint16_t close = find_byte(uint16_t(at + 1), '}');
    if (close + 1 >= m.end || close == at + 1 || m.buffer[close + 1] != '=') continue;
    d->start = at;
    d->name_length = uint16_t(close - at + 1);
    d->body = uint16_t(close + 2);
    // The body's items, as playback walks them, up to the end mark.
    uint16_t p = d->body;
    while (p < m.end) {
      if (m.buffer[p] == '\'') {
        p = find_byte(uint16_t(p + 1), '\'');
        if (p < m.end) ++p;
      } else if (m.buffer[p] == '{') {
        const uint16_t name_end = find_byte(uint16_t(p + 1), '}');
        const bool end_mark = name_end == p + 1;
        p = name_end < m.end ? uint16_t(name_end + 1) : m.end;
        if (end_mark) break;
      } else {
        ++p;
      }
    }
    d->end = p;
    return true;
  }
  return false;
}

bool find_definition(const char* braced_name, MacroDefinition* d) {
  const MacroState& m = macro_state();
  const size_t n = std::strlen(braced_name);
  for (uint16_t at = 0; next_definition(at, d); at = d->end) {
    if (d->name_length == n && std::memcmp(m.buffer + d->start, braced_name, n) == 0) return true;
  }
  return false;
}

uint16_t macro_hook(uint16_t key) {
  MacroState& m = macro_state();
  if (m.state == kMacroIdle) return start_bound_macro(key) ? play_next() : key;
  if (m.state != kMacroCapturing) return key;
  if (uint8_t(key >> 8) == kMacroEndKey) {
    end_capture();
    return kNoKey;
  }
  capture_key(key);
  return key;
}

uint16_t play_next() {
  MacroState& m = macro_state();
  if (m.pending_key != 0) {
    const uint16_t key = m.pending_key;
    m.pending_key = 0;
    if (m.position == kNoMacroPosition) stop_playing();
    return key;
  }
  while (m.position < m.end) {
    const uint8_t byte = m.buffer[m.position];
    if (byte == '\'') {
      show_playback_message();
      continue;
    }
    if (byte != '{') {
      ++m.position;
      return uint16_t(byte);
    }
    // A name in braces: "{}" ends the macro; a name the table does not know
    // is skipped so that playback never stalls on it.
    const uint16_t close = find_byte(uint16_t(m.position + 1), '}');
    if (close >= m.end) break;
    const std::string_view name(reinterpret_cast<const char*>(m.buffer + m.position),
                                size_t(close - m.position + 1));
    m.position = uint16_t(close + 1);
    if (name.size() == 2) break;
    const uint16_t code = keys::code_for_name(name);
    if (code != 0) return code;
  }
  stop_playing();
  return kNoKey;
}

void record_movement() {
  MacroState& m = macro_state();
  if (m.state != kMacroCapturing) return;
  const CursorView& v = cursor_view();
  if (!m.keypad_recorded) {
    record_axis(int16_t(v.cursor_y - m.recorded_y), v.macro_step, "{UP}", "{DOWN}");
    record_axis(int16_t(v.cursor_x - m.recorded_x), v.macro_step, "{LEFT}", "{RIGHT}");
  }
  m.keypad_recorded = false;
  m.recorded_y = v.cursor_y;
  m.recorded_x = v.cursor_x;
}

void type_key(uint16_t key) {
  MacroState& m = macro_state();
  if (m.state != kMacroIdle || start_bound_macro(key)) return;
  m.pending_key = key;
  m.position = kNoMacroPosition;
  m.state = kMacroPlaying;
}

bool begin_capture(const char* braced_name) {
  MacroState& m = macro_state();
  const uint16_t n = uint16_t(std::strlen(braced_name));
  if (m.end + n + 1 > kMacroMargin) return false;
  m.position = m.end;
  std::memcpy(m.buffer + m.end, braced_name, n);
  m.buffer[m.end + n] = '=';
  m.end = uint16_t(m.end + n + 1);
  m.state = kMacroCapturing;
  const CursorView& v = cursor_view();
  m.recorded_y = v.cursor_y;
  m.recorded_x = v.cursor_x;
  show_macro_marker();
  return true;
}

void end_capture() {
  MacroState& m = macro_state();
  if (m.state != kMacroCapturing) return;
  const bool full = m.end >= kMacroMargin;
  // The margin always leaves room for the end mark.
  m.buffer[m.end] = '{';
  m.buffer[m.end + 1] = '}';
  m.end = uint16_t(m.end + 2);
  m.state = kMacroIdle;
  m.position = 0;
  // A list box is taken off while the marker goes, then drawn again.
  const MenuEngine& e = menu_engine();
  const bool list_shown = e.current != nullptr && e.current->type == kListMenu && !e.hidden;
  if (list_shown) hide_menu();
  screen::draw_string(kMarkerBlanks.text, kMarkerBlanks.column, kMarkerBlanks.row,
                      drawn_colour(kMarkerBlanks.colour), 0, 0);
  if (list_shown) show_menu();
  if (full) print_message(kBufferFull);
}

void show_macro_marker() {
  screen::draw_string(kMacroMarker.text, kMacroMarker.column, kMacroMarker.row,
                      drawn_colour(kMacroMarker.colour), 0, 0);
}

}  // namespace shell
