#pragma once
// Turn Board: the whole board a quarter turn on (and back off), so that it
// can be worked on from the other edge.
namespace shell {

// Maps every board point into the square of the rounded-up extents: turning
// on takes (Y, X) to (X, MY - Y) and turns modules and free texts a quarter
// forward and name texts by one (modulo 2); turning off takes (Y, X) to
// (MX - X, Y) and turns them back. M is each maximum raised to the next
// multiple of 100 above it, (max + 100) / 100 x 100. Bounding boxes stay
// normalised.
void turn_board_records(bool turning_on);

// Set > Turn Board: toggles the turned state, maps the board and shows it
// whole (Zoom Auto).
void turn_board();

}  // namespace shell
