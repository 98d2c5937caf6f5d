/*
 * Runs the track or cancel routine of the current mode from a table that the modes' owners fill;
 * an empty slot does nothing.
 */
#include "shell/edit_modes.h"

#include "shell/shell_state.h"

namespace shell {
namespace {

EditModeSteps g_steps[kEditModeCount];

}  // namespace

void set_edit_mode_steps(uint8_t mode, EditModeSteps steps) {
  // Slot 0 cannot be filled, so mode 0 has no steps.
  if (mode > 0 && mode < kEditModeCount) g_steps[mode] = steps;
}

// Stored unchecked; the step functions test the range before indexing.
void set_edit_mode(uint8_t mode) { shell_state().edit_mode = mode; }
uint8_t edit_mode() { return shell_state().edit_mode; }

void track_step() {
  const uint8_t mode = edit_mode();
  if (mode < kEditModeCount && g_steps[mode].track != nullptr) g_steps[mode].track();
}

void cancel_step() {
  const uint8_t mode = edit_mode();
  if (mode < kEditModeCount && g_steps[mode].cancel != nullptr) g_steps[mode].cancel();
}

}  // namespace shell
