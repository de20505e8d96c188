#pragma once
// The window's 3D view: draws a scene through a camera on an OpenGL 3.3 core surface, picks the
// object under a point, and routes its mouse and key events to the window's handlers.
#include <QColor>
#include <QOpenGLWidget>
#include <functional>
#include <memory>

#include "engine/surface_view.h"
#include "engine/window_sight.h"

namespace engine {

class TGLSceneViewer : public TGLSurfaceView<QOpenGLWidget> {
  Q_OBJECT
 public:
  explicit TGLSceneViewer(QWidget* parent = nullptr);
  ~TGLSceneViewer() override;

  QColor BackgroundColor() const;
  void SetBackgroundColor(QColor c);

  // Asks for a frame when anybody can see the view: not while it or its window is hidden,
  // minimised or covered by other windows entirely.
  void Repaint();
  // Whether anybody can see the view (as Repaint judges it).
  bool Seen();

  std::function<void()> OnResize;

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  std::unique_ptr<TWindowSight> sight_;  // of the top-level window holding the view
};

}  // namespace engine
