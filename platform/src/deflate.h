#pragma once
// A deflate compressor (RFC 1951) in a zlib wrapper (RFC 1950): LZ77 over a
// 32 KB window with hash chains and lazy matching, each block written with
// its own Huffman codes, the fixed codes or stored, whichever is shortest.
// The output depends on the input bytes alone, so the same image gives the
// same file on every run and every machine.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace deflate_stream {

// The zlib stream of `size` bytes at `data`: header, deflate blocks, Adler-32.
std::vector<uint8_t> zlib_compress(const uint8_t* data, size_t size);

// The zlib stream's checksum of `size` bytes.
uint32_t adler32(const uint8_t* data, size_t size);

}  // namespace deflate_stream
