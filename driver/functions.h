#pragma once
// The driver's function entry: words[0] is the function number (even,
// 0..92), then that function's arguments; far pointers take two words,
// segment first, then offset. Function 92 runs a list of calls: a far
// pointer to the list and its length in words; each call in it is its word
// count, then its function number and arguments. It gives the number of
// calls it ran.
#include <cstdint>

namespace grdrva {

uint32_t function_entry(const uint16_t* words, int count);

}  // namespace grdrva
