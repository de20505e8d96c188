#pragma once
// The cadencer: the scene's clock. It steps once per displayed frame, paced by a precise
// single-shot timer at the display's refresh rate (drivers under Xvfb do not wait for vertical sync, so
// swapping alone would spin), and its time leaves out every period during which it was disabled.
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>
#include <vector>

namespace engine {

class TGLCadencer : public QObject {
  Q_OBJECT
 public:
  using StepFn = std::function<void(double deltaTime, double newTime)>;
  // Seconds on a steady clock; the scene's time is read from it.
  using ClockFn = std::function<double()>;

  explicit TGLCadencer(QObject* owner = nullptr);

  // Replaces the clock the scene's time is read from (tests step it by hand); the frame pacing
  // stays on the real clock.
  void SetClock(ClockFn clock);

  // Runs while enabled; disabling freezes the clock, enabling resumes it where it stopped.
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool on);

  // Seconds since creation, less the disabled periods, as seen by the latest step.
  double CurrentTime() const { return currentTime_; }
  // The clock as it reads now (not yet handed to a step).
  double ClockNow() const;

  // Things advanced before OnProgress in each step, in the order added (behaviours and
  // effects first, then the components tied to the cadencer).
  void AddStepper(StepFn fn) { steppers_.push_back(std::move(fn)); }
  StepFn OnProgress;
  // Called once when a step throws, before the error goes on to the application's catcher; the
  // paced steps go on regardless.
  std::function<void()> OnStepFailed;

  // Runs one full step at once; also allowed from inside OnProgress (a nested step).
  void Progress();
  // One step of exactly deltaTime seconds of scene time (fixed-step runs in tests and benchmarks).
  void Advance(double deltaTime) { Step(currentTime_ + deltaTime); }

  // Frames per second the steps are paced at.
  void SetFrameRate(double fps);
  double FrameRate() const { return fps_; }

 private:
  void Step(double newTime);
  void ScheduleNext();
  void FrameDue();
  double WallNow() const { return wall_.nsecsElapsed() * 1e-9; }

  QTimer frameTimer_;
  double nextDue_ = 0.0;       // wall-clock second the next paced step is due
  QElapsedTimer wall_;
  ClockFn clock_;
  bool enabled_ = true;
  double stoppedAt_ = 0.0;     // clock reading when last disabled
  double pausedTotal_ = 0.0;   // seconds spent disabled
  double currentTime_ = 0.0;
  double fps_ = 60.0;
  int stepDepth_ = 0;          // nested steps under way
  std::vector<StepFn> steppers_;
};

}  // namespace engine
