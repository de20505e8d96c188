#pragma once
// The window's 3D view: draws a scene through a camera on an OpenGL 3.3 core surface, picks the
// object under a point, and routes its mouse and key events to the window's handlers.
#include <QColor>
#include <QOpenGLWidget>
#include <functional>
#include <memory>

#include "engine/scene_view.h"
#include "engine/window_sight.h"

class QKeyEvent;

namespace engine {

class TGLSceneViewer : public QOpenGLWidget, public TGLSceneView {
  Q_OBJECT
 public:
  explicit TGLSceneViewer(QWidget* parent = nullptr);
  ~TGLSceneViewer() override;

  QColor BackgroundColor() const;
  void SetBackgroundColor(QColor c);

  // Asks for a frame when anybody can see the view: not while it or its window is hidden,
  // minimised or covered by other windows entirely.
  void Repaint();

  QSize ViewSize() const override { return size(); }
  qreal PixelRatio() const override { return devicePixelRatioF(); }

  // Routed to the main window's handlers, as the viewer's events are.
  std::function<void(QMouseEvent*)> OnMouseDown;
  std::function<void(QMouseEvent*)> OnMouseMove;
  std::function<void(QKeyEvent*)> OnKeyDown;
  std::function<void()> OnResize;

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
  void resizeEvent(QResizeEvent* e) override;

 private:
  std::unique_ptr<TWindowSight> sight_;  // of the top-level window holding the view
};

}  // namespace engine
