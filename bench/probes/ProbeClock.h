#pragma once
// What the first-show probes read of themselves: the monotonic clock and their memory.
#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace probe {

// CLOCK_MONOTONIC seconds, the clock the benchmark reads too.
inline double Now() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// VmRSS and VmHWM from /proc/self/status, in KiB.
inline void Memory(long& rss, long& peak) {
  rss = peak = 0;
  FILE* f = std::fopen("/proc/self/status", "r");
  if (!f) return;
  char line[256];
  while (std::fgets(line, sizeof line, f)) {
    if (std::strncmp(line, "VmRSS:", 6) == 0) rss = std::atol(line + 6);
    else if (std::strncmp(line, "VmHWM:", 6) == 0) peak = std::atol(line + 6);
  }
  std::fclose(f);
}

}  // namespace probe
