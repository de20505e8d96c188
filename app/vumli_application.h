#pragma once
// The application object: title "Vumli", and the catcher of errors that escape a handler,
// which shows them in the standard error box and lets play go on.
#include <QApplication>

class TVumliApplication : public QApplication {
 public:
  TVumliApplication(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;
};

// Application-wide settings that must precede the application object (shared GL contexts).
void PrepareApplication();
