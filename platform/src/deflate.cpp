#include "deflate.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <iterator>
#include <utility>

#include "huffman.h"

namespace deflate_stream {
namespace {

constexpr int64_t kWindow = 32768;
constexpr int kMinMatch = 3;
constexpr int kMaxMatch = 258;
constexpr int kHashBits = 15;
// Search effort: candidates looked at per position, a quarter of them when
// the match in hand is already good, and no look one byte further for a
// longer match once the match in hand reaches kLazyLimit.
constexpr int kMaxChain = 128;
constexpr int kGoodMatch = 16;
constexpr int kLazyLimit = 64;
// Symbols of one block: each block gets codes fitted to its own content.
constexpr size_t kBlockSymbols = 16384;
constexpr size_t kStoredMax = 65535;

constexpr int kLitLenCodes = 286;
constexpr int kDistCodes = 30;
constexpr int kCodeLengthCodes = 19;
constexpr int kEndOfBlock = 256;
constexpr int kFirstLengthCode = 257;
constexpr int kMaxCodeBits = 15;
constexpr int kMaxCodeLengthBits = 7;

constexpr int kLengthBase[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                 31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr int kLengthExtra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                  2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr int kDistBase[30] = {1,    2,    3,    4,    5,    7,    9,    13,    17,    25,
                               33,   49,   65,   97,   129,  193,  257,  385,   513,   769,
                               1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr int kDistExtra[30] = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
// The order in which a dynamic block header gives the code length code's lengths.
constexpr int kCodeLengthOrder[kCodeLengthCodes] = {16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                                    11, 4,  12, 3, 13, 2, 14, 1, 15};

// The code of a base table (lengths or distances) whose range holds `value`.
template <size_t N>
int code_of(const int (&base)[N], int value) {
  return int(std::upper_bound(std::begin(base), std::end(base), value) - std::begin(base)) - 1;
}

// One item of the LZ77 parse: a literal byte or a match.
struct Symbol {
  uint16_t length;  // 0 for a literal, else kMinMatch..kMaxMatch
  uint16_t value;   // the literal byte, or the match's distance 1..kWindow
};

struct Match {
  int length = 0;
  int distance = 0;  // 0: no match
};

// Bits into bytes, least significant bit first as deflate packs them.
class BitWriter {
 public:
  explicit BitWriter(std::vector<uint8_t>* out) : out_(out) {}
  void put(uint32_t bits, int count) {
    buffer_ |= uint64_t(bits) << used_;
    used_ += count;
    for (; used_ >= 8; used_ -= 8) {
      out_->push_back(uint8_t(buffer_));
      buffer_ >>= 8;
    }
  }
  // Zero bits up to the next byte boundary.
  void align() {
    if (used_ > 0) put(0, 8 - used_);
  }
  int pending_bits() const { return used_; }
  // Whole bytes; the writer must be at a byte boundary.
  void put_bytes(const uint8_t* data, size_t size) { out_->insert(out_->end(), data, data + size); }

 private:
  std::vector<uint8_t>* out_;
  uint64_t buffer_ = 0;
  int used_ = 0;
};

// A prefix code: per symbol its length (0: unused) and its code.
struct Code {
  std::vector<uint8_t> lengths;
  std::vector<uint16_t> codes;
};

Code code_of_lengths(std::vector<uint8_t> lengths) {
  Code c{std::move(lengths), {}};
  c.codes = huffman::canonical_codes(c.lengths);
  return c;
}

// The frequencies with at least two symbols used: a code of two or more
// symbols is complete, which decoders require, and a block without matches
// still describes a distance code.
std::vector<uint32_t> with_two_used(std::vector<uint32_t> freq) {
  long used = std::count_if(freq.begin(), freq.end(), [](uint32_t f) { return f != 0; });
  for (size_t s = 0; s < freq.size() && used < 2; ++s) {
    if (freq[s] != 0) continue;
    freq[s] = 1;
    ++used;
  }
  return freq;
}

const Code& fixed_litlen() {
  static const Code code = [] {
    std::vector<uint8_t> lengths(288, 8);
    std::fill(lengths.begin() + 144, lengths.begin() + 256, 9);
    std::fill(lengths.begin() + 256, lengths.begin() + 280, 7);
    return code_of_lengths(lengths);
  }();
  return code;
}

const Code& fixed_dist() {
  static const Code code = code_of_lengths(std::vector<uint8_t>(kDistCodes, 5));
  return code;
}

struct Frequencies {
  std::vector<uint32_t> litlen = std::vector<uint32_t>(kLitLenCodes, 0);
  std::vector<uint32_t> dist = std::vector<uint32_t>(kDistCodes, 0);
};

Frequencies count(const std::vector<Symbol>& symbols) {
  Frequencies f;
  for (const Symbol& s : symbols) {
    if (s.length == 0) {
      ++f.litlen[s.value];
    } else {
      ++f.litlen[size_t(kFirstLengthCode + code_of(kLengthBase, s.length))];
      ++f.dist[size_t(code_of(kDistBase, s.value))];
    }
  }
  f.litlen[kEndOfBlock] = 1;
  return f;
}

// Bits of the block's symbols (end of block included) in the two codes.
uint64_t data_bits(const Frequencies& f, const Code& litlen, const Code& dist) {
  uint64_t bits = 0;
  for (int s = 0; s < kLitLenCodes; ++s) {
    const int extra = s >= kFirstLengthCode ? kLengthExtra[s - kFirstLengthCode] : 0;
    bits += uint64_t(f.litlen[size_t(s)]) * uint64_t(litlen.lengths[size_t(s)] + extra);
  }
  for (int d = 0; d < kDistCodes; ++d)
    bits += uint64_t(f.dist[size_t(d)]) * uint64_t(dist.lengths[size_t(d)] + kDistExtra[d]);
  return bits;
}

// The header of a dynamic block: the two codes' lengths, run-length coded
// and sent in a third code.
struct DynamicHeader {
  int hlit = 0, hdist = 0, hclen = 0;
  std::vector<uint8_t> symbols;  // code length symbols 0..18
  std::vector<uint8_t> extra;    // the repeat count bits of symbols 16..18
  Code code;

  static int extra_bits(int symbol) {
    return symbol == 16 ? 2 : symbol == 17 ? 3 : symbol == 18 ? 7 : 0;
  }

  DynamicHeader(const Code& litlen, const Code& dist) {
    hlit = kLitLenCodes;
    while (hlit > kFirstLengthCode && litlen.lengths[size_t(hlit - 1)] == 0) --hlit;
    hdist = kDistCodes;
    while (hdist > 1 && dist.lengths[size_t(hdist - 1)] == 0) --hdist;
    std::vector<uint8_t> all(litlen.lengths.begin(), litlen.lengths.begin() + hlit);
    all.insert(all.end(), dist.lengths.begin(), dist.lengths.begin() + hdist);
    auto emit = [&](int symbol, int repeat_bits) {
      symbols.push_back(uint8_t(symbol));
      extra.push_back(uint8_t(repeat_bits));
    };
    for (size_t i = 0; i < all.size();) {
      const uint8_t v = all[i];
      size_t run = 1;
      while (i + run < all.size() && all[i + run] == v) ++run;
      i += run;
      size_t left = run;
      if (v == 0) {
        for (; left >= 11; left -= std::min<size_t>(left, 138))
          emit(18, int(std::min<size_t>(left, 138) - 11));
        if (left >= 3) {
          emit(17, int(left - 3));
          left = 0;
        }
      } else {
        emit(v, 0);
        --left;
        for (; left >= 3; left -= std::min<size_t>(left, 6))
          emit(16, int(std::min<size_t>(left, 6) - 3));
      }
      for (; left > 0; --left) emit(v, 0);
    }
    std::vector<uint32_t> freq(kCodeLengthCodes, 0);
    for (uint8_t s : symbols) ++freq[s];
    code = code_of_lengths(huffman::code_lengths(with_two_used(freq), kMaxCodeLengthBits));
    hclen = kCodeLengthCodes;
    while (hclen > 4 && code.lengths[size_t(kCodeLengthOrder[hclen - 1])] == 0) --hclen;
  }

  uint64_t bits() const {
    uint64_t b = 5 + 5 + 4 + 3 * uint64_t(hclen);
    for (uint8_t s : symbols) b += code.lengths[s] + uint64_t(extra_bits(s));
    return b;
  }

  void write(BitWriter& w) const {
    w.put(uint32_t(hlit - kFirstLengthCode), 5);
    w.put(uint32_t(hdist - 1), 5);
    w.put(uint32_t(hclen - 4), 4);
    for (int i = 0; i < hclen; ++i) w.put(code.lengths[size_t(kCodeLengthOrder[i])], 3);
    for (size_t i = 0; i < symbols.size(); ++i) {
      w.put(code.codes[symbols[i]], code.lengths[symbols[i]]);
      w.put(extra[i], extra_bits(symbols[i]));
    }
  }
};

void write_symbols(BitWriter& w, const std::vector<Symbol>& symbols, const Code& litlen,
                   const Code& dist) {
  for (const Symbol& s : symbols) {
    if (s.length == 0) {
      w.put(litlen.codes[s.value], litlen.lengths[s.value]);
      continue;
    }
    const int lc = code_of(kLengthBase, s.length);
    w.put(litlen.codes[size_t(kFirstLengthCode + lc)],
          litlen.lengths[size_t(kFirstLengthCode + lc)]);
    w.put(uint32_t(s.length - kLengthBase[lc]), kLengthExtra[lc]);
    const int dc = code_of(kDistBase, s.value);
    w.put(dist.codes[size_t(dc)], dist.lengths[size_t(dc)]);
    w.put(uint32_t(s.value - kDistBase[dc]), kDistExtra[dc]);
  }
  w.put(litlen.codes[kEndOfBlock], litlen.lengths[kEndOfBlock]);
}

// Bits of `size` bytes as stored blocks, starting `pending` bits into a byte.
uint64_t stored_bits(int pending, size_t size) {
  uint64_t at = uint64_t(pending);
  size_t left = size;
  do {
    const size_t n = std::min(left, kStoredMax);
    at = (at + 3 + 7) / 8 * 8 + 32 + 8 * uint64_t(n);
    left -= n;
  } while (left > 0);
  return at - uint64_t(pending);
}

void write_stored(BitWriter& w, const uint8_t* data, size_t size, bool last) {
  size_t left = size;
  do {
    const size_t n = std::min(left, kStoredMax);
    left -= n;
    w.put(last && left == 0 ? 1 : 0, 3);
    w.align();
    w.put(uint32_t(n), 16);
    w.put(uint32_t(~n & 0xFFFF), 16);
    w.put_bytes(data, n);
    data += n;
  } while (left > 0);
}

// One block of the parse, as whichever of the three kinds is shortest.
void write_block(BitWriter& w, const uint8_t* data, size_t size, const std::vector<Symbol>& symbols,
                 bool last) {
  const Frequencies f = count(symbols);
  const Code litlen = code_of_lengths(huffman::code_lengths(with_two_used(f.litlen), kMaxCodeBits));
  const Code dist = code_of_lengths(huffman::code_lengths(with_two_used(f.dist), kMaxCodeBits));
  const DynamicHeader header(litlen, dist);
  const uint64_t dynamic = 3 + header.bits() + data_bits(f, litlen, dist);
  const uint64_t fixed = 3 + data_bits(f, fixed_litlen(), fixed_dist());
  const uint64_t stored = stored_bits(w.pending_bits(), size);
  const uint32_t final_bit = last ? 1 : 0;
  if (stored <= std::min(dynamic, fixed)) {
    write_stored(w, data, size, last);
  } else if (fixed <= dynamic) {
    w.put(final_bit | 1 << 1, 3);
    write_symbols(w, symbols, fixed_litlen(), fixed_dist());
  } else {
    w.put(final_bit | 2 << 1, 3);
    header.write(w);
    write_symbols(w, symbols, litlen, dist);
  }
}

// How many of the first `limit` bytes at `a` and `b` agree, eight at a time.
int common_prefix(const uint8_t* a, const uint8_t* b, int limit) {
  int len = 0;
  for (; len + 8 <= limit; len += 8) {
    uint64_t x, y;
    std::memcpy(&x, a + len, 8);
    std::memcpy(&y, b + len, 8);
    if (x != y) {
      const uint64_t diff = x ^ y;
      return len + (std::endian::native == std::endian::little ? std::countr_zero(diff)
                                                               : std::countl_zero(diff)) /
                       8;
    }
  }
  while (len < limit && a[len] == b[len]) ++len;
  return len;
}

// Hash chains over the positions seen so far: for every 3-byte hash the
// latest position, and for every position of the window the one before it
// with the same hash.
class Matcher {
 public:
  Matcher(const uint8_t* data, size_t size)
      : data_(data), size_(size), head_(size_t(1) << kHashBits, -1), prev_(size_t(kWindow), -1) {}

  // Enters the positions before `end` that are not entered yet.
  void insert_until(size_t end) {
    for (; inserted_ < end; ++inserted_) {
      if (inserted_ + kMinMatch > size_) continue;
      const uint32_t h = hash(inserted_);
      prev_[inserted_ & size_t(kWindow - 1)] = head_[h];
      head_[h] = int64_t(inserted_);
    }
  }

  // The longest match at `pos` (entered) that is longer than `longer_than`,
  // looking at no more than `chain` earlier positions; none if there is none.
  Match longest(size_t pos, int longer_than, int chain) const {
    const int limit = int(std::min<size_t>(size_t(kMaxMatch), size_ - pos));
    Match best{std::max(longer_than, kMinMatch - 1), 0};
    if (limit <= best.length) return {};
    const uint8_t* here = data_ + pos;
    int64_t candidate = prev_[pos & size_t(kWindow - 1)];
    while (candidate >= 0 && int64_t(pos) - candidate <= kWindow && chain-- > 0) {
      const uint8_t* there = data_ + candidate;
      if (there[best.length] == here[best.length] && there[0] == here[0] && there[1] == here[1]) {
        const int len = common_prefix(there, here, limit);
        if (len > best.length) {
          best = {len, int(int64_t(pos) - candidate)};
          if (len == limit) break;
        }
      }
      // A link that does not lead back was overwritten by a newer position:
      // the chain has left the window.
      const int64_t next = prev_[size_t(candidate) & size_t(kWindow - 1)];
      if (next >= candidate) break;
      candidate = next;
    }
    return best.distance != 0 ? best : Match{};
  }

 private:
  uint32_t hash(size_t pos) const {
    const uint32_t v = uint32_t(data_[pos]) << 16 | uint32_t(data_[pos + 1]) << 8 | data_[pos + 2];
    return (v * 2654435761u) >> (32 - kHashBits);
  }

  const uint8_t* data_;
  size_t size_;
  size_t inserted_ = 0;
  std::vector<int64_t> head_;
  std::vector<int64_t> prev_;
};

}  // namespace

std::vector<uint8_t> zlib_compress(const uint8_t* data, size_t size) {
  std::vector<uint8_t> out = {0x78, 0x9C};  // deflate, 32 KB window, default effort
  BitWriter w(&out);
  Matcher matcher(data, size);
  std::vector<Symbol> symbols;
  symbols.reserve(kBlockSymbols);
  size_t block_begin = 0, pos = 0;
  Match pending;  // the match at pos found while looking one byte ahead
  while (pos < size) {
    matcher.insert_until(pos + 1);
    Match match = pending.distance != 0 ? pending : matcher.longest(pos, 0, kMaxChain);
    pending = {};
    // Lazy matching: a longer match one byte on wins over this one, which
    // becomes a literal.
    if (match.distance != 0 && match.length < kLazyLimit && pos + 1 < size) {
      matcher.insert_until(pos + 2);
      const int chain = match.length >= kGoodMatch ? kMaxChain / 4 : kMaxChain;
      const Match next = matcher.longest(pos + 1, match.length, chain);
      if (next.distance != 0) {
        pending = next;
        match = {};
      }
    }
    if (match.distance != 0) {
      symbols.push_back({uint16_t(match.length), uint16_t(match.distance)});
      pos += size_t(match.length);
    } else {
      symbols.push_back({0, data[pos]});
      ++pos;
    }
    if (symbols.size() == kBlockSymbols && pos < size) {
      write_block(w, data + block_begin, pos - block_begin, symbols, false);
      symbols.clear();
      block_begin = pos;
    }
  }
  write_block(w, data + block_begin, size - block_begin, symbols, true);
  w.align();
  const uint32_t check = adler32(data, size);
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(check >> shift));
  return out;
}

uint32_t adler32(const uint8_t* data, size_t size) {
  constexpr uint32_t kMod = 65521;
  constexpr size_t kRun = 5552;  // the most bytes whose sums cannot pass 2^32 before the modulo
  uint32_t a = 1, b = 0;
  while (size > 0) {
    const size_t n = std::min(size, kRun);
    for (size_t i = 0; i < n; ++i) {
      a += data[i];
      b += a;
    }
    a %= kMod;
    b %= kMod;
    data += n;
    size -= n;
  }
  return b << 16 | a;
}

}  // namespace deflate_stream
