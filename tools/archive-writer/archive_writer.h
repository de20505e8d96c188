#pragma once
// Writes data archives in the game's format: flags, then the payload (signature, count, records),
// compressed and/or enciphered on request.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

struct Entry {
  std::string name;
  std::vector<std::uint8_t> data;
};

// The whole archive file. An empty key writes it unenciphered.
std::vector<std::uint8_t> WriteArchive(const std::vector<Entry>& entries, bool compress, const std::string& key);

// Plain payload: signature, entry count, records in the given order.
std::vector<std::uint8_t> PlainPayload(const std::vector<Entry>& entries);

// Enciphers data with key: filler and a count byte make whole 8-byte blocks. Raises for an unusable or weak key.
std::vector<std::uint8_t> EncipherPayload(std::span<const std::uint8_t> data, const std::string& key);
