// The cipher against published Blowfish vectors, and the archive's deciphering rules.
#include <gtest/gtest.h>

#include <string>

#include "archive/blowfish.h"
#include "archive/zarn_stream_routines.h"
#include "tools/archive-writer/archive_writer.h"

namespace {

using TBytes = std::vector<std::uint8_t>;

// Checks the block cipher on known vectors, then the key rules, then how a whole stream is
// deciphered and trimmed. Stream tests take their input from the archive writer or build it by
// hand, so reader and writer must agree on block size, filler and count byte. A deciphered stream
// ends in a count n, and n + 1 bytes are cut off: the filler and the count itself. This helper
// turns pairs of hexadecimal digits into bytes and ignores an odd last digit.
TBytes FromHex(const std::string& hex) {
  TBytes out;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) out.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  return out;
}

// Published vectors use big-endian halves; our blocks hold little-endian ones, so each half's bytes turn round.
TBytes SwapHalves(TBytes block) {
  // 4E F9 97 45 becomes 45 97 F9 4E. Doing it twice restores the block, so one function serves
  // both directions; the block must hold eight bytes.
  std::swap(block[0], block[3]);
  std::swap(block[1], block[2]);
  std::swap(block[4], block[7]);
  std::swap(block[5], block[6]);
  return block;
}

struct TVector {
  std::string key, plain, cipher;  // hexadecimal
};

class BlowfishVectors : public ::testing::TestWithParam<TVector> {};

TEST_P(BlowfishVectors, EnciphersAndDecipheresLikeTheStandard) {
  TBlowfish cipher;
  const TBytes key = FromHex(GetParam().key);
  cipher.SetKey(key);
  TBytes block = SwapHalves(FromHex(GetParam().plain));
  cipher.EncryptBlock(block.data());
  EXPECT_EQ(SwapHalves(block), FromHex(GetParam().cipher));
  // Works in place on the result of the encryption, so the block must come back to the plain text.
  cipher.DecryptBlock(block.data());
  EXPECT_EQ(SwapHalves(block), FromHex(GetParam().plain));
}

// The keys are 8, 17 and 26 bytes long, so lengths that are no multiple of four are covered too.
INSTANTIATE_TEST_SUITE_P(
    Published, BlowfishVectors,
    ::testing::Values(TVector{"0000000000000000", "0000000000000000", "4EF997456198DD78"},
                      TVector{"FFFFFFFFFFFFFFFF", "FFFFFFFFFFFFFFFF", "51866FD5B85ECB8A"},
                      TVector{"3000000000000000", "1000000000000001", "7D856F9A613063F2"},
                      TVector{"1111111111111111", "1111111111111111", "2466DD878B963C9D"},
                      TVector{"0123456789ABCDEF", "1111111111111111", "61F9C3802281B096"},
                      TVector{"FEDCBA9876543210", "0123456789ABCDEF", "0ACEAB0FC6A0A28D"},
                      TVector{"7CA110454A1A6E57", "01A1D6D039776742", "59C68245EB05282B"},
                      // "abcdefghijklmnopqrstuvwxyz" and "BLOWFISH"; "Who is John Galt?"
                      TVector{"6162636465666768696A6B6C6D6E6F707172737475767778797A", "424C4F5746495348",
                              "324ED0FEF413A203"},
                      TVector{"57686F206973204A6F686E2047616C743F", "FEDCBA9876543210", "CC91732B8022F684"}));

TEST(BlowfishKey, LengthCountsModulo256) {
  std::string key(300, 'k');
  // The letters must vary. Blowfish repeats a short key, so a key of one letter would expand alike
  // at any length. Here byte 44 is 's' if the key is read on, but 'a' if it starts over after 300
  // - 256 = 44 bytes.
  for (std::size_t i = 0; i < key.size(); ++i) key[i] = static_cast<char>('a' + i % 26);
  TBlowfish full, cut;
  full.SetKey({reinterpret_cast<const std::uint8_t*>(key.data()), key.size()});
  cut.SetKey({reinterpret_cast<const std::uint8_t*>(key.data()), 44});
  TBytes a(8, 1), b(8, 1);
  full.EncryptBlock(a.data());
  cut.EncryptBlock(b.data());
  EXPECT_EQ(a, b);
}

