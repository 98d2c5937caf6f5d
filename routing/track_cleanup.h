#pragma once
// Routing > Clean ("Clean Up?") and Quit > Initialize > Erase Routes
// ("Erase All Tracks?").
namespace routing {

// Clean Up's own pass (the Yes handler first removes the tracks that
// disagree with the nets, as after reading a net file): every hand track one of whose
// ends lies on nothing (no pad, no segment of another run or of the run
// away from that end) is deleted, and a run whose first two vertices
// coincide loses the second. Zone fill is left alone. The deleted tracks'
// points stay until the next packing.
void clean_up_tracks();

// Erase All Tracks: every record but zone fill goes; the grid becomes the
// grid of the last routing, the board is redrawn, marked modified and its
// netlist compiled again.
void erase_all_tracks_records();

// The Yes handlers of the two questions.
void clean_up();
void erase_all_tracks();

}  // namespace routing
