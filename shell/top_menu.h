#pragma once
// The menu at the bottom of the stack.
#include "shell/menu_tables_main.h"

namespace shell {
inline MenuDescriptor& top_menu_line_descriptor() { return top_menu_line; }
}  // namespace shell
