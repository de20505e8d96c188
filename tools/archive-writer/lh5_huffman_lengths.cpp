/*
 * Turns symbol frequencies into prefix codes in two steps: LimitedHuffmanLengths picks a length
 * per symbol, and CanonicalCodes derives the bit patterns from the lengths alone, so a reader
 * given the lengths can rebuild the same codes. The lengths start from an ordinary Huffman tree,
 * of which only the number of leaves per depth is kept; the counts are corrected for the limit and
 * then dealt out to the symbols by frequency.
 */
#include "tools/archive-writer/lh5_huffman_lengths.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <queue>
#include <utility>

namespace {

// Depth of each leaf of an ordinary Huffman tree over the used symbols (in the order of used).
std::vector<unsigned> LeafDepths(std::span<const std::uint32_t> freq, const std::vector<unsigned>& used) {
  using TItem = std::pair<std::uint64_t, unsigned>;  // weight, node
  // Smallest weight on top, ties going to the lower node number. Leaves are nodes 0 to n-1 and
  // joined nodes follow from n; the caller passes at least two used symbols.
  std::priority_queue<TItem, std::vector<TItem>, std::greater<>> heap;
  std::vector<unsigned> parent(2 * used.size(), 0);
  for (unsigned i = 0; i < used.size(); ++i) heap.emplace(freq[used[i]], i);
  unsigned next = static_cast<unsigned>(used.size());
  while (heap.size() > 1) {
    const auto [wa, a] = heap.top();
    heap.pop();
    const auto [wb, b] = heap.top();
    heap.pop();
    parent[a] = parent[b] = next;
    heap.emplace(wa + wb, next++);
  }
  const unsigned root = next - 1;
  std::vector<unsigned> depth(next, 0);
  for (unsigned node = root; node-- > 0;) depth[node] = depth[parent[node]] + 1;  // parents are numbered higher
  depth.resize(used.size());
  return depth;
}

// Moves leaves deeper than maxLength up and rebalances so the counts fill the code space exactly.
void LimitCounts(std::vector<unsigned>& count, unsigned maxLength) {
  for (std::size_t len = maxLength + 1; len < count.size(); ++len) {
    count[maxLength] += count[len];
    count[len] = 0;
  }
  // Code space taken, in units of one code of maxLength bits. A round below keeps the number of
  // leaves and lowers the total by one: with maxLength 3, depths 1, 2, 3, 4, 4 give 4 + 2 + 3 = 9
  // against 8 and end as 1, 3, 3, 3, 3.
  std::uint64_t total = 0;
  for (unsigned len = 1; len <= maxLength; ++len) total += static_cast<std::uint64_t>(count[len]) << (maxLength - len);
  while (total > (1ull << maxLength)) {
    --count[maxLength];  // one leaf less at the deepest level ...
    for (unsigned len = maxLength - 1; len > 0; --len) {
      if (count[len] != 0) {  // ... and one shallower leaf split into two
        --count[len];
        count[len + 1] += 2;
        break;
      }
    }
    --total;
  }
}

}  // namespace

unsigned OnlySymbol(std::span<const std::uint32_t> freq) {
  for (unsigned s = 0; s < freq.size(); ++s)
    if (freq[s] != 0) return s;
  return 0;
}

std::vector<std::uint8_t> LimitedHuffmanLengths(std::span<const std::uint32_t> freq, unsigned maxLength) {
  std::vector<std::uint8_t> lengths(freq.size(), 0);
  std::vector<unsigned> used;
  for (unsigned s = 0; s < freq.size(); ++s)
    if (freq[s] != 0) used.push_back(s);
  if (used.size() < 2) return lengths;

  const std::vector<unsigned> depth = LeafDepths(freq, used);
  // The extra maxLength entries keep count[maxLength] in range when the tree is shallower than the
  // limit.
  std::vector<unsigned> count(*std::max_element(depth.begin(), depth.end()) + maxLength + 1, 0);
  for (const unsigned d : depth) ++count[d];
  LimitCounts(count, maxLength);

  // The most frequent symbols take the shortest lengths.
  std::stable_sort(used.begin(), used.end(), [&](unsigned a, unsigned b) { return freq[a] > freq[b]; });
  std::size_t at = 0;
  for (unsigned len = 1; len <= maxLength; ++len)
    for (unsigned i = 0; i < count[len]; ++i) lengths[used[at++]] = static_cast<std::uint8_t>(len);
  return lengths;
}

std::vector<std::uint16_t> CanonicalCodes(std::span<const std::uint8_t> lengths) {
  std::vector<std::uint32_t> count(18, 0);
  for (const std::uint8_t len : lengths) ++count[len];
  std::vector<std::uint32_t> next(18, 0);
  // Starts are kept left-aligned in 16 bits: lengths 1, 2, 2 start at 0 and 32768, giving the
  // binary codes 0, 10 and 11.
  for (unsigned len = 1; len < 17; ++len) next[len + 1] = next[len] + (count[len] << (16 - len));
  std::vector<std::uint16_t> codes(lengths.size(), 0);
  for (std::size_t s = 0; s < lengths.size(); ++s) {
    const unsigned len = lengths[s];
    if (len == 0) continue;
    codes[s] = static_cast<std::uint16_t>(next[len] >> (16 - len));
    next[len] += 1u << (16 - len);
  }
  return codes;
}
