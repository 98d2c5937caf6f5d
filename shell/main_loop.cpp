#include "platform/machine.h"
#include "shell/shell_state.h"

namespace shell {

ShellState& shell_state() {
  static ShellState state;
  return state;
}

void run_editor() {
  for (;;) machine::wait_for_input();
}

}  // namespace shell
