#include "png_writer.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>

namespace png {
namespace {

constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr size_t kStoredBlockMax = 65535;

const std::array<uint32_t, 256>& crc_table() {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t n = 0; n < 256; ++n) {
      uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  return table;
}

void put32(std::vector<uint8_t>& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(v >> shift));
}

void chunk(std::vector<uint8_t>& out, const char type[4], const std::vector<uint8_t>& data) {
  put32(out, uint32_t(data.size()));
  const size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  put32(out, crc32(out.data() + start, out.size() - start));
}

// zlib stream of stored blocks around the filtered scan lines.
std::vector<uint8_t> zlib_stored(const std::vector<uint8_t>& raw) {
  std::vector<uint8_t> z = {0x78, 0x01};
  size_t pos = 0;
  do {
    const size_t len = std::min(kStoredBlockMax, raw.size() - pos);
    const bool last = pos + len == raw.size();
    z.push_back(last ? 1 : 0);
    z.push_back(uint8_t(len));
    z.push_back(uint8_t(len >> 8));
    z.push_back(uint8_t(~len));
    z.push_back(uint8_t(~len >> 8));
    z.insert(z.end(), raw.begin() + long(pos), raw.begin() + long(pos + len));
    pos += len;
  } while (pos < raw.size());
  put32(z, adler32(raw.data(), raw.size()));
  return z;
}

std::vector<uint8_t> encode(int width, int height, uint8_t colour_type, const uint8_t* pixels,
                            int bytes_per_pixel, const std::vector<uint32_t>* palette) {
  if (width <= 0 || height <= 0) return {};
  std::vector<uint8_t> out(kSignature, kSignature + 8);
  std::vector<uint8_t> header;
  put32(header, uint32_t(width));
  put32(header, uint32_t(height));
  header.insert(header.end(),
                {8, colour_type, 0, 0, 0});  // depth, type, deflate, filters, no interlace
  chunk(out, "IHDR", header);
  if (palette) {
    std::vector<uint8_t> entries;
    for (uint32_t rgb : *palette)
      entries.insert(entries.end(), {uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb)});
    chunk(out, "PLTE", entries);
  }
  const size_t row_bytes = size_t(width) * bytes_per_pixel;
  std::vector<uint8_t> raw;
  raw.reserve((row_bytes + 1) * height);
  for (int y = 0; y < height; ++y) {
    raw.push_back(0);  // filter: none
    raw.insert(raw.end(), pixels + y * row_bytes, pixels + (y + 1) * row_bytes);
  }
  chunk(out, "IDAT", zlib_stored(raw));
  chunk(out, "IEND", {});
  return out;
}

bool write(const std::string& path, int width, int height, uint8_t colour_type,
           const uint8_t* pixels, int bytes_per_pixel, const std::vector<uint32_t>* palette) {
  const std::vector<uint8_t> out =
      encode(width, height, colour_type, pixels, bytes_per_pixel, palette);
  if (out.empty()) return false;
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  const bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
  return std::fclose(f) == 0 && ok;
}

}  // namespace

uint32_t crc32(const uint8_t* data, size_t size, uint32_t crc) {
  crc = ~crc;
  for (size_t i = 0; i < size; ++i) crc = crc_table()[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

uint32_t adler32(const uint8_t* data, size_t size) {
  constexpr uint32_t kMod = 65521;
  uint32_t a = 1, b = 0;
  for (size_t i = 0; i < size; ++i) {
    a = (a + data[i]) % kMod;
    b = (b + a) % kMod;
  }
  return (b << 16) | a;
}

bool write_indexed(const std::string& path, int width, int height, const uint8_t* indices,
                   const std::vector<uint32_t>& palette) {
  if (palette.empty() || palette.size() > 256) return false;
  return write(path, width, height, 3, indices, 1, &palette);
}

std::vector<uint8_t> encode_indexed(int width, int height, const uint8_t* indices,
                                    const std::vector<uint32_t>& palette) {
  if (palette.empty() || palette.size() > 256) return {};
  return encode(width, height, 3, indices, 1, &palette);
}

bool write_rgb(const std::string& path, int width, int height, const uint8_t* rgb) {
  return write(path, width, height, 2, rgb, 3, nullptr);
}

}  // namespace png
