#pragma once
// The driver's function entry: words[0] is the function number (even,
// 0..90), then that function's arguments; far pointers take two words,
// segment first, then offset.
#include <cstdint>

namespace grdrva {

uint32_t function_entry(const uint16_t* words, int count);

}  // namespace grdrva
