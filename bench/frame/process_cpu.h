#pragma once
// CPU seconds of the whole process, the rasteriser's threads included (steadier than wall time
// on a machine shared with other work), and of the solver's threads alone.
#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

inline double ProcessCpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) * 1e-6;
}

// CPU seconds of this process's threads whose name begins with `prefix` (the solver names its
// threads "solver" and "solver-hint"), from the kernel's run time of each thread in nanoseconds.
inline double ThreadsCpuSeconds(std::string_view prefix = "solver") {
  double seconds = 0;
  std::error_code error;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
    std::ifstream comm(task.path() / "comm");
    std::string name;
    if (!std::getline(comm, name) || name.rfind(prefix, 0) != 0) continue;
    std::ifstream schedstat(task.path() / "schedstat");
    unsigned long long ns = 0;
    if (schedstat >> ns) seconds += static_cast<double>(ns) * 1e-9;
  }
  return seconds;
}
