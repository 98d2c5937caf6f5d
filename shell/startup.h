#pragma once
// Start-up: from the bare machine to the editor's first menu.
#include <cstdint>

namespace shell {

// Exit status of a start-up that cannot go on (no overlay, no display driver).
constexpr uint8_t kStartupFailureStatus = 1;

// The configure flag from the DOS command tail (length byte, then text):
// FF hex when "/C" in either case stands first or after one leading
// character, else 0.
uint8_t configure_flag(const uint8_t* command_tail);

// Loads BRDCONF.OVL from the current directory into a 32 KB block, calls it
// with the parameter block and frees it. False, with the message printed,
// when the overlay could not be loaded (or no block was free for it).
bool run_configuration_overlay(uint8_t flag);

// The whole start-up; ends in the main loop or exits.
[[noreturn]] void main_entry();

}  // namespace shell
