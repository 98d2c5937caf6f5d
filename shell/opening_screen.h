#pragma once
// The opening screen: the logo and the banner records.

namespace shell {

// Draws the logo and the banner, waits for one key, then clears the screen.
void show_opening_screen();

}  // namespace shell
