#pragma once
// The window's 3D view: an OpenGL 3.3 core surface that clears to its background colour.
#include <QColor>
#include <QOpenGLFunctions_3_3_Core>
#include <QOpenGLWidget>
#include <functional>

namespace engine {

class TGLSceneViewer : public QOpenGLWidget, protected QOpenGLFunctions_3_3_Core {
  Q_OBJECT
 public:
  explicit TGLSceneViewer(QWidget* parent = nullptr);

  QColor BackgroundColor() const { return background_; }
  void SetBackgroundColor(QColor c) { background_ = c; update(); }

  // Routed to the main window's handlers, as the viewer's events are.
  std::function<void(QMouseEvent*)> OnMouseDown;
  std::function<void(QMouseEvent*)> OnMouseMove;

 protected:
  void initializeGL() override;
  void resizeGL(int w, int h) override;
  void paintGL() override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;

 private:
  QColor background_{0, 0, 255};
};

}  // namespace engine
