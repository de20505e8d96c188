#pragma once
// The application object: title "Vumli", and the catcher of errors that escape a handler,
// which shows them in the standard error box and lets play go on.
#include <QApplication>

#include "app/error_box.h"

class TVumliApplication : public QApplication {
 public:
  TVumliApplication(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;

  // Where uncaught errors go (tests put their own box and log in).
  void SetUncaughtErrors(TUncaughtErrors errors) { uncaught_ = std::move(errors); }

 private:
  TUncaughtErrors uncaught_;
};

// Application-wide settings that must precede the application object (shared GL contexts), and
// the calling thread claimed as Qt's main thread before any other thread touches Qt.
void PrepareApplication();
