#include "game/file_calls.h"

#include <unistd.h>

#include <cstdio>

const TFileCalls& SystemFileCalls() {
  static const TFileCalls calls{::write, ::fsync, ::rename};
  return calls;
}
