/*
 * Turns a mesh list into bytes and back. WriteMeshList checks a mesh before writing its numbers
 * through Writer; ReadMeshList checks signature, version and mesh count, then lets ReadMesh fill
 * the meshes one by one from a shared Reader, whose position moves on as it reads. The order of
 * writes and reads is the format, so a change on one side needs the same change on the other. A
 * failed check on either side throws EMeshListError, and no partial result is returned.
 */
#include "engine/mesh_list_file.h"

#include <bit>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

constexpr char kSignature[4] = {'V', 'M', 'S', 'H'};
constexpr std::uint32_t kMaxNameLength = 1024;

class Writer {
 public:
  void U32(std::uint32_t v) {
    // Shifting fixes the byte order whatever the machine's own is: 0x0102 becomes 02 01 00 00.
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  }
  void F32(float f) { U32(std::bit_cast<std::uint32_t>(f)); }
  void Bytes(const void* p, std::size_t n) {
    const auto* b = static_cast<const std::uint8_t*>(p);
    out.insert(out.end(), b, b + n);
  }
  std::vector<std::uint8_t> out;
};

// Counts are stored in 32 bits; a larger size throws here instead of losing its upper bits in the
// cast.
std::uint32_t CheckedCount(std::size_t n, const char* what) {
  if (n > 0xFFFFFFFFu) throw EMeshListError(std::string("mesh list: too many ") + what + " to write");
  return static_cast<std::uint32_t>(n);
}

// Reads from a byte span; every read checks the bytes left first.
class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> b) : bytes_(b) {}

  std::size_t Left() const { return bytes_.size() - pos_; }

  // Takes 64 bits and compares with the bytes left instead of adding to pos_, so a huge count
  // cannot wrap around and pass.
  void Need(std::uint64_t n, const std::string& what) const {
    if (n > Left()) throw EMeshListError("mesh list: truncated " + what);
  }
  std::uint32_t U32(const std::string& what) {
    Need(4, what);
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= std::uint32_t(bytes_[pos_ + i]) << (8 * i);
    pos_ += 4;
    return v;
  }
  // Rebuilds the float from its bit pattern, then refuses NaN and infinity, so a loaded mesh holds
  // finite numbers.
  float F32(const std::string& what) {
    const float f = std::bit_cast<float>(U32(what));
    if (!std::isfinite(f)) throw EMeshListError("mesh list: non-finite number in " + what);
    return f;
  }
  std::string String(std::uint32_t n, const std::string& what) {
    Need(n, what);
    std::string s(reinterpret_cast<const char*>(bytes_.data() + pos_), n);
    pos_ += n;
    return s;
  }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t pos_ = 0;
};

void ReadMesh(Reader& r, TMeshObject& m, std::uint32_t index) {
  const std::string where = "mesh " + std::to_string(index);
  const std::uint32_t nameLength = r.U32(where + " name length");
  // Checked before String, so a corrupt length is reported as such and not as truncated data.
  if (nameLength > kMaxNameLength) throw EMeshListError("mesh list: name of " + where + " is too long");
  m.Name = r.String(nameLength, where + " name");

  const std::uint32_t vertices = r.U32(where + " vertex count");
  const std::uint32_t normals = r.U32(where + " normal count");
  const std::uint32_t texCoords = r.U32(where + " texture coordinate count");
  const std::uint32_t indices = r.U32(where + " index count");
  // Zero means the mesh has no normals: with 4 vertices, counts of 0 and 4 pass while 3 is
  // refused.
  if (normals != 0 && normals != vertices)
    throw EMeshListError("mesh list: normal count of " + where + " does not match its vertex count");
  if (texCoords != 0 && texCoords != vertices)
    throw EMeshListError("mesh list: texture coordinate count of " + where + " does not match its vertex count");
  if (indices % 3 != 0) throw EMeshListError("mesh list: index count of " + where + " is not a multiple of 3");

  // The whole payload must be there before anything is allocated.
  const std::uint64_t payload = 12ull * vertices + 12ull * normals + 8ull * texCoords + 4ull * indices;
  // Three vertices without normals or texture coordinates and three indices need 36 + 12 = 48
  // bytes. The sum is made in 64 bits, where 32-bit counts cannot overflow it.
  if (payload > r.Left()) throw EMeshListError("mesh list: " + where + " claims more data than the input holds");

  m.Vertices.resize(vertices);
  for (auto& v : m.Vertices)
    for (int k = 0; k < 3; ++k) v[k] = r.F32(where + " positions");
  m.Normals.resize(normals);
  for (auto& v : m.Normals)
    for (int k = 0; k < 3; ++k) v[k] = r.F32(where + " normals");
  m.TexCoords.resize(texCoords);
  for (auto& v : m.TexCoords)
    for (int k = 0; k < 2; ++k) v[k] = r.F32(where + " texture coordinates");
  m.Indices.resize(indices);
  for (auto& i : m.Indices) {
    i = r.U32(where + " indices");
    // Lets users of a loaded mesh index Vertices directly. With no vertices even index 0 fails.
    if (i >= vertices) throw EMeshListError("mesh list: index out of range in " + where);
  }
}

}  // namespace

