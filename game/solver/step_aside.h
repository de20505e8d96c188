#pragma once
// The idle search's courtesy to the frames. The idle scheduling class lets the search into every
// gap the drawing leaves, and even there it slows the drawing: a drawing thread woken on its
// core must first put the search off, and the search's tables crowd that core's caches. Read
// between two steps of the search, this notices when the thread was kept off its core since the
// last reading (another thread wanted the core) and then sleeps, longer each time in a row, so
// the cores stay free while frames are being drawn. On an otherwise idle machine it never sleeps.
#include <chrono>
#include <functional>

class TStepAside {
 public:
  using TDuration = std::chrono::nanoseconds;
  struct TClocks {
    std::function<TDuration()> wall;       // a steady clock
    std::function<TDuration()> threadCpu;  // the calling thread's CPU time
  };
  // The steady clock and the calling thread's CPU clock.
  static TClocks ThisThread();

  // `sleep` pauses the thread (the worker's wakes early when the search is stopped).
  explicit TStepAside(std::function<void(TDuration)> sleep, TClocks clocks = ThisThread());

  // Between two steps of the search.
  void Step();

  // Off its core longer than this between two readings: kept off, not a mere interrupt.
  static constexpr TDuration KeptOff = std::chrono::microseconds(100);
  static constexpr TDuration FirstPause = std::chrono::milliseconds(16);  // about a frame
  static constexpr TDuration LongestPause = std::chrono::milliseconds(256);

 private:
  std::function<void(TDuration)> sleep_;
  TClocks clocks_;
  TDuration lastWall_, lastCpu_;
  TDuration pause_ = FirstPause;
};
