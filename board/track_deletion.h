#pragma once
// Deleting track segments and whole tracks. The records stay in the track
// buffer (a deleted segment's records become the ends of runs, a deleted
// track's lone points) until the next packing (track_packing.h).
#include <cstdint>

namespace board {

// Removes a segment's picture before its records change: the caller's
// drawer of the pair index..index+1 by exclusive-or, or none.
using SegmentEraser = void (*)(uint16_t index);

// Segment `index`..`index`+1: when record index+1 is joined to record
// index, erases its picture, copies record index's reference word into
// record index+1, clears record index+1's join flag and marks the board
// modified; true then. False, changing nothing, otherwise.
bool delete_segment(uint16_t index, SegmentEraser erase = nullptr);

// The whole run that holds record `index`: from the run's first record,
// every segment of the run is deleted.
void delete_track(uint16_t index, SegmentEraser erase = nullptr);

}  // namespace board
