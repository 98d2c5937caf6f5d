/*
 * Builds a complete PNG file in memory and, on request, saves it. The public functions pick the
 * colour type and bytes per pixel, then go to encode() directly or through write(). encode() puts
 * the signature first and appends the chunks in file order, with the pixel rows passing through
 * filtered_rows() and the compressor on their way into IDAT. An empty byte vector means failure,
 * and write() relies on that.
 */
#include "png_writer.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>

#include "deflate.h"

namespace png {
namespace {

constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// Built at the first call and then reused. Entry n is the result of pushing the byte value n
// through eight single-bit CRC steps, which lets crc32() take a whole byte per lookup.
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

// Most significant byte first, as PNG stores its numbers: 0x01020304 becomes 01 02 03 04.
void put32(std::vector<uint8_t>& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(v >> shift));
}

// The length field counts the data alone, while the checksum covers type and data. That is why
// start is taken after the length has been written.
void chunk(std::vector<uint8_t>& out, const char type[4], const std::vector<uint8_t>& data) {
  put32(out, uint32_t(data.size()));
  const size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  put32(out, crc32(out.data() + start, out.size() - start));
}

// Picks the neighbour closest to a + b - c, where a is left, b above and c above left. For a = 10,
// b = 20, c = 15 the estimate is 15 and c wins with distance 0. Ties go to a, then b; a decoder
// uses the same order, so changing it would corrupt the picture.
int paeth(int a, int b, int c) {
  const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// Row `row` filtered with PNG filter `type` (1 Sub, 2 Up, 3 Average, 4 Paeth)
// against the row above (`above`, zeros for the first row) into `out`.
void filter_row(int type, const uint8_t* row, const uint8_t* above, size_t size, int bpp,
                uint8_t* out) {
  for (size_t i = 0; i < size; ++i) {
    // Steps back a whole pixel, so a colour byte is compared with the same colour of its
    // neighbour. Left of the first pixel the neighbours count as 0.
    const int a = i >= size_t(bpp) ? row[i - size_t(bpp)] : 0, b = above[i],
              c = i >= size_t(bpp) ? above[i - size_t(bpp)] : 0;
    const int predicted = type == 1 ? a : type == 2 ? b : type == 3 ? (a + b) / 2 : paeth(a, b, c);
    // The difference wraps modulo 256: 5 - 10 is stored as 251, which magnitude_sum() reads as -5
    // and counts as 5. A decoder undoes it by adding with the same wrap.
    out[i] = uint8_t(row[i] - predicted);
  }
}

// The sum of the bytes' magnitudes, read as signed: small for a filtered
// row that is mostly near-zero differences.
uint64_t magnitude_sum(const uint8_t* bytes, size_t size) {
  uint64_t sum = 0;
  // Widened to int before abs(), so that -128 counts as 128.
  for (size_t i = 0; i < size; ++i) sum += uint64_t(std::abs(int(int8_t(bytes[i]))));
  return sum;
}

// The scan lines with their filter bytes. Palette indices go unfiltered:
// their differences mean nothing and only break up the runs. RGB rows take
// the filter whose output has the least sum of magnitudes (bytes read as
// signed), the lowest filter type on a tie.
std::vector<uint8_t> filtered_rows(int width, int height, const uint8_t* pixels, int bpp) {
  const size_t row_bytes = size_t(width) * size_t(bpp);
  std::vector<uint8_t> raw;
  raw.reserve((row_bytes + 1) * size_t(height));
  if (bpp == 1) {
    for (int y = 0; y < height; ++y) {
      // Every row starts with its filter type, here 0 for unfiltered, so the result has height
      // more bytes than the pixels.
      raw.push_back(0);
      raw.insert(raw.end(), pixels + size_t(y) * row_bytes, pixels + size_t(y + 1) * row_bytes);
    }
    return raw;
  }
  const std::vector<uint8_t> zeros(row_bytes, 0);
  std::vector<uint8_t> trial(row_bytes), best(row_bytes);
  for (int y = 0; y < height; ++y) {
    const uint8_t* row = pixels + size_t(y) * row_bytes;
    const uint8_t* above = y > 0 ? row - row_bytes : zeros.data();
    // The unfiltered row is the first candidate, and a filter has to beat its cost strictly to
    // replace it.
    uint8_t best_type = 0;
    uint64_t best_cost = magnitude_sum(row, row_bytes);
    std::copy(row, row + row_bytes, best.begin());
    for (uint8_t type = 1; type <= 4; ++type) {
      filter_row(type, row, above, row_bytes, bpp, trial.data());
      const uint64_t c = magnitude_sum(trial.data(), row_bytes);
      if (c < best_cost) {
        best_cost = c;
        best_type = type;
        // Swapping saves a copy. trial now holds the old best row, which the next filter_row()
        // overwrites completely.
        best.swap(trial);
      }
    }
    raw.push_back(best_type);
    raw.insert(raw.end(), best.begin(), best.end());
  }
  return raw;
}

// pixels must hold width x height x bytes_per_pixel bytes; that cannot be checked here. A width or
// height of zero or less gives an empty result.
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
    // The palette has to stand before the IDAT chunk.
    chunk(out, "PLTE", entries);
  }
  const std::vector<uint8_t> raw = filtered_rows(width, height, pixels, bytes_per_pixel);
  chunk(out, "IDAT", deflate_stream::zlib_compress(raw.data(), raw.size()));
  chunk(out, "IEND", {});
  return out;
}

bool write(const std::string& path, int width, int height, uint8_t colour_type,
           const uint8_t* pixels, int bytes_per_pixel, const std::vector<uint32_t>* palette) {
  const std::vector<uint8_t> out =
      encode(width, height, colour_type, pixels, bytes_per_pixel, palette);
  // Checked before the file is opened, because mode "wb" would empty an existing file for an image
  // that cannot be encoded.
  if (out.empty()) return false;
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  const bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
  // fclose() comes first in the test so that the file is closed even after a short write. Its
  // result counts too, since buffered bytes may reach the disk only then.
  return std::fclose(f) == 0 && ok;
}

}  // namespace

// Inverting on entry and on exit lets a checksum be continued: passing the result for one block as
// crc for the next gives the checksum of both joined. With size 0 the crc passed in comes back.
uint32_t crc32(const uint8_t* data, size_t size, uint32_t crc) {
  crc = ~crc;
  for (size_t i = 0; i < size; ++i) crc = crc_table()[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

bool write_indexed(const std::string& path, int width, int height, const uint8_t* indices,
                   const std::vector<uint32_t>& palette) {
  // An 8-bit index reaches 256 entries at most, and an indexed PNG needs at least one. The indices
  // themselves are not compared with the palette size.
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

std::vector<uint8_t> encode_rgb(int width, int height, const uint8_t* rgb) {
  return encode(width, height, 2, rgb, 3, nullptr);
}

}  // namespace png
