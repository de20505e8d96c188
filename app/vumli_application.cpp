#include "app/vumli_application.h"

#include <QThread>

#include <exception>

#include "engine/opengl_setup.h"

void PrepareApplication() {
  // Qt takes the first thread that asks for its thread data as the program's main thread. Asked
  // here, before main() starts the texture decoding, it cannot be that thread: a decoder touching
  // Qt first (its resource files) left the application on a thread Qt thought foreign, and the
  // window took no key at all (seen under load).
  QThread::currentThread();
  engine::PrepareOpenGL();
}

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
