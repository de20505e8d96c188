#pragma once
// One QApplication for a GUI test program, made the way the game makes it (shared contexts,
// OpenGL 3.3 core, no multisampling).
#include <QApplication>
#include <QSurfaceFormat>
#include <memory>

inline QApplication& GuiApp() {
  static std::unique_ptr<QApplication> app = [] {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QSurfaceFormat format;
    format.setVersion(3, 3);
    format.setProfile(QSurfaceFormat::CoreProfile);
    format.setDepthBufferSize(24);
    format.setSamples(0);
    QSurfaceFormat::setDefaultFormat(format);
    static int argc = 1;
    static char name[] = "gui_test";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QApplication>(argc, argv);
  }();
  return *app;
}
