#include "engine/full_screen_window.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions>

namespace engine {

// Shares the window view's objects through the context every view shares.
TGLFullScreenWindow::TGLFullScreenWindow()
    : TGLSurfaceView<QOpenGLWindow>(QOpenGLContext::globalShareContext(), QOpenGLWindow::NoPartialUpdate) {
  setCursor(Qt::PointingHandCursor);
}

TGLFullScreenWindow::~TGLFullScreenWindow() = default;

QImage TGLFullScreenWindow::GrabFrame() {
  if (!isValid()) return {};
  makeCurrent();
  DrawFrame();
  const QSize pixels = DevicePixels();
  QImage frame(pixels, QImage::Format_RGBA8888);
  auto* f = context()->functions();
  f->glBindFramebuffer(GL_FRAMEBUFFER, defaultFramebufferObject());
  f->glPixelStorei(GL_PACK_ALIGNMENT, 4);
  f->glReadPixels(0, 0, pixels.width(), pixels.height(), GL_RGBA, GL_UNSIGNED_BYTE, frame.bits());
  doneCurrent();
  return frame.mirrored().convertToFormat(QImage::Format_RGB32);  // GL rows run bottom-up
}

}  // namespace engine
