#pragma once
// The sub-commands of mst; each returns the process exit code and writes its errors to stderr.
#include <string>
#include <vector>

struct TMstOptions {
  std::string key;  // from --key or VUMLI_MST_KEY; never printed
  bool compress = false;
  std::vector<std::string> args;  // what is left after the options
};

int MstList(const TMstOptions& options);
int MstExtract(const TMstOptions& options);
int MstPack(const TMstOptions& options);
int MstExpand(const TMstOptions& options);
