#include "game/solver/step_aside.h"

#include <time.h>

#include <algorithm>

TStepAside::TClocks TStepAside::ThisThread() {
  return {[] { return std::chrono::duration_cast<TDuration>(std::chrono::steady_clock::now().time_since_epoch()); },
          [] {
            timespec now{};
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
            return TDuration(std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec));
          }};
}

TStepAside::TStepAside(std::function<void(TDuration)> sleep, TClocks clocks)
    : sleep_(std::move(sleep)), clocks_(std::move(clocks)), lastWall_(clocks_.wall()), lastCpu_(clocks_.threadCpu()) {}

void TStepAside::Step() {
  const TDuration wall = clocks_.wall(), cpu = clocks_.threadCpu();
  const bool keptOff = (wall - lastWall_) - (cpu - lastCpu_) > KeptOff;
  if (keptOff) {
    sleep_(pause_);
    pause_ = std::min(pause_ * 2, LongestPause);
  } else {
    pause_ = FirstPause;
  }
  lastWall_ = clocks_.wall();  // the pause itself is no time kept off
  lastCpu_ = clocks_.threadCpu();
}
