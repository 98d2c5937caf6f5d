#pragma once
// A started editor machine for shell tests: headless machine, configuration
// from the real overlay, the real display driver, graphics on, board area
// and view set as at start-up (grid 50, scale 5).
#include <string>

namespace test_support {

// `keys` is the key script typed after the adapter letter has been taken.
void start_editor(const std::string& keys = "");

// The events log of this run so far.
std::string events();

}  // namespace test_support
