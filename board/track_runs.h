#pragma once
// Runs of the track buffer: a record whose join flag is 0 and the records
// joined after it.
#include <cstdint>

namespace board {

// The first and the last record of the run that holds track record `index`.
uint16_t run_start(uint16_t index);
uint16_t run_end(uint16_t index);

}  // namespace board
