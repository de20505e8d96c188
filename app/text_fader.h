#pragma once
// A fading-text control: while active it shows its lines one after another, cross-fading from
// one line to the next in steps of FadeStep percent every 30 ms, then holding the line for 2 s,
// and starts again with the first line after the last. Text is centred and word-wrapped.
#include <QStringList>
#include <QTimer>
#include <QWidget>

class TTextFader : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kFadeInterval = 30;   // ms between two fade steps
  static constexpr int kHoldInterval = 2000; // ms a line stays fully shown

  explicit TTextFader(QWidget* parent = nullptr);

  void SetLines(const QStringList& lines);
  const QStringList& Lines() const { return lines_; }

  // Percent added to the incoming line at every step (1..100).
  void SetFadeStep(int percent);
  int FadeStep() const { return fadeStep_; }

  // Turning it on starts over: the first line fades in from nothing.
  void SetActive(bool on);
  bool Active() const { return active_; }

  // One beat of the clock: the next fade step, or the end of a hold. The timer calls it;
  // tests call it directly.
  void Tick();

  int CurrentLine() const { return current_; }    // -1 before the first line
  int PreviousLine() const { return previous_; }  // -1 when fading in from nothing
  int FadePercent() const { return fade_; }       // share of the current line, 0..100
  bool Holding() const { return holding_; }
  // The wait before the next Tick: kFadeInterval while fading, kHoldInterval while holding.
  int NextInterval() const { return holding_ ? kHoldInterval : kFadeInterval; }
  bool Running() const { return timer_.isActive(); }
  int TimerInterval() const { return timer_.interval(); }

 protected:
  void paintEvent(QPaintEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;

 private:
  void Restart();
  void UpdateTimer();

  QStringList lines_;
  int fadeStep_ = 5;
  bool active_ = false;
  int current_ = -1;
  int previous_ = -1;
  int fade_ = 0;
  bool holding_ = false;
  QTimer timer_;
};
