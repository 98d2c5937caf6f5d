#pragma once
// A small PNG encoder: 8-bit indexed or 8-bit RGB images, compressed with
// our own deflate (deflate.h), so it needs no library. The same pixels
// always give the same bytes.
#include <cstdint>
#include <string>
#include <vector>

namespace png {

// `indices` holds width x height palette indices, row by row; `palette`
// holds 0xRRGGBB entries (at most 256).
bool write_indexed(const std::string& path, int width, int height, const uint8_t* indices,
                   const std::vector<uint32_t>& palette);
// The same image as the bytes of a PNG file; empty for an image it cannot hold.
std::vector<uint8_t> encode_indexed(int width, int height, const uint8_t* indices,
                                    const std::vector<uint32_t>& palette);
// `rgb` holds width x height pixels of three bytes, row by row.
bool write_rgb(const std::string& path, int width, int height, const uint8_t* rgb);
std::vector<uint8_t> encode_rgb(int width, int height, const uint8_t* rgb);

// The chunk checksum; exposed for tests.
uint32_t crc32(const uint8_t* data, size_t size, uint32_t crc = 0);

}  // namespace png