std::vector<std::uint8_t> WriteMeshList(const TMeshObjectList& list) {
  Writer w;
  w.Bytes(kSignature, 4);
  w.U32(kMeshListVersion);
  w.U32(CheckedCount(list.Items.size(), "meshes"));
  for (const auto& m : list.Items) {
    // These checks mirror those in ReadMesh, so a list it would refuse for name length, counts or
    // indices is not written.
    if (m.Name.size() > kMaxNameLength) throw EMeshListError("mesh list: mesh name is too long to write");
    if (!m.Normals.empty() && m.Normals.size() != m.Vertices.size())
      throw EMeshListError("mesh list: normal count does not match the vertex count of mesh " + m.Name);
    if (!m.TexCoords.empty() && m.TexCoords.size() != m.Vertices.size())
      throw EMeshListError("mesh list: texture coordinate count does not match the vertex count of mesh " + m.Name);
    if (m.Indices.size() % 3 != 0) throw EMeshListError("mesh list: index count of mesh " + m.Name + " is not a multiple of 3");
    for (auto i : m.Indices)
      if (i >= m.Vertices.size()) throw EMeshListError("mesh list: index out of range in mesh " + m.Name);
    w.U32(static_cast<std::uint32_t>(m.Name.size()));
    w.Bytes(m.Name.data(), m.Name.size());
    w.U32(CheckedCount(m.Vertices.size(), "vertices"));
    w.U32(CheckedCount(m.Normals.size(), "normals"));
    w.U32(CheckedCount(m.TexCoords.size(), "texture coordinates"));
    w.U32(CheckedCount(m.Indices.size(), "indices"));
    for (const auto& v : m.Vertices) { w.F32(v.x); w.F32(v.y); w.F32(v.z); }
    for (const auto& v : m.Normals) { w.F32(v.x); w.F32(v.y); w.F32(v.z); }
    for (const auto& v : m.TexCoords) { w.F32(v.x); w.F32(v.y); }
    for (auto i : m.Indices) w.U32(i);
  }
  // out is a member, so a plain return would copy the whole buffer.
  return std::move(w.out);
}

TMeshObjectList ReadMeshList(std::span<const std::uint8_t> bytes) {
  if (bytes.empty()) throw EMeshListError("mesh list: no data");
  Reader r(bytes);
  r.Need(4, "signature");
  if (std::memcmp(bytes.data(), kSignature, 4) != 0) throw EMeshListError("mesh list: bad signature");
  // Steps over the four bytes just compared through bytes.data(), which did not move the reader.
  r.String(4, "signature");
  const std::uint32_t version = r.U32("version");
  if (version != kMeshListVersion)
    throw EMeshListError("mesh list: unsupported version " + std::to_string(version));
  // With 100 bytes left, 5 meshes are accepted and 6 refused, so the resize below stays in
  // proportion to the input.
  const std::uint32_t count = r.U32("mesh count");
  // A mesh takes at least 20 header bytes: refuse counts the input cannot hold.
  if (std::uint64_t(count) * 20 > r.Left()) throw EMeshListError("mesh list: mesh count exceeds the data");
  TMeshObjectList list;
  list.Items.resize(count);
  for (std::uint32_t i = 0; i < count; ++i) ReadMesh(r, list.Items[i], i);
  // The data must end exactly with the last mesh; leftovers mean that counts and contents
  // disagree.
  if (r.Left() != 0) throw EMeshListError("mesh list: trailing bytes after the last mesh");
  return list;
}

}  // namespace engine
