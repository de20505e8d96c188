#include "app/vumli_application.h"

#include <QSurfaceFormat>
#include <exception>

#include "app/error_box.h"

void PrepareApplication() {
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QSurfaceFormat format;
  format.setVersion(3, 3);
  format.setProfile(QSurfaceFormat::CoreProfile);
  format.setDepthBufferSize(24);
  format.setSamples(0);
  format.setSwapInterval(1);
  QSurfaceFormat::setDefaultFormat(format);
}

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
