#pragma once
// Prefix codes for deflate: code lengths from symbol frequencies, limited
// in depth, and the canonical codes of a set of lengths.
#include <cstdint>
#include <vector>

namespace huffman {

// Code lengths of a prefix code for the frequencies, none longer than
// `limit` bits, 0 for the symbols of frequency 0. Optimal where the optimal
// code fits the limit. A single used symbol gets one bit. Ties go to the
// lower symbol, so the lengths depend on the frequencies alone. The limit
// must leave room for every used symbol (2^limit at least their number).
std::vector<uint8_t> code_lengths(const std::vector<uint32_t>& freq, int limit);

// The canonical codes of the lengths (RFC 1951, 3.2.2), each bit reversed so
// that a writer that sends the least significant bit first sends the code's
// first bit first. Lengths are at most 15.
std::vector<uint16_t> canonical_codes(const std::vector<uint8_t>& lengths);

}  // namespace huffman
