#pragma once
// Edit modes: which interactive operation the cursor drives. Each mode but
// 0 has a track step (run on every loop turn without an event) and a cancel
// step (run on Esc or the right button); their owners fill the table.
#include <cstdint>

namespace shell {

constexpr int kEditModeCount = 10;

using StepRoutine = void (*)();
struct EditModeSteps {
  StepRoutine track = nullptr;
  StepRoutine cancel = nullptr;
};

// The owner of a mode installs its steps here.
void set_edit_mode_steps(uint8_t mode, EditModeSteps steps);
void set_edit_mode(uint8_t mode);
uint8_t edit_mode();
void track_step();
void cancel_step();

}  // namespace shell
