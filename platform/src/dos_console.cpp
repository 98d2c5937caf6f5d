// Console services: "$"-ended output, keyboard input without echo, and the
// Ctrl-Break checking flag.
#include "internal.h"
#include "platform/bios.h"
#include "platform/dos.h"

namespace dos {
namespace {

// An extended key (character 0) is read in two calls: 0 first, then its scan
// code. The scan code waits here between the two.
bool g_scan_pending = false;
uint8_t g_pending_scan = 0;
bool g_ctrl_break = true;  // DOS starts with checking on

// The longest text print_string writes: a text that lost its "$" stops here.
constexpr int kMaxPrintChars = 0x10000;

uint8_t read_key_in_two_halves() {
  if (g_scan_pending) {
    g_scan_pending = false;
    return g_pending_scan;
  }
  const uint16_t code = bios::read_key();
  const uint8_t ch = uint8_t(code);
  if (ch == 0) {
    g_pending_scan = uint8_t(code >> 8);
    g_scan_pending = true;
  }
  return ch;
}

}  // namespace

void print_string(const char* dollar_ended) {
  if (!dollar_ended) return;
  for (int i = 0; i < kMaxPrintChars && dollar_ended[i] != '$'; ++i) {
    bios::write_teletype(uint8_t(dollar_ended[i]));
  }
}

uint8_t read_char_no_echo() { return read_key_in_two_halves(); }

uint8_t flush_and_read_no_echo() {
  // Only the type-ahead is emptied: the second half of an extended key that
  // was read already still belongs to that key.
  if (!g_scan_pending) bios::detail::flush_buffer();
  return read_key_in_two_halves();
}

void set_ctrl_break(bool on) { g_ctrl_break = on; }
bool ctrl_break() { return g_ctrl_break; }

namespace detail {
void reset_console() {
  g_scan_pending = false;
  g_pending_scan = 0;
  g_ctrl_break = true;
}
}  // namespace detail

}  // namespace dos
