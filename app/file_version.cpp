#include "app/file_version.h"

#include <elf.h>

#include <cstring>
#include <fstream>
#include <vector>

#include "app/version_record.h"

namespace {

// Reads `size` bytes at `offset`, refusing anything outside the file.
bool ReadAt(std::ifstream& in, std::uint64_t fileSize, std::uint64_t offset, void* out, std::uint64_t size) {
  if (offset > fileSize || size > fileSize - offset) return false;
  in.seekg(static_cast<std::streamoff>(offset));
  in.read(static_cast<char*>(out), static_cast<std::streamsize>(size));
  return static_cast<std::uint64_t>(in.gcount()) == size;
}

}  // namespace

TFileVersion ReadFileVersion(const std::string& path) {
  TFileVersion none;
  std::ifstream in(path, std::ios::binary);
  if (!in) return none;
  in.seekg(0, std::ios::end);
  const auto fileSize = static_cast<std::uint64_t>(in.tellg());

  Elf64_Ehdr eh{};
  if (!ReadAt(in, fileSize, 0, &eh, sizeof eh)) return none;
  if (std::memcmp(eh.e_ident, ELFMAG, SELFMAG) != 0 || eh.e_ident[EI_CLASS] != ELFCLASS64 ||
      eh.e_ident[EI_DATA] != ELFDATA2LSB || eh.e_shentsize != sizeof(Elf64_Shdr) || eh.e_shnum == 0 ||
      eh.e_shstrndx >= eh.e_shnum || eh.e_shnum > 65000)
    return none;

  std::vector<Elf64_Shdr> sections(eh.e_shnum);
  if (!ReadAt(in, fileSize, eh.e_shoff, sections.data(), sizeof(Elf64_Shdr) * sections.size())) return none;
  const Elf64_Shdr& names = sections[eh.e_shstrndx];
  if (names.sh_size > fileSize) return none;
  std::vector<char> nameTable(names.sh_size + 1, '\0');
  if (!ReadAt(in, fileSize, names.sh_offset, nameTable.data(), names.sh_size)) return none;

  for (const Elf64_Shdr& s : sections) {
    if (s.sh_name >= names.sh_size || std::strcmp(&nameTable[s.sh_name], kVersionSectionName) != 0) continue;
    TVersionRecord record{};
    if (s.sh_type == SHT_NOBITS || s.sh_size < sizeof record) return none;
    if (!ReadAt(in, fileSize, s.sh_offset, &record, sizeof record)) return none;
    if (record.Signature != kVersionSignature) return none;
    TFileVersion v;
    v.Major = static_cast<std::uint16_t>(record.FileVersionMS >> 16);
    v.Minor = static_cast<std::uint16_t>(record.FileVersionMS & 0xFFFF);
    v.Release = static_cast<std::uint16_t>(record.FileVersionLS >> 16);
    v.Build = static_cast<std::uint16_t>(record.FileVersionLS & 0xFFFF);
    return v;
  }
  return none;
}
