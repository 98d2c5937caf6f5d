// The deflate compressor, its prefix codes and the checksums, checked
// against zlib: every stream must inflate to its input, and compress as
// well as its content allows.
#include "platform/src/deflate.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "case_name.h"
#include "platform/src/huffman.h"
#include "platform/src/png_writer.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes random_bytes(size_t size, uint32_t seed, int alphabet = 256) {
  std::mt19937 random(seed);
  Bytes b(size);
  for (uint8_t& x : b) x = uint8_t(random() % uint32_t(alphabet));
  return b;
}

Bytes repeated(const Bytes& unit, size_t size) {
  Bytes b(size);
  for (size_t i = 0; i < size; ++i) b[i] = unit[i % unit.size()];
  return b;
}

// `block` twice, the second copy starting `distance` bytes after the
// first, random bytes between and around.
Bytes copy_at_distance(size_t distance) {
  const Bytes block = random_bytes(2000, 7);
  Bytes b = random_bytes(distance + block.size() + 100, 8);
  std::copy(block.begin(), block.end(), b.begin() + 50);
  std::copy(block.begin(), block.end(), b.begin() + 50 + long(distance));
  return b;
}

// Lines of a listing: much repeated, nothing repeated whole.
Bytes listing() {
  std::string text;
  for (int i = 0; i < 3000; ++i)
    text += "  T" + std::to_string(i % 7 + 1) + "  X" + std::to_string(i * 37 % 10000) + "Y" +
            std::to_string(i * 91 % 8000) + "  pad " + std::to_string(i) + "\r\n";
  return Bytes(text.begin(), text.end());
}

// Bytes of a small alphabet, one of them three times in four: no long
// repeats, but few bits a symbol in a code fitted to the block.
Bytes skewed(size_t size) {
  std::mt19937 random(5);
  Bytes b(size);
  for (uint8_t& x : b) x = random() % 4 != 0 ? 'a' : uint8_t('b' + random() % 8);
  return b;
}

Bytes inflate(const Bytes& z, std::string* why) {
  Bytes out(16 << 20);
  uLongf out_size = uLongf(out.size());
  uLong in_size = uLong(z.size());
  const int status = ::uncompress2(out.data(), &out_size, z.data(), &in_size);
  if (status != Z_OK) *why = "zlib status " + std::to_string(status);
  if (in_size != z.size()) *why = "bytes after the stream";
  out.resize(out_size);
  return out;
}

struct StreamCase {
  const char* name;
  std::function<Bytes()> make;
  // The most compressed bytes allowed, as a fraction of the input, plus 16.
  double max_ratio;
};
void PrintTo(const StreamCase& c, std::ostream* os) { *os << c.name; }

class DeflateStream : public ::testing::TestWithParam<StreamCase> {};

// Catches a stream zlib does not inflate to the input (a bad code, header,
// length or distance, a match reaching past the window or before the
// start, a wrong checksum), output that depends on anything but the input,
// and content that does not compress as its repeats or its symbol
// frequencies allow (or noise that grows beyond the stored blocks' cost).
TEST_P(DeflateStream, InflatesToTheInputAndCompresses) {
  const StreamCase& c = GetParam();
  const Bytes input = c.make();
  const Bytes z = deflate_stream::zlib_compress(input.data(), input.size());
  ASSERT_GE(z.size(), 6u);
  EXPECT_EQ((z[0] << 8 | z[1]) % 31, 0) << "zlib header check";
  std::string why;
  const Bytes back = inflate(z, &why);
  ASSERT_EQ(why, "");
  ASSERT_EQ(back.size(), input.size());
  EXPECT_TRUE(back == input);
  EXPECT_LE(double(z.size()), double(input.size()) * c.max_ratio + 16) << z.size();
  EXPECT_EQ(deflate_stream::zlib_compress(input.data(), input.size()), z);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, DeflateStream,
    ::testing::Values(
        StreamCase{"Empty", [] { return Bytes{}; }, 0},
        StreamCase{"OneByte", [] { return Bytes{42}; }, 0},
        StreamCase{"TwoBytes",
                   [] {
                     return Bytes{1, 2};
                   },
                   0},
        StreamCase{"RunPastTheLongestMatch", [] { return Bytes(1000, 'a'); }, 0.02},
        StreamCase{"RunPastTheWindow", [] { return Bytes(300000, 0); }, 0.002},
        StreamCase{"PeriodTwo",
                   [] {
                     return repeated({1, 2}, 100000);
                   },
                   0.005},
        StreamCase{"EveryByteValueRepeated",
                   [] {
                     Bytes unit(256);
                     for (int i = 0; i < 256; ++i) unit[size_t(i)] = uint8_t(i);
                     return repeated(unit, 256000);
                   },
                   0.01},
        StreamCase{"Listing", listing, 0.4},
        StreamCase{"SkewedSymbols", [] { return skewed(200000); }, 0.3},
        // Noise goes into stored blocks: the input and a few bytes a block.
        StreamCase{"Noise", [] { return random_bytes(300000, 1); }, 1.002},
        StreamCase{"NoiseOfFourValues", [] { return random_bytes(100000, 2, 4); }, 0.32},
        StreamCase{"CopyJustInsideTheWindow", [] { return copy_at_distance(32767); }, 1.002},
        StreamCase{"CopyAtTheWindowEdge", [] { return copy_at_distance(32768); }, 1.002},
        StreamCase{"CopyJustPastTheWindow", [] { return copy_at_distance(32769); }, 1.002},
        StreamCase{"NoiseRepeatedPastTheWindow",
                   [] { return repeated(random_bytes(40000, 3), 120000); }, 1.002}),
    [](const ::testing::TestParamInfo<StreamCase>& row) {
      return test_support::case_name(row.param.name);
    });

