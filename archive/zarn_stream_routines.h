#pragma once
// The archive's codec and cipher: expanding compressed payloads, deciphering enciphered ones.
#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "archive/corrupt_file.h"
#include "archive/streams.h"

// Expands a compressed payload (4-byte expanded size, then the -lh5- bit stream) from Source's position to its
// end, appending the expanded bytes to Dest at its position. Raises ECorruptFile "Compressed file is corrupt"
// for invalid code tables and for a match reaching back before the first byte produced.
void ExpandStream(TStream& Source, TStream& Dest);

// What one expansion may produce. A few hundred compressed bytes can validly expand to gigabytes, so a
// caller that knows what the output must look like checks its start before more is produced.
struct TExpandLimits {
  // Expanded sizes above this are refused at once with ECorruptFile (nothing is decoded).
  std::int64_t maxExpandedSize = INT32_MAX;
  // Runs on the first piece (the first min(size, 8192) bytes) before anything is written to Dest;
  // it raises to stop the expansion.
  std::function<void(std::span<const std::uint8_t> firstPiece)> checkFirstPiece;
  // The format lets a negative expanded size expand to nothing and a bit stream that ends early decode
  // on as zero bits; within limits both are damage (ECorruptFile) unless this is set.
  bool formatRulesOnly = false;
};

// ExpandStream within limits.
void ExpandStream(TStream& Source, TStream& Dest, const TExpandLimits& Limits);

// Builds the program's cipher tables from Key. False for a weak key; raises for a key that cannot be used.
bool SetCipherKey(const std::string& Key);

// Deciphers Stream in place with Key and cuts off its filler and count byte.
void DecryptStream(TMemoryStream& Stream, const std::string& Key);

// Puts the cipher tables back to their initial values (also done when the program ends).
void ResetCipherTables();
