#pragma once
// A strict PNG reader for the files our encoder writes, decoding with zlib
// so that the encoder is checked against an implementation of its own: it
// takes 8-bit indexed and RGB images without interlacing, checks the
// signature, every chunk's CRC, the chunk order, the zlib stream (Adler-32
// included, nothing after it) and every row's filter, and undoes the filters.
#include <cstdint>
#include <string>
#include <vector>

namespace test_support {

struct DecodedPng {
  int width = 0, height = 0;
  int colour_type = 0;            // 3 indexed, 2 RGB
  std::vector<uint32_t> palette;  // 0xRRGGBB entries of an indexed image
  std::vector<uint8_t> pixels;    // per row, width indices or width x 3 bytes
  std::vector<uint8_t> filters;   // the filter type of every row
  size_t idat_bytes = 0;          // the size of the compressed image data
};

// True when `bytes` are such a file; otherwise false with the reason in `why`.
bool decode_png(const std::string& bytes, DecodedPng* png, std::string* why);

}  // namespace test_support
