#pragma once
// The front end of tests and batch runs: no window, no sound, no waiting.
#include <memory>

#include "internal.h"

namespace machine {
std::unique_ptr<FrontEnd> make_headless_front_end();
}  // namespace machine
