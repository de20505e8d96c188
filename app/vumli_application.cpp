#include "app/vumli_application.h"

#include <exception>

#include "engine/opengl_setup.h"

void PrepareApplication() { engine::PrepareOpenGL(); }

TVumliApplication::TVumliApplication(int& argc, char** argv) : QApplication(argc, argv) {
  setApplicationName("Vumli");
}

bool TVumliApplication::notify(QObject* receiver, QEvent* event) {
  // The type is read first: the event may be gone once its handler has thrown.
  const bool fromTimer = event->type() == QEvent::Timer;
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& e) {
    uncaught_.Report(activeWindow(), QString::fromUtf8(e.what()), fromTimer);
  } catch (...) {
    uncaught_.Report(activeWindow(), "Unknown error", fromTimer);
  }
  return false;
}
