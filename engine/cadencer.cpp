#include "engine/cadencer.h"

#include <algorithm>
#include <cmath>

namespace engine {

TGLCadencer::TGLCadencer(QObject* owner) : QObject(owner) {
  clock_.start();
  frameTimer_.setTimerType(Qt::PreciseTimer);
  frameTimer_.setSingleShot(true);
  connect(&frameTimer_, &QTimer::timeout, this, &TGLCadencer::FrameDue);
  nextDue_ = 0.0;
  ScheduleNext();
}

// Steps are due at whole periods of a running clock and the timer waits the whole milliseconds
// to the next one: an interval timer alone would round 16.7 ms to 17 and never make 60 a second.
void TGLCadencer::ScheduleNext() {
  const double now = clock_.nsecsElapsed() * 1e-9;
  const double period = 1.0 / fps_;
  nextDue_ += period;
  if (nextDue_ < now - period) nextDue_ = now + period;  // fell far behind: start afresh, no burst
  frameTimer_.start(std::max(0, static_cast<int>(std::floor((nextDue_ - now) * 1000.0))));
}

void TGLCadencer::FrameDue() {
  Progress();
  if (enabled_ && !frameTimer_.isActive()) ScheduleNext();
}

double TGLCadencer::ClockNow() const {
  const double wall = clock_.nsecsElapsed() * 1e-9;
  return (enabled_ ? wall : stoppedAt_) - pausedTotal_;
}

void TGLCadencer::SetEnabled(bool on) {
  if (on == enabled_) return;
  const double wall = clock_.nsecsElapsed() * 1e-9;
  if (on) {
    pausedTotal_ += wall - stoppedAt_;
    enabled_ = true;
    nextDue_ = wall;
    ScheduleNext();
  } else {
    stoppedAt_ = wall;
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
  for (auto& fn : steppers_) fn(deltaTime, newTime);
  if (OnProgress) OnProgress(deltaTime, newTime);
}

}  // namespace engine
