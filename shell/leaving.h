#pragma once
// Leaving the editor: the end of the program and the suspension to DOS.

namespace shell {

// Abandon Program > Yes: back to text mode and out, nothing saved.
[[noreturn]] void end_program();
// Suspend to Dos: the command interpreter runs in text mode; afterwards the
// screen comes back as it was (board, menu, highlight).
void suspend_to_dos();

}  // namespace shell