TEST(BlowfishKey, EmptyKeyOrMultipleOf256IsRefused) {
  EXPECT_THROW(SetCipherKey(""), ECipherKeyError);
  // 256 modulo 256 is 0, so this key counts as empty.
  EXPECT_THROW(SetCipherKey(std::string(256, 'x')), ECipherKeyError);
  EXPECT_TRUE(SetCipherKey("frog"));
}

// Found by trying keys "weak0", "weak1", ...: its key schedule puts one value twice into an S-box.
const std::string kWeakKey = "weak50582";

TEST(BlowfishKey, WeakKeyIsReportedAndLeavesTheStreamAsItIs) {
  EXPECT_FALSE(SetCipherKey(kWeakKey));
  EXPECT_TRUE(SetCipherKey(kWeakKey + "x"));
  // Two whole blocks ending in 3, a count that would fit: cutting without deciphering would leave
  // 12 bytes, so either step would show.
  const TBytes data = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 3};
  TMemoryStream stream(data);
  DecryptStream(stream, kWeakKey);
  EXPECT_EQ(stream.bytes(), data);  // not deciphered, not even cut
  EXPECT_THROW(EncipherPayload(data, kWeakKey), std::invalid_argument);  // the writer refuses it
}

TEST(DecryptStream, UndoesTheWritersCipherWithItsFiller) {
  // The sizes lie around the block limit. With its count byte, 7 bytes fill one block without
  // filler, while 8 bytes need 7 filler bytes to reach 16.
  for (std::size_t n : {0u, 1u, 7u, 8u, 9u, 100u}) {
    TBytes data(n);
    for (std::size_t i = 0; i < n; ++i) data[i] = static_cast<std::uint8_t>(i * 31 + 7);
    TMemoryStream stream(EncipherPayload(data, "pond"));
    EXPECT_EQ(stream.size() % 8, 0u);
    DecryptStream(stream, "pond");
    EXPECT_EQ(stream.bytes(), data) << n << " bytes";
  }
}

TEST(DecryptStream, PartialTrailingBlockStaysAsItIs) {
  TBytes enciphered = EncipherPayload(TBytes{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, "key");  // 16 bytes
  // Keeps the first enciphered block, which holds the data bytes 1 to 8.
  enciphered.resize(8);
  enciphered.insert(enciphered.end(), {0xAA, 0xBB, 0x01});  // raw tail; its last byte is the count: 1 filler byte
  TMemoryStream stream(enciphered);
  DecryptStream(stream, "key");
  // Of 8 + 3 = 11 bytes the count 1 removes two, 0xBB and itself, which leaves 9.
  EXPECT_EQ(stream.bytes(), (TBytes{1, 2, 3, 4, 5, 6, 7, 8, 0xAA}));
}

TEST(DecryptStream, CountLargerThanTheDataIsAnError) {
  // A count of 9 would remove 10 bytes from a stream of 3.
  TMemoryStream stream(TBytes{0x10, 0x20, 0x09});  // no whole block: the raw count 9 is read
  EXPECT_ANY_THROW(DecryptStream(stream, "key"));
  // The limit that still works: a count of 2 removes exactly the 3 bytes there are.
  TMemoryStream ok(TBytes{0x10, 0x20, 0x02});
  DecryptStream(ok, "key");
  EXPECT_EQ(ok.size(), 0u);
}

TEST(DecryptStream, EmptyStreamIsLeftAlone) {
  TMemoryStream stream;
  DecryptStream(stream, "");  // returns before the key is looked at
  EXPECT_EQ(stream.size(), 0u);
}

}  // namespace
