// Prints the source of the cipher's initial tables: the hexadecimal digits of pi's fractional part
// (18 P-array words, then 4 x 256 S-box words), computed digit position by digit position with the
// Bailey-Borwein-Plouffe formula.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// 16^e mod m.
std::uint64_t PowMod16(std::uint64_t e, std::uint64_t m) {
  std::uint64_t result = 1 % m, base = 16 % m;
  for (; e != 0; e >>= 1) {
    if (e & 1) result = result * base % m;
    base = base * base % m;
  }
  return result;
}

// Fractional part of sum over k of 16^(d-k) / (8k + j).
long double Series(std::uint64_t d, std::uint64_t j) {
  long double sum = 0;
  for (std::uint64_t k = 0; k <= d; ++k) {
    const std::uint64_t m = 8 * k + j;
    sum += static_cast<long double>(PowMod16(d - k, m)) / static_cast<long double>(m);
    sum -= std::floor(sum);
  }
  long double term = 1;
  for (std::uint64_t k = d + 1; k < d + 40; ++k) {
    term /= 16;
    sum += term / static_cast<long double>(8 * k + j);
  }
  return sum - std::floor(sum);
}

// Eight hex digits of pi starting d digits after the point.
std::uint32_t PiWordAt(std::uint64_t d) {
  long double x = 4 * Series(d, 1) - 2 * Series(d, 4) - Series(d, 5) - Series(d, 6);
  x -= std::floor(x);
  std::uint32_t word = 0;
  for (int i = 0; i < 8; ++i) {
    x *= 16;
    const auto digit = static_cast<std::uint32_t>(x);
    word = word << 4 | digit;
    x -= digit;
  }
  return word;
}

}  // namespace

int main() {
  constexpr int kWords = 18 + 4 * 256;
  static std::uint32_t words[kWords];
  for (int i = 0; i < kWords; ++i) {
    words[i] = PiWordAt(8ull * i);
    // Cross-check against an evaluation started four digits later: the overlapping digits must agree.
    if ((PiWordAt(8ull * i + 4) >> 16) != (words[i] & 0xFFFF)) {
      std::fprintf(stderr, "digit check failed at word %d\n", i);
      return EXIT_FAILURE;
    }
  }
  std::printf("// Initial cipher tables: the hexadecimal digits of pi after the point, P-array first, then the\n");
  std::printf("// four S-boxes. Made by tools/archive-writer/blowfish_pi_tables_gen; do not edit by hand.\n");
  std::printf("#include \"archive/blowfish.h\"\n\n");
  std::printf("const std::array<std::uint32_t, 18> kBlowfishInitialP = {{");
  for (int i = 0; i < 18; ++i) std::printf("%s0x%08X,", i % 6 == 0 ? "\n    " : " ", words[i]);
  std::printf("\n}};\n\n");
  std::printf("const std::array<std::array<std::uint32_t, 256>, 4> kBlowfishInitialS = {{");
  for (int box = 0; box < 4; ++box) {
    std::printf("\n    {{");
    for (int i = 0; i < 256; ++i) std::printf("%s0x%08X,", i % 6 == 0 ? "\n        " : " ", words[18 + box * 256 + i]);
    std::printf("\n    }},");
  }
  std::printf("\n}};\n");
  return 0;
}
