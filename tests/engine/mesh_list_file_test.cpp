/*
 * Checks writing a mesh list to bytes and reading it back, mostly by spoiling known-good data and
 * expecting EMeshListError. TwoMeshes supplies the sample list. The offset constants are worked
 * out by hand from that sample, so changing the first mesh's name or array sizes means changing
 * them too. PutU32 overwrites one number at such an offset, and each damaged copy then goes
 * through ReadMeshList.
 */
#include "engine/mesh_list_file.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <functional>
#include <limits>

using namespace engine;

namespace {

TMeshObjectList TwoMeshes() {
  TMeshObjectList list;
  auto& a = list.Add();
  a.Name = "pad";
  a.Vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0.5f}};
  a.Normals = {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}, {0, 0, 1}};
  a.TexCoords = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
  a.Indices = {0, 1, 2, 2, 1, 3};
  // The second mesh has an empty name, no normals and no texture coordinates, so the round trip
  // also covers zero-length parts beside a non-empty vertex array.
  auto& b = list.Add();
  b.Name = "";
  b.Vertices = {{-1, -2, -3}, {4, 5, 6}, {7, 8, 9}};
  b.Indices = {0, 1, 2};
  return list;
}

// Offsets in the written form of TwoMeshes().
constexpr std::size_t kMeshCount = 8;
// Signature, version and mesh count take 4 bytes each, which puts the first name's length at 12.
// The name "pad" then puts the vertex count at 12 + 4 + 3 = 19.
constexpr std::size_t kFirstName = 12;
constexpr std::size_t kFirstVertexCount = kFirstName + 4 + 3;
constexpr std::size_t kFirstNormalCount = kFirstVertexCount + 4;
constexpr std::size_t kFirstTexCount = kFirstNormalCount + 4;
constexpr std::size_t kFirstIndexCount = kFirstTexCount + 4;
constexpr std::size_t kFirstPositions = kFirstIndexCount + 4;
// Four vertices take 48 bytes of positions, 48 of normals and 32 of texture coordinates, so the
// indices start at 35 + 128 = 163.
constexpr std::size_t kFirstIndices = kFirstPositions + 4 * 12 + 4 * 12 + 4 * 8;

// Stores the low byte first whatever the host's byte order: the value 2 becomes 02 00 00 00. The
// four bytes must already exist, as operator[] neither checks nor grows the vector.
void PutU32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

}  // namespace

TEST(MeshListFile, RoundTripKeepsEveryField) {
  const auto list = TwoMeshes();
  const auto bytes = WriteMeshList(list);
  EXPECT_EQ(ReadMeshList(bytes), list);
  // An empty list is valid data (it is not the same as no data).
  EXPECT_TRUE(ReadMeshList(WriteMeshList(TMeshObjectList{})).Empty());
}

TEST(MeshListFile, LayoutIsLittleEndianWithSignature) {
  const auto bytes = WriteMeshList(TwoMeshes());
  // Fatal on failure, because the reads below index the vector without a bounds check.
  ASSERT_GE(bytes.size(), kFirstIndices);
  EXPECT_EQ(0, std::memcmp(bytes.data(), "VMSH", 4));
  EXPECT_EQ(bytes[4], 1);
  EXPECT_EQ(bytes[kMeshCount], 2);
  EXPECT_EQ(bytes[kFirstName], 3);
  EXPECT_EQ(bytes[kFirstVertexCount], 4);
  EXPECT_EQ(bytes[kFirstIndexCount], 6);
  // 1.0f of the second vertex's x.
  EXPECT_EQ(bytes[kFirstPositions + 12 + 3], 0x3F);
}

TEST(MeshListFile, AssignCopiesMeshes) {
  TMeshObjectList backup;
  auto source = TwoMeshes();
  backup.Assign(source);
  // Clearing the source must leave the backup's vertices alone; were they shared, the restored
  // list would differ from TwoMeshes().
  source.Items[0].Vertices.clear();
  source.Assign(backup);
  EXPECT_EQ(source, TwoMeshes());
}

