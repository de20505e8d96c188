#include "engine/cadencer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Runs its action when the scope is left, also while an exception passes.
template <typename Fn>
struct TOnLeave {
  Fn fn;
  ~TOnLeave() { fn(); }
};
template <typename Fn>
TOnLeave(Fn) -> TOnLeave<Fn>;
}  // namespace

TGLCadencer::TGLCadencer(QObject* owner) : QObject(owner) {
  wall_.start();
  clock_ = [this] { return WallNow(); };
  frameTimer_.setTimerType(Qt::PreciseTimer);
  frameTimer_.setSingleShot(true);
  connect(&frameTimer_, &QTimer::timeout, this, &TGLCadencer::FrameDue);
  nextDue_ = 0.0;
  ScheduleNext();
}

void TGLCadencer::SetClock(ClockFn clock) {
  clock_ = std::move(clock);
  stoppedAt_ = clock_();
  pausedTotal_ = stoppedAt_ - currentTime_;  // the time goes on from where it stands
}

// Steps are due at whole periods of a running clock and the timer waits the whole milliseconds
// to the next one: an interval timer alone would round 16.7 ms to 17 and never make 60 a second.
void TGLCadencer::ScheduleNext() {
  const double now = WallNow();
  const double period = 1.0 / fps_;
  nextDue_ += period;
  if (nextDue_ < now - period) nextDue_ = now + period;  // fell far behind: start afresh, no burst
  frameTimer_.start(std::max(0, static_cast<int>(std::floor((nextDue_ - now) * 1000.0))));
}

// The next step is armed however this one ends: a step that throws must not stop the clock.
void TGLCadencer::FrameDue() {
  const TOnLeave rearm{[this] {
    if (enabled_ && !frameTimer_.isActive()) ScheduleNext();
  }};
  Progress();
}

double TGLCadencer::ClockNow() const { return (enabled_ ? clock_() : stoppedAt_) - pausedTotal_; }

void TGLCadencer::SetEnabled(bool on) {
  if (on == enabled_) return;
  if (on) {
    pausedTotal_ += clock_() - stoppedAt_;
    enabled_ = true;
    nextDue_ = WallNow();
    ScheduleNext();
  } else {
    stoppedAt_ = clock_();
    enabled_ = false;
    frameTimer_.stop();
  }
}

void TGLCadencer::SetFrameRate(double fps) {
  fps_ = (fps > 1.0 && std::isfinite(fps)) ? fps : 60.0;
}

void TGLCadencer::Progress() {
  if (!enabled_) return;
  Step(ClockNow());
}

void TGLCadencer::Step(double newTime) {
  if (newTime < currentTime_) newTime = currentTime_;
  const double deltaTime = newTime - currentTime_;
  currentTime_ = newTime;
  ++stepDepth_;
  const TOnLeave leave{[this] { --stepDepth_; }};
  try {
    for (auto& fn : steppers_) fn(deltaTime, newTime);
    if (OnProgress) OnProgress(deltaTime, newTime);
  } catch (...) {
    if (stepDepth_ == 1 && OnStepFailed) OnStepFailed();  // a nested step's failure is told once, by the outer one
    throw;
  }
}

}  // namespace engine
