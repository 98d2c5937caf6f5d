// The PNG encoder: every image it writes, indexed or RGB, decoded by a
// reader built on zlib, gives back the pixels, and compresses as its
// content allows.
#include "platform/src/png_writer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "case_name.h"
#include "png_decode.h"

namespace {

// A picture: the 0xRRGGBB colour of every pixel. RGB images hold it; indexed
// images hold its low byte as the index.
using Picture = std::function<uint32_t(int x, int y)>;

// The palette of the indexed images: 256 distinct colours.
uint32_t palette_colour(int i) {
  return uint32_t(i) << 16 | uint32_t(i / 2) << 8 | uint32_t(255 - i);
}

uint64_t mix(uint64_t v) {  // splitmix64's finaliser
  v = (v ^ (v >> 30)) * 0xBF58476D1CE4E5B9u;
  v = (v ^ (v >> 27)) * 0x94D049BB133111EBu;
  return v ^ (v >> 31);
}

// Something like an editor screen: a menu line of text, grid dots, a pad,
// a track.
uint32_t screen(int x, int y) {
  int colour = 0;
  if (y < 14)
    colour = (mix(uint64_t(x / 8) << 8 | uint64_t(y)) >> (x % 8)) & 1 ? 15 : 1;
  else if (x % 16 == 0 && y % 16 == 0)
    colour = 7;
  else if (std::abs(x - 300) < 40 && std::abs(y - 170) < 30)
    colour = 12;
  else if (y == 2 * x / 3)
    colour = 14;
  return palette_colour(colour);
}

uint32_t noise(int x, int y) { return uint32_t(mix(uint64_t(x) << 32 | uint64_t(y))) & 0xFFFFFF; }

// Rows of random colours, every row the same.
uint32_t noise_rows(int x, int) { return noise(x, 0); }

// Red, green and blue ramps across, down and along the diagonal: the
// rows are no copies of each other, but the Sub and Up filters leave
// little but runs.
uint32_t gradient(int x, int y) {
  return uint32_t(x * 255 / 640) << 16 | uint32_t(y * 255 / 350) << 8 |
         uint32_t((x + y) * 255 / 990);
}

struct ImageCase {
  const char* name;
  int width, height;
  Picture picture;
  // The most bytes of image data allowed, indexed and RGB, as a fraction
  // of the filtered rows, plus 64.
  double max_indexed, max_rgb;
};
void PrintTo(const ImageCase& c, std::ostream* os) { *os << c.name; }

class PngImage : public ::testing::TestWithParam<ImageCase> {};

void expect_image(const std::vector<uint8_t>& file, const ImageCase& c, int colour_type,
                  const std::vector<uint8_t>& pixels, const std::vector<uint32_t>& palette,
                  double max_ratio) {
  test_support::DecodedPng png;
  std::string why;
  ASSERT_TRUE(test_support::decode_png(std::string(file.begin(), file.end()), &png, &why)) << why;
  EXPECT_EQ(png.width, c.width);
  EXPECT_EQ(png.height, c.height);
  EXPECT_EQ(png.colour_type, colour_type);
  EXPECT_EQ(png.palette, palette);
  EXPECT_TRUE(png.pixels == pixels);
  const size_t raw = (pixels.size() / size_t(c.height) + 1) * size_t(c.height);
  EXPECT_LE(double(png.idat_bytes), double(raw) * max_ratio + 64)
      << png.idat_bytes << " of " << raw;
  // Palette indices mean nothing as numbers: their rows stay unfiltered.
  if (colour_type == 3) {
    EXPECT_EQ(png.filters, std::vector<uint8_t>(size_t(c.height), 0));
  }
}

// Catches an image that does not decode to its pixels (a bad deflate
// stream, a filter applied wrongly or named wrongly, rows of the wrong
// length, a bad chunk), a palette that is not written as given, output
// that changes from call to call, and content that does not compress as
// it should: flat and screen-like images to a small part of the rows,
// smooth RGB colours through the row filters, rows repeated within the
// window, and noise, or rows repeated only past the window, not beyond
// the cost of stored blocks.
TEST_P(PngImage, DecodesToItsPixels) {
  const ImageCase& c = GetParam();
  std::vector<uint32_t> palette(256);
  for (int i = 0; i < 256; ++i) palette[size_t(i)] = palette_colour(i);
  std::vector<uint8_t> indices, rgb;
  for (int y = 0; y < c.height; ++y)
    for (int x = 0; x < c.width; ++x) {
      const uint32_t colour = c.picture(x, y);
      indices.push_back(uint8_t(colour));
      for (int shift : {16, 8, 0}) rgb.push_back(uint8_t(colour >> shift));
    }
  {
    SCOPED_TRACE("indexed");
    const std::vector<uint8_t> file =
        png::encode_indexed(c.width, c.height, indices.data(), palette);
    expect_image(file, c, 3, indices, palette, c.max_indexed);
    EXPECT_EQ(png::encode_indexed(c.width, c.height, indices.data(), palette), file);
  }
  {
    SCOPED_TRACE("RGB");
    const std::vector<uint8_t> file = png::encode_rgb(c.width, c.height, rgb.data());
    expect_image(file, c, 2, rgb, {}, c.max_rgb);
    EXPECT_EQ(png::encode_rgb(c.width, c.height, rgb.data()), file);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Images, PngImage,
    ::testing::Values(
        ImageCase{"OneColour", 640, 350, [](int, int) { return palette_colour(5); }, 0.005, 0.005},
        ImageCase{"Screen", 640, 350, screen, 0.03, 0.03},
        ImageCase{"Noise", 640, 350, noise, 1.002, 1.002},
        ImageCase{"Gradient", 640, 350, gradient, 0.1, 0.1},
        ImageCase{"OnePixel", 1, 1, [](int, int) { return 0x123456u; }, 1, 1},
        ImageCase{"OddWidthScreen", 641, 5, screen, 1.002, 1.002},
        ImageCase{"OneColumn", 1, 2000, [](int, int y) { return palette_colour(y % 3); }, 0.1, 0.1},
        ImageCase{"RowsRepeatedInsideTheWindow", 10000, 3, noise_rows, 0.4, 0.4},
        ImageCase{"RowsRepeatedPastTheWindow", 40000, 3, noise_rows, 1.002, 1.002}),
    [](const ::testing::TestParamInfo<ImageCase>& row) {
      return test_support::case_name(row.param.name);
    });

// Catches an encoder that writes a file for an image it cannot hold.
TEST(PngImage, RefusesImagesItCannotHold) {
  const uint8_t pixel[3] = {};
  EXPECT_TRUE(png::encode_indexed(0, 1, pixel, {0}).empty());
  EXPECT_TRUE(png::encode_indexed(1, 0, pixel, {0}).empty());
  EXPECT_TRUE(png::encode_indexed(1, 1, pixel, {}).empty());
  EXPECT_TRUE(png::encode_indexed(1, 1, pixel, std::vector<uint32_t>(257, 0)).empty());
  EXPECT_TRUE(png::encode_rgb(1, -1, pixel).empty());
}

}  // namespace
