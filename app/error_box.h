#pragma once
// The standard error box: what the player sees of an error that no handler caught.
#include <QString>
#include <functional>
#include <set>

class QWidget;

// The message as the box shows it: a full stop is added when the last character sorts above ".".
QString ErrorBoxText(const QString& message);

// Modal box titled with the application's title, error icon, one OK button.
void ShowErrorBox(QWidget* parent, const QString& message);

// Where an uncaught error goes. A press or a menu command that fails always shows the box. The
// clock's steps and the timers run on while a box is open and may fail again every frame: their
// failures show one box per distinct message, and everything raised while a box is open goes to
// standard error, so boxes never stack.
class TUncaughtErrors {
 public:
  using BoxFn = std::function<void(QWidget* parent, const QString& message)>;
  using LineFn = std::function<void(const QString& line)>;

  // Defaults: the standard error box, and a line on standard error.
  TUncaughtErrors();
  TUncaughtErrors(BoxFn showBox, LineFn writeLine);

  // fromTimer: raised by a timer's tick (the cadencer's steps included), not by the player.
  void Report(QWidget* parent, const QString& message, bool fromTimer);

 private:
  static constexpr std::size_t kRememberedTimerFailures = 64;  // beyond that, new ones go to the log too

  BoxFn showBox_;
  LineFn writeLine_;
  bool boxOpen_ = false;
  std::set<QString> timerFailuresShown_;
};