// Catches a copy at the window's far edge that is not found: the second
// copy then costs as much as the first.
TEST(DeflateStream, FindsACopyAtTheWindowEdge) {
  const Bytes near = copy_at_distance(32768), far = copy_at_distance(32769);
  const size_t near_size = deflate_stream::zlib_compress(near.data(), near.size()).size();
  const size_t far_size = deflate_stream::zlib_compress(far.data(), far.size()).size();
  EXPECT_LT(near_size + 1000, far_size);
}

// Sum of 2^-length over the used symbols, in units of 2^-limit: 2^limit for
// a complete code.
uint64_t kraft(const std::vector<uint8_t>& lengths, int limit) {
  uint64_t sum = 0;
  for (uint8_t l : lengths)
    if (l != 0) sum += uint64_t(1) << (limit - l);
  return sum;
}

// Catches codes that are not optimal where they fit the limit, codes deeper
// than the limit (frequencies that grow like Fibonacci numbers make the
// optimal code as deep as there are symbols), incomplete codes (which
// zlib refuses) and used symbols left without a code.
TEST(HuffmanCode, LengthsAreOptimalCompleteAndWithinTheLimit) {
  EXPECT_EQ(huffman::code_lengths({1, 1, 2, 4}, 15), (std::vector<uint8_t>{3, 3, 2, 1}));
  EXPECT_EQ(huffman::code_lengths({0, 5, 0}, 15), (std::vector<uint8_t>{0, 1, 0}));
  EXPECT_EQ(huffman::code_lengths({0, 0}, 15), (std::vector<uint8_t>{0, 0}));
  EXPECT_EQ(huffman::code_lengths({3, 3, 3, 3}, 15), (std::vector<uint8_t>{2, 2, 2, 2}));

  std::vector<uint32_t> fibonacci = {1, 1};
  while (fibonacci.size() < 30) fibonacci.push_back(fibonacci.end()[-1] + fibonacci.end()[-2]);
  fibonacci.push_back(0);
  for (int limit : {7, 15}) {
    SCOPED_TRACE(limit);
    const std::vector<uint32_t> freq(fibonacci.begin() + (limit == 7 ? 11 : 0), fibonacci.end());
    const std::vector<uint8_t> lengths = huffman::code_lengths(freq, limit);
    ASSERT_EQ(lengths.size(), freq.size());
    for (size_t s = 0; s < freq.size(); ++s) {
      EXPECT_EQ(lengths[s] == 0, freq[s] == 0) << s;
      EXPECT_LE(lengths[s], limit) << s;
    }
    EXPECT_EQ(kraft(lengths, limit), uint64_t(1) << limit);
  }
}

// Catches canonical codes out of order or not bit reversed: the codes of
// RFC 1951's example (lengths 3 3 3 3 3 2 4 4 for A..H) are 010 011 100
// 101 110 00 1110 1111, first bit first.
TEST(HuffmanCode, CanonicalCodesAreThoseOfTheFormat) {
  const std::vector<uint16_t> codes = huffman::canonical_codes({3, 3, 3, 3, 3, 2, 4, 4});
  const std::vector<uint16_t> forward = {0b010, 0b011, 0b100, 0b101, 0b110, 0b00, 0b1110, 0b1111};
  const std::vector<int> lengths = {3, 3, 3, 3, 3, 2, 4, 4};
  for (size_t s = 0; s < codes.size(); ++s) {
    uint16_t reversed = 0;
    for (int i = 0; i < lengths[s]; ++i)
      reversed |= uint16_t(((forward[s] >> i) & 1) << (lengths[s] - 1 - i));
    EXPECT_EQ(codes[s], reversed) << s;
  }
}

// Catches checksums that differ from zlib's: sums that overflow on long
// runs of 0xFF, and a CRC that cannot be continued over a second buffer.
TEST(Checksums, AgreeWithZlib) {
  for (const Bytes& b : {Bytes{}, Bytes{1}, Bytes(5552, 0xFF), Bytes(5553, 0xFF),
                         Bytes(1000000, 0xFF), random_bytes(70000, 4)}) {
    SCOPED_TRACE(b.size());
    EXPECT_EQ(deflate_stream::adler32(b.data(), b.size()),
              ::adler32(::adler32(0, nullptr, 0), b.data(), uInt(b.size())));
    EXPECT_EQ(png::crc32(b.data(), b.size()),
              ::crc32(::crc32(0, nullptr, 0), b.data(), uInt(b.size())));
    const size_t half = b.size() / 2;
    EXPECT_EQ(png::crc32(b.data() + half, b.size() - half, png::crc32(b.data(), half)),
              png::crc32(b.data(), b.size()));
  }
}

}  // namespace
