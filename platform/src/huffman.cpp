#include "huffman.h"

#include <algorithm>

namespace huffman {
namespace {

constexpr int kMaxBits = 15;

// Lengths of an optimal prefix code, by the two-queue construction over the
// leaves sorted by (frequency, symbol).
std::vector<int> optimal_lengths(const std::vector<uint32_t>& freq) {
  std::vector<int> lengths(freq.size(), 0);
  std::vector<size_t> leaves;
  for (size_t s = 0; s < freq.size(); ++s)
    if (freq[s] != 0) leaves.push_back(s);
  if (leaves.size() == 1) lengths[leaves[0]] = 1;
  if (leaves.size() < 2) return lengths;
  std::sort(leaves.begin(), leaves.end(),
            [&](size_t a, size_t b) { return freq[a] != freq[b] ? freq[a] < freq[b] : a < b; });
  // Nodes 0..n-1 are the leaves in that order, then the merged nodes in the
  // order they are made, which is also the order of their weights.
  const size_t n = leaves.size(), nodes = 2 * n - 1;
  std::vector<uint64_t> weight(nodes);
  std::vector<size_t> parent(nodes, 0);
  for (size_t i = 0; i < n; ++i) weight[i] = freq[leaves[i]];
  size_t next_leaf = 0, next_merged = n;
  for (size_t made = n; made < nodes; ++made) {
    size_t pick[2];
    for (size_t& p : pick) {
      const bool leaf =
          next_leaf < n && (next_merged == made || weight[next_leaf] <= weight[next_merged]);
      p = leaf ? next_leaf++ : next_merged++;
    }
    weight[made] = weight[pick[0]] + weight[pick[1]];
    parent[pick[0]] = parent[pick[1]] = made;
  }
  std::vector<int> depth(nodes, 0);
  for (size_t i = nodes - 1; i-- > 0;) depth[i] = depth[parent[i]] + 1;
  for (size_t i = 0; i < n; ++i) lengths[leaves[i]] = depth[i];
  return lengths;
}

}  // namespace

std::vector<uint8_t> code_lengths(const std::vector<uint32_t>& freq, int limit) {
  // Where the optimal code is too deep the frequencies are halved, a used
  // symbol staying used, until it is not: equal frequencies at the end give
  // ceil(log2 n) bits, within every limit deflate sets.
  std::vector<uint32_t> f = freq;
  for (;;) {
    const std::vector<int> lengths = optimal_lengths(f);
    if (lengths.empty() || *std::max_element(lengths.begin(), lengths.end()) <= limit)
      return std::vector<uint8_t>(lengths.begin(), lengths.end());
    for (uint32_t& x : f)
      if (x != 0) x = (x + 1) / 2;
  }
}

std::vector<uint16_t> canonical_codes(const std::vector<uint8_t>& lengths) {
  int count[kMaxBits + 1] = {};
  for (uint8_t l : lengths) ++count[l];
  count[0] = 0;
  uint32_t next[kMaxBits + 1] = {};
  uint32_t code = 0;
  for (int bits = 1; bits <= kMaxBits; ++bits) {
    code = (code + uint32_t(count[bits - 1])) << 1;
    next[bits] = code;
  }
  std::vector<uint16_t> codes(lengths.size(), 0);
  for (size_t s = 0; s < lengths.size(); ++s) {
    const int len = lengths[s];
    if (len == 0) continue;
    const uint32_t forward = next[len]++;
    uint32_t reversed = 0;
    for (int i = 0; i < len; ++i) reversed |= ((forward >> i) & 1) << (len - 1 - i);
    codes[s] = uint16_t(reversed);
  }
  return codes;
}

}  // namespace huffman
