#pragma once
// CPU seconds of the whole process, the rasteriser's threads included (steadier than wall time
// on a machine shared with other work).
#include <sys/resource.h>

inline double ProcessCpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) * 1e-6;
}
