// TZarnStreams: loading plain, compressed and enciphered archives, fetching entries, and what damage does.
#include <gtest/gtest.h>

#include <filesystem>

#include "archive/zarn_stream_col.h"
#include "tools/archive-writer/archive_writer.h"
#include "tools/archive-writer/lh5_encoder.h"

namespace {

using TBytes = std::vector<std::uint8_t>;

TBytes Bytes(const std::string& s) { return TBytes(s.begin(), s.end()); }

// The names are out of order and in mixed case, and one entry is empty, so a plain round trip also
// exercises sorting, name lookup and zero-length data.
const std::vector<Entry> kMeshes = {{"GRASS.3DS", Bytes("grass mesh bytes")},
                                    {"Frog.3ds", Bytes("frog frog frog frog frog")},
                                    {"EMPTY.3DS", {}},
                                    {"ALPHA.3DS", Bytes("a")}};

// Little-endian number of n bytes.
void Put(TBytes& out, std::uint32_t v, int n) {
  // The low byte goes first: Put(out, 0x7FFFFFFF, 4) appends FF FF FF 7F. n must not exceed 4,
  // since shifting a 32-bit value by 32 is undefined.
  for (int i = 0; i < n; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// A plain payload with hand-made records after the signature and count.
TBytes RawPlain(std::int32_t count, const TBytes& records) {
  // The count is written as given and never checked against the records, so a test can claim more
  // or fewer than it supplies. A count of -5 is stored as FB FF FF FF.
  TBytes out(ArchiveSignature.begin(), ArchiveSignature.end());
  Put(out, static_cast<std::uint32_t>(count), 4);
  out.insert(out.end(), records.begin(), records.end());
  return out;
}

// A record is a 2-byte name length, the name, a 4-byte data size and the data, so Record("GOOD",
// Bytes("fine")) takes 2 + 4 + 4 + 4 = 14 bytes.
TBytes Record(const std::string& name, const TBytes& data) {
  TBytes out;
  Put(out, static_cast<std::uint32_t>(name.size()), 2);
  out.insert(out.end(), name.begin(), name.end());
  Put(out, static_cast<std::uint32_t>(data.size()), 4);
  out.insert(out.end(), data.begin(), data.end());
  return out;
}

// The flags only label the payload and nothing here transforms it, so a caller passing 0x26 must
// supply compressed bytes itself, unless the mismatch is the point of the test.
TBytes WithFlags(std::uint8_t compression, std::uint8_t cipher, const TBytes& payload) {
  TBytes out = {compression, cipher};
  out.insert(out.end(), payload.begin(), payload.end());
  return out;
}

// GoogleTest builds a new fixture for each test, so the archive starts fresh and the event counter
// at zero. The handler's captured this stays valid because the archive is a member of the same
// object.
class ZarnStreams : public ::testing::Test {
 protected:
  ZarnStreams() {
    archive.OnCorrupt = [this](TZarnStreams& sender) {
      EXPECT_EQ(&sender, &archive);
      ++corruptEvents;
    };
  }
  void Load(const TBytes& file) {
    TMemoryStream source(file);
    source.SetPosition(5);  // the load reads from the start whatever the position
    archive.LoadFromStream(source);
  }
  // An unknown name and an empty entry both come back as empty bytes, so a test that must tell
  // them apart also has to check Count or Names.
  TBytes Fetch(const std::string& name) {
    TMemoryStream dest;
    archive.GetStream(name, dest);
    EXPECT_EQ(dest.Position(), 0);
    return dest.bytes();
  }
  // Expects the load to report the file corrupt through OnCorrupt and ECorruptFile.
  void ExpectCorrupt(const TBytes& file) {
    // Comparing with the earlier count demands exactly one event for this load, even when the test
    // has already seen others. Exceptions of other types are not caught here and fail the test.
    const int before = corruptEvents;
    try {
      Load(file);
      ADD_FAILURE() << "loaded without complaint";
    } catch (const ECorruptFile& e) {
      EXPECT_STREQ(e.what(), "File is corrupt.");
    }
    EXPECT_EQ(corruptEvents, before + 1);
  }
  void ExpectAllMeshes() {
    // A failed ASSERT leaves only this helper, and the calling test carries on. The count check
    // also catches a lost EMPTY.3DS, which the data comparison alone would miss.
    ASSERT_EQ(archive.Count(), kMeshes.size());
    for (const Entry& e : kMeshes) EXPECT_EQ(Fetch(e.name), e.data) << e.name;
  }

  TZarnStreams archive;
  int corruptEvents = 0;
};

TEST_F(ZarnStreams, StartsCompressedUnencipheredWithoutKeyOrEntries) {
  EXPECT_TRUE(archive.Compressed());
  EXPECT_FALSE(archive.Encrypted());
  EXPECT_EQ(archive.Key(), "");
  EXPECT_EQ(archive.Count(), 0u);
}

// One archive object takes all four files in turn, so each load must also replace the flags left
// by the one before.
TEST_F(ZarnStreams, LoadsEveryCombinationOfCompressionAndCipher) {
  for (const bool compress : {false, true}) {
    for (const std::string key : {"", "lily pad"}) {
      archive.SetKey(key);
      Load(WriteArchive(kMeshes, compress, key));
      ExpectAllMeshes();
      EXPECT_EQ(archive.Compressed(), compress);
      EXPECT_EQ(archive.Encrypted(), !key.empty());
      EXPECT_EQ(archive.Key(), key);
    }
  }
  EXPECT_EQ(corruptEvents, 0);
}

TEST_F(ZarnStreams, EntriesAreSortedAndFoundInAnyLetterCase) {
  Load(WriteArchive(kMeshes, true, ""));
  EXPECT_EQ(archive.Names(), (std::vector<std::string>{"ALPHA.3DS", "EMPTY.3DS", "Frog.3ds", "GRASS.3DS"}));
  EXPECT_EQ(Fetch("grass.3ds"), Bytes("grass mesh bytes"));
  EXPECT_EQ(Fetch("FROG.3DS"), Bytes("frog frog frog frog frog"));
  EXPECT_TRUE(Fetch("EMPTY.3DS").empty());
}

TEST_F(ZarnStreams, SameNameInAnotherCaseKeepsTheFirstNameAndTheLaterData) {
  // The count is 2 but only one name may remain, because the names differ only in letter case.
  Load(WithFlags(0x20, 0x20, RawPlain(2, [] {
                   TBytes r = Record("Frog.3DS", Bytes("old"));
                   const TBytes later = Record("FROG.3ds", Bytes("new"));
                   r.insert(r.end(), later.begin(), later.end());
                   return r;
                 }())));
  EXPECT_EQ(archive.Names(), std::vector<std::string>{"Frog.3DS"});
  EXPECT_EQ(Fetch("frog.3ds"), Bytes("new"));
}

TEST_F(ZarnStreams, EmptyNameIsLoadedButNeverFetched) {
  Load(WithFlags(0x20, 0x20, RawPlain(1, Record("", Bytes("hidden")))));
  EXPECT_EQ(archive.Count(), 1u);
  TMemoryStream dest(Bytes("keep"));
  dest.SetPosition(2);
  // An empty name returns before the destination is touched, unlike an unknown name, which still
  // rewinds it.
  archive.GetStream("", dest);
  EXPECT_EQ(dest.bytes(), Bytes("keep"));
  EXPECT_EQ(dest.Position(), 2);  // not even rewound
}

TEST_F(ZarnStreams, FetchWritesFromTheDestinationsPositionAndRewinds) {
  Load(WriteArchive(kMeshes, false, ""));
  TMemoryStream dest(Bytes("0123456789"));
  // Writing one byte at position 8 replaces the '8' and keeps the '9' after it, so a fetch
  // overwrites without truncating.
  dest.SetPosition(8);
  archive.GetStream("alpha.3ds", dest);
  EXPECT_EQ(dest.bytes(), Bytes("01234567a9"));
  // The position has to be set again because the previous fetch rewound it. The 16 bytes written
  // from 9 replace the last byte and grow the stream to 25.
  dest.SetPosition(9);
  archive.GetStream("GRASS.3DS", dest);
  EXPECT_EQ(dest.bytes(), Bytes("01234567agrass mesh bytes"));
  EXPECT_EQ(dest.Position(), 0);
}

TEST_F(ZarnStreams, UnknownNameLeavesTheDestinationButRewindsIt) {
  Load(WriteArchive(kMeshes, true, ""));
  TMemoryStream dest(Bytes("abc"));
  dest.SetPosition(3);
  archive.GetStream("TOAD.3DS", dest);
  EXPECT_EQ(dest.bytes(), Bytes("abc"));
  EXPECT_EQ(dest.Position(), 0);
}

TEST_F(ZarnStreams, ZeroOrNegativeCountLoadsAnEmptyArchive) {
  for (const std::int32_t count : {0, -5}) {
    for (const bool compress : {false, true}) {
      // Loading the meshes first means a count of 0 afterwards shows that the old entries were
      // dropped, and that the record behind the count was not read.
      Load(WriteArchive(kMeshes, false, ""));
      const TBytes plain = RawPlain(count, Record("IGNORED", Bytes("x")));
      Load(WithFlags(compress ? 0x26 : 0x20, 0x20, compress ? CompressLh5(plain) : plain));
      EXPECT_EQ(archive.Count(), 0u);
      EXPECT_EQ(archive.Compressed(), compress);
    }
  }
}

TEST_F(ZarnStreams, OtherFlagBytesMeanPlainAndUnenciphered) {
  // 0x27 is one above the compressed flag 0x26, so this checks for an exact match and not a range
  // or a bit test.
  for (const std::uint8_t flag : {0x00, 0x20, 0x27, 0xFF}) {
    Load(WithFlags(flag, flag, PlainPayload(kMeshes)));
    ExpectAllMeshes();
    EXPECT_FALSE(archive.Compressed());
    EXPECT_FALSE(archive.Encrypted());
  }
}

TEST_F(ZarnStreams, WeakKeyLeavesThePayloadEncipheredSoTheLoadFindsItCorrupt) {
  // A file enciphered with some key, read with a weak key ("weak50582"): nothing is deciphered.
  archive.SetKey("weak50582");
  ExpectCorrupt(WriteArchive(kMeshes, true, "some key"));
  // A plain payload flagged as enciphered and read with the weak key loads as it is.
  Load(WithFlags(0x20, 0x2A, PlainPayload(kMeshes)));
  ExpectAllMeshes();
  // Encrypted follows the flag byte 0x2A, although this payload was never enciphered.
  EXPECT_TRUE(archive.Encrypted());
}

TEST_F(ZarnStreams, AskForKeyHandlerSuppliesTheKey) {
  int asked = 0;
  archive.SetKey("wrong");
  archive.OnAskForKey = [&](TZarnStreams&) {
    ++asked;
    return std::string("moonlight");
  };
  // The handler's key takes precedence over the one set before, is requested once per load, and is
  // kept as the archive's key.
  Load(WriteArchive(kMeshes, true, "moonlight"));
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(archive.Key(), "moonlight");
  ExpectAllMeshes();
}

struct TDamage {
  // This text also steers the test: a description containing "no key" makes it clear the key
  // before loading, so rewording it can change what is tested.
  const char* what;
  TBytes file;
};

// In badCompressed the first four bytes are the size 10, then 00 01 is the block's symbol count.
// 0xA0 is 10100000 in binary, and its top five bits, 10100, give the code-length count 20.
std::vector<TDamage> Damages() {
  // Expanded size 10; a block of 1 symbol whose code-length count (5 bits: 20) is above 19.
  const TBytes badCompressed = WithFlags(0x26, 0x20, {10, 0, 0, 0, 0x00, 0x01, 0xA0, 0x00});
  TBytes noSignature = PlainPayload(kMeshes);
  // One altered signature byte is enough. The same payload is used both plain and compressed, so
  // the signature check is covered on both paths.
  noSignature[3] = 9;
  return {
      {"empty file", {}},
      {"one byte", {0x26}},
      {"only the flags", {0x20, 0x20}},
      {"payload shorter than the signature", WithFlags(0x20, 0x20, {1, 2, 3, 4, 5, 6, 7})},
      {"wrong signature", WithFlags(0x20, 0x20, noSignature)},
      {"enciphered, no key anywhere", WriteArchive(kMeshes, true, "secret")},
      {"enciphered, wrong key", WriteArchive(kMeshes, false, "secret")},
      {"enciphered, count byte too large", WithFlags(0x20, 0x2A, {0x10, 0x20, 0x30})},
      {"compressed stream with damaged tables", badCompressed},
      {"compressed payload too short for its size field", WithFlags(0x26, 0x20, {1, 2})},
      {"expanded payload without signature", WithFlags(0x26, 0x20, CompressLh5(noSignature))},
  };
}

class ZarnStreamsDamage : public ZarnStreams, public ::testing::WithParamInterface<TDamage> {};

TEST_P(ZarnStreamsDamage, IsReportedCorruptAndLeavesTheEarlierLoadAlone) {
  Load(WriteArchive(kMeshes, false, ""));
  archive.SetKey(std::string(GetParam().what).find("no key") != std::string::npos ? "" : "guess");
  // The key is noted after SetKey, because the failed load must keep the key in force when it
  // began, not the one from the first load.
  const std::string keyBefore = archive.Key();
  ExpectCorrupt(GetParam().file);
  ExpectAllMeshes();
  EXPECT_FALSE(archive.Compressed());
  EXPECT_FALSE(archive.Encrypted());
  EXPECT_EQ(archive.Key(), keyBefore);
}

// Test names may hold only letters, digits and underscores, so the index is used instead of the
// description. Reordering the list therefore renames the tests.
INSTANTIATE_TEST_SUITE_P(Files, ZarnStreamsDamage, ::testing::ValuesIn(Damages()),
                         [](const auto& info) { return "damage" + std::to_string(info.index); });

TEST_F(ZarnStreams, RecordsRunningPastTheEndAreReadErrorsNotCorruption) {
  const TBytes good = Record("GOOD", Bytes("fine"));
  auto withTail = [&](const TBytes& tail) {
    TBytes records = good;
    records.insert(records.end(), tail.begin(), tail.end());
    return WithFlags(0x20, 0x20, RawPlain(2, records));
  };
  TBytes negative;
  Put(negative, 1, 2);
  negative.push_back('N');
  Put(negative, 0xFFFFFFFF, 4);  // size -1
  TBytes huge;
  Put(huge, 1, 2);
  huge.push_back('H');
  Put(huge, 0x7FFFFFFF, 4);  // claims 2 GB in a file of a few bytes
  // The tails stop at successive points: no second record, half a name length, a 3-byte name with
  // 2 bytes present, a cut size field, and 9 data bytes claimed with 1 present.
  const std::vector<TBytes> tails = {{}, {5}, {3, 0, 'A', 'B'}, {1, 0, 'A', 9, 0}, {1, 0, 'A', 9, 0, 0, 0, 'x'},
                                     negative, huge};
  for (const TBytes& tail : tails) {
    archive.SetKey("x");
    // This load is enciphered and the damaged file is not, so Encrypted staying true shows that
    // the flags are updated only after the records are read. The entries, by contrast, are already
    // replaced by then.
    Load(WriteArchive(kMeshes, false, "x"));
    EXPECT_THROW(Load(withTail(tail)), EReadError);
    EXPECT_EQ(archive.Names(), std::vector<std::string>{"GOOD"});  // entries read so far remain
    EXPECT_TRUE(archive.Encrypted());                               // properties of the earlier load stay
  }
  EXPECT_EQ(corruptEvents, 0);
}

TEST_F(ZarnStreams, BytesAfterTheLastRecordAreIgnored) {
  TBytes file = WriteArchive(kMeshes, false, "");
  // The record count decides where reading ends, not the end of the payload.
  file.insert(file.end(), {1, 2, 3, 4, 5});
  Load(file);
  ExpectAllMeshes();
}

TEST_F(ZarnStreams, ExceptionFromTheCorruptHandlerLeavesInstead) {
  archive.OnCorrupt = [](TZarnStreams&) { throw std::runtime_error("handler says no"); };
  // A single byte cannot hold both flags, so this load is certain to reach the handler.
  TMemoryStream source(TBytes{0x20});
  EXPECT_THROW(
      {
        try {
          archive.LoadFromStream(source);
        } catch (const std::runtime_error& e) {
          EXPECT_STREQ(e.what(), "handler says no");
          // Without the rethrow, EXPECT_THROW would see no exception and fail.
          throw;
        }
      },
      std::runtime_error);
}

TEST_F(ZarnStreams, LoadFromFileReadsTheFileAndPassesOpenErrorsThrough) {
  // The process id keeps test processes running at the same time from sharing a file.
  const auto path = std::filesystem::temp_directory_path() / ("vumli-zarn-" + std::to_string(::getpid()) + ".mst");
  WriteWholeFile(path.string(), WriteArchive(kMeshes, true, ""));
  archive.LoadFromFile(path.string());
  ExpectAllMeshes();
  std::filesystem::remove(path);
  // The file is gone by now. A failed open must raise no corruption event and must leave the
  // loaded entries in place.
  EXPECT_THROW(archive.LoadFromFile(path.string()), EFOpenError);
  EXPECT_EQ(corruptEvents, 0);
  ExpectAllMeshes();
}

TEST_F(ZarnStreams, ClearFreesEveryEntry) {
  Load(WriteArchive(kMeshes, true, ""));
  archive.Clear();
  EXPECT_EQ(archive.Count(), 0u);
  EXPECT_TRUE(Fetch("GRASS.3DS").empty());
}

}  // namespace
