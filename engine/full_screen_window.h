#pragma once
// The full-screen view's window: a top-level OpenGL window with its own context that draws
// straight into its surface. Unlike a widget it needs no raster backing store of the screen's
// size nor a compositing pass of its own, so its first frame comes at once after F12.
#include <QImage>
#include <QOpenGLWindow>
#include <functional>

#include "engine/scene_view.h"

class QKeyEvent;
class QMouseEvent;

namespace engine {

class TGLFullScreenWindow : public QOpenGLWindow, public TGLSceneView {
  Q_OBJECT
 public:
  TGLFullScreenWindow();
  ~TGLFullScreenWindow() override;

  QSize ViewSize() const override { return size(); }
  qreal PixelRatio() const override { return devicePixelRatio(); }
  // A fresh frame of the scene as the window shows it (the surface's own content after a swap
  // is not to be relied on).
  QImage GrabFrame();

  std::function<void(QMouseEvent*)> OnMouseDown;
  std::function<void(QMouseEvent*)> OnMouseMove;
  std::function<void(QKeyEvent*)> OnKeyDown;

 protected:
  QOpenGLContext* ViewContext() const override { return context(); }
  void MakeViewCurrent() override { makeCurrent(); }
  void DoneViewCurrent() override { doneCurrent(); }
  unsigned ViewFramebuffer() const override { return defaultFramebufferObject(); }

  void initializeGL() override { StartRenderer(); }
  void paintGL() override { DrawFrame(); }
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
};

}  // namespace engine
