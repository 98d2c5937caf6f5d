#pragma once
// Packing the track buffer: the tidy pass that runs before every save and
// after the deletions that leave points behind.
namespace board {

// Removes what the track buffer holds without need, keeping the order of
// the rest:
// - a point repeated at the same position is merged with its successor
//   (two runs that meet at a point away from a pad become one run, unless
//   one is a fill stroke and the other is not);
// - a via that stands on a pad is dropped, the pad being the connection
//   between the layers: its first record ends the run on the one layer as
//   a plain point, its second starts the run on the other layer;
// - a point that starts a run that is not continued (a lone point).
// Vias away from pads are kept whole. Reference words stay as they are.
void pack_track_buffer();

}  // namespace board
