#include "app/vumli_application.h"

#include <exception>

#include "app/error_box.h"
#include "engine/opengl_setup.h"

void PrepareApplication() { engine::PrepareOpenGL(); }

TVumliApplication::TVumliApplication(int& argc, char** argv) : QApplication(argc, argv) {
  setApplicationName("Vumli");
}

bool TVumliApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& e) {
    ShowErrorBox(activeWindow(), QString::fromUtf8(e.what()));
  } catch (...) {
    ShowErrorBox(activeWindow(), "Unknown error");
  }
  return false;
}
