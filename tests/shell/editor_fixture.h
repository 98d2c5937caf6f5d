#pragma once
// A started editor machine for shell tests: headless machine, configuration
// from the real overlay, the real display driver, graphics on, board area
// and view set as at start-up (grid 50, scale 5), the menus, the view,
// readout and bell settings as the program is loaded with them.
#include <string>

namespace test_support {

// `keys` is the key script typed after the adapter letter has been taken.
void start_editor(const std::string& keys = "");

// Puts every menu of the editor back as the program is loaded with it: the
// item records (texts, colours, highlight bytes), item counts and current
// items. The menus are static data that the menu engine and the commands
// edit in place, so without this an editor started again in the same
// process would find them as the last run left them. start_editor does it.
void restore_menu_tables();

// The events log of this run so far.
std::string events();

}  // namespace test_support
