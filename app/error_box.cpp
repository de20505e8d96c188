#include "app/error_box.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>

QString ErrorBoxText(const QString& message) {
  if (!message.isEmpty() && message.back() > QChar(u'.')) return message + u'.';
  return message;
}

void ShowErrorBox(QWidget* parent, const QString& message) {
  QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), ErrorBoxText(message),
                  QMessageBox::Ok, parent);
  box.exec();
}

TUncaughtErrors::TUncaughtErrors()
    : TUncaughtErrors(ShowErrorBox, [](const QString& line) {
        std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
        std::fflush(stderr);
      }) {}

TUncaughtErrors::TUncaughtErrors(BoxFn showBox, LineFn writeLine)
    : showBox_(std::move(showBox)), writeLine_(std::move(writeLine)) {}

void TUncaughtErrors::Report(QWidget* parent, const QString& message, bool fromTimer) {
  const bool seenBefore = fromTimer && (timerFailuresShown_.count(message) > 0 ||
                                        timerFailuresShown_.size() >= kRememberedTimerFailures);
  if (boxOpen_ || seenBefore) {
    writeLine_(QApplication::applicationName() + ": " + message);
    return;
  }
  if (fromTimer) timerFailuresShown_.insert(message);
  boxOpen_ = true;
  struct Closed {
    bool& open;
    ~Closed() { open = false; }
  } closed{boxOpen_};
  showBox_(parent, message);
}
