#pragma once
// The front end for people: an SDL2 window showing the 640 x 350 screen in
// the 4:3 shape of the original monitor, with keyboard, mouse and speaker.
#include <memory>

#include "internal.h"

namespace machine {
// Null when no window can be opened (no display).
std::unique_ptr<FrontEnd> make_window_front_end();
}  // namespace machine