struct Damage {
  const char* what;
  std::function<void(std::vector<std::uint8_t>&)> apply;
  // Text that must occur in the exception's message, which shows that the intended check refused
  // the data. An empty string matches whatever the message is.
  const char* messagePart;
};

TEST(MeshListFile, RefusesDamagedInput) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const std::vector<Damage> cases = {
      {"no data", [](auto& b) { b.clear(); }, "no data"},
      {"short signature", [](auto& b) { b.resize(3); }, "truncated"},
      {"wrong signature", [](auto& b) { b[0] = 'X'; }, "signature"},
      {"wrong version", [](auto& b) { PutU32(b, 4, 2); }, "version"},
      {"cut after header", [](auto& b) { b.resize(12); }, "mesh count"},
      {"huge mesh count", [](auto& b) { PutU32(b, kMeshCount, 0xFFFFFFFFu); }, "mesh count"},
      {"huge name", [](auto& b) { PutU32(b, kFirstName, 0x7FFFFFFFu); }, "name"},
      {"huge vertex count", [](auto& b) { PutU32(b, kFirstVertexCount, 0x40000000u); }, "normal count"},
      {"vertex count beyond data",
       [](auto& b) {
         // With normals and texture coordinates set to 0 the counts no longer contradict each
         // other, so the refusal has to come from comparing 0x10000000 * 12 bytes with what is
         // left.
         PutU32(b, kFirstVertexCount, 0x10000000u);
         PutU32(b, kFirstNormalCount, 0);
         PutU32(b, kFirstTexCount, 0);
       },
       "more data"},
      {"huge index count", [](auto& b) { PutU32(b, kFirstIndexCount, 0xFFFFFFF0u); }, "more data"},
      {"index count not triangles", [](auto& b) { PutU32(b, kFirstIndexCount, 5); }, "multiple of 3"},
      {"normal count mismatch", [](auto& b) { PutU32(b, kFirstNormalCount, 3); }, "normal count"},
      {"texcoord count mismatch", [](auto& b) { PutU32(b, kFirstTexCount, 5); }, "texture coordinate count"},
      {"index out of range", [](auto& b) { PutU32(b, kFirstIndices, 4); }, "out of range"},
      {"NaN position", [&](auto& b) { PutU32(b, kFirstPositions, std::bit_cast<std::uint32_t>(nan)); }, "non-finite"},
      {"infinite position", [&](auto& b) { PutU32(b, kFirstPositions + 4, std::bit_cast<std::uint32_t>(inf)); }, "non-finite"},
      {"truncated indices", [](auto& b) { b.pop_back(); }, "more data"},
      {"cut in the middle", [](auto& b) { b.resize(b.size() / 2); }, ""},
      {"trailing garbage", [](auto& b) { b.push_back(0); }, "trailing"},
  };
  const auto good = WriteMeshList(TwoMeshes());
  for (const auto& c : cases) {
    // Each case spoils a fresh copy, so damage doesn't add up from one case to the next.
    auto bytes = good;
    c.apply(bytes);
    try {
      ReadMeshList(bytes);
      ADD_FAILURE() << c.what << ": accepted";
    } catch (const EMeshListError& e) {
      EXPECT_NE(std::string(e.what()).find(c.messagePart), std::string::npos) << c.what << ": " << e.what();
    }
  }
}

TEST(MeshListFile, EveryTruncationIsRefused) {
  const auto good = WriteMeshList(TwoMeshes());
  // Stops one byte short of the full size, since the complete data is valid.
  for (std::size_t n = 0; n < good.size(); ++n)
    EXPECT_THROW(ReadMeshList(std::span(good.data(), n)), EMeshListError) << "length " << n;
}

TEST(MeshListFile, WriterRefusesInconsistentMesh) {
  auto list = TwoMeshes();
  // Three vertices allow indices 0 to 2. The count stays a multiple of 3, so the 3 is the one
  // thing wrong.
  list.Items[1].Indices = {0, 1, 3};
  EXPECT_THROW(WriteMeshList(list), EMeshListError);
}
