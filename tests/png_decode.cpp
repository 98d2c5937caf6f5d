/*
 * Parses a PNG held in memory in three passes that hand over through local buffers. The chunk loop
 * checks the framing and gathers the IDAT bodies into one buffer, zlib then inflates that buffer
 * in a single call, and the last loop undoes the row filters into the pixels. The first failed
 * check ends the work with its reason, and the output then keeps whatever was filled in so far.
 */
#include "png_decode.h"

#include <zlib.h>

#include <cstdlib>
#include <cstring>

namespace test_support {
namespace {

uint32_t be32(const uint8_t* p) {
  return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

// Ties go to a, then b, then c, and the encoder must use the same order. With a=14, b=2, c=10, p
// is 6 and the distances are 8, 4 and 4, so b wins and the result is 2.
int paeth(int a, int b, int c) {
  const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

bool fail(std::string* why, const std::string& reason) {
  *why = reason;
  return false;
}

}  // namespace

bool decode_png(const std::string& bytes, DecodedPng* png, std::string* why) {
  *png = DecodedPng{};
  const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
  if (bytes.size() < 8 || std::memcmp(data, "\x89PNG\r\n\x1a\n", 8) != 0)
    return fail(why, "no PNG signature");
  std::vector<uint8_t> zdata;
  std::vector<std::string> order;
  size_t pos = 8;
  while (pos < bytes.size()) {
    if (pos + 12 > bytes.size()) return fail(why, "a cut chunk");
    const uint32_t len = be32(data + pos);
    // The test above guarantees that the subtraction cannot wrap; adding len to pos instead could
    // overflow where size_t has 32 bits.
    if (len > bytes.size() - pos - 12) return fail(why, "a chunk longer than the file");
    const uint8_t* type = data + pos + 4;
    const uint8_t* body = type + 4;
    // The CRC covers the four type bytes and the body, but not the length field.
    if (uint32_t(::crc32(::crc32(0, nullptr, 0), type, len + 4)) != be32(body + len))
      return fail(why, "a bad chunk CRC");
    const std::string name(reinterpret_cast<const char*>(type), 4);
    if (order.empty() && name != "IHDR") return fail(why, "IHDR is not the first chunk");
    if (name == "IHDR") {
      if (!order.empty() || len != 13) return fail(why, "a bad IHDR");
      png->width = int(be32(body));
      png->height = int(be32(body + 4));
      png->colour_type = body[9];
      if (png->width <= 0 || png->height <= 0) return fail(why, "an empty image");
      if (body[8] != 8 || (png->colour_type != 2 && png->colour_type != 3) || body[10] != 0 ||
          body[11] != 0 || body[12] != 0)
        return fail(why, "not an 8-bit indexed or RGB image without interlacing");
    } else if (name == "PLTE") {
      if (len % 3 != 0 || len == 0 || len > 768 || zdata.size() > 0) return fail(why, "a bad PLTE");
      for (uint32_t i = 0; i < len; i += 3)
        png->palette.push_back(uint32_t(body[i]) << 16 | uint32_t(body[i + 1]) << 8 | body[i + 2]);
    } else if (name == "IDAT") {
      // Image data already gathered, with another chunk since, means the IDAT run was interrupted.
      if (!order.empty() && order.back() != "IDAT" && !zdata.empty())
        return fail(why, "IDAT chunks apart");
      zdata.insert(zdata.end(), body, body + len);
    } else if (name == "IEND") {
      if (len != 0 || pos + 12 != bytes.size()) return fail(why, "IEND not empty or not last");
    }
    order.push_back(name);
    pos += 12 + len;
  }
  if (order.empty() || order.back() != "IEND") return fail(why, "no IEND");
  if (png->colour_type == 3 && png->palette.empty())
    return fail(why, "an indexed image without PLTE");
  png->idat_bytes = zdata.size();

  const size_t bpp = png->colour_type == 3 ? 1 : 3;
  const size_t stride = size_t(png->width) * bpp;
  // Each row carries one filter byte before its pixel bytes: an RGB image 2 wide and 3 high needs
  // (6 + 1) * 3 = 21.
  const size_t raw_size = (stride + 1) * size_t(png->height);
  // One byte more than the rows need, so that extra data shows.
  std::vector<uint8_t> raw(raw_size + 1);
  uLongf out_size = uLongf(raw.size());
  uLong in_size = uLong(zdata.size());
  // On return in_size holds the bytes consumed, which is how trailing data is noticed below.
  const int z = ::uncompress2(raw.data(), &out_size, zdata.data(), &in_size);
  if (z != Z_OK) return fail(why, "zlib: " + std::to_string(z));
  if (out_size != raw_size) return fail(why, "image data of the wrong size");
  if (in_size != zdata.size()) return fail(why, "bytes after the zlib stream");

  png->pixels.assign(stride * size_t(png->height), 0);
  const std::vector<uint8_t> zeros(stride, 0);
  for (size_t y = 0; y < size_t(png->height); ++y) {
    const uint8_t filter = raw[y * (stride + 1)];
    if (filter > 4) return fail(why, "filter type " + std::to_string(filter));
    png->filters.push_back(filter);
    const uint8_t* in = &raw[y * (stride + 1) + 1];
    uint8_t* row = &png->pixels[y * stride];
    const uint8_t* above = y > 0 ? row - stride : zeros.data();
    for (size_t i = 0; i < stride; ++i) {
      // The neighbours come from rows already unfiltered, so rows and bytes must be handled in
      // ascending order. Those outside the image count as 0.
      const int a = i >= bpp ? row[i - bpp] : 0, b = above[i], c = i >= bpp ? above[i - bpp] : 0;
      const int predicted = filter == 0   ? 0
                            : filter == 1 ? a
                            : filter == 2 ? b
                            : filter == 3 ? (a + b) / 2
                                          : paeth(a, b, c);
      // The sum wraps modulo 256: 200 + 100 gives 44.
      row[i] = uint8_t(in[i] + predicted);
    }
  }
  return true;
}

}  // namespace test_support
