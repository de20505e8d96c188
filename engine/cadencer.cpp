#include "engine/cadencer.h"

#include <cmath>

namespace engine {

TGLCadencer::TGLCadencer(QObject* owner) : QObject(owner) {
  clock_.start();
  frameTimer_.setTimerType(Qt::PreciseTimer);
  SetFrameRate(fps_);
  connect(&frameTimer_, &QTimer::timeout, this, &TGLCadencer::Progress);
  frameTimer_.start();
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
    frameTimer_.start();
  } else {
    stoppedAt_ = wall;
    enabled_ = false;
    frameTimer_.stop();
  }
}

void TGLCadencer::SetFrameRate(double fps) {
  fps_ = (fps > 1.0 && std::isfinite(fps)) ? fps : 60.0;
  frameTimer_.setInterval(static_cast<int>(std::lround(1000.0 / fps_)));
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
