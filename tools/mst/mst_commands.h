#pragma once
// The sub-commands of mst; each returns the process exit code and writes its errors to stderr.
#include <cstdint>
#include <string>
#include <vector>

#include "archive/zarn_stream_col.h"

struct TMstOptions {
  std::string key;  // from --key or VUMLI_MST_KEY; never printed
  bool compress = false;
  std::int64_t maxExpandedSize = kDefaultMaxExpandedSize;  // from --max-size MIB; the game's limit unless raised
  std::vector<std::string> args;  // what is left after the options
};

int MstList(const TMstOptions& options);
int MstExtract(const TMstOptions& options);
int MstPack(const TMstOptions& options);
int MstExpand(const TMstOptions& options);
