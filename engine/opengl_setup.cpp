/*
 * Sets Qt's context sharing and default surface format for the whole program, which contexts and
 * surfaces created afterwards pick up.
 */
#include "engine/opengl_setup.h"

#include <QCoreApplication>
#include <QSurfaceFormat>

namespace engine {

void PrepareOpenGL() {
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QSurfaceFormat format;
  format.setVersion(3, 3);
  format.setProfile(QSurfaceFormat::CoreProfile);
  format.setDepthBufferSize(24);
  format.setSamples(0);
  format.setSwapInterval(1);
  QSurfaceFormat::setDefaultFormat(format);
}

}  // namespace engine
