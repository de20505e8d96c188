#pragma once
// The window's 3D view: draws a scene through a camera on an OpenGL 3.3 core surface, picks the
// object under a point, and routes its mouse and key events to the window's handlers.
#include <QColor>
#include <QOpenGLWidget>
#include <functional>
#include <memory>

#include "engine/renderer.h"

class QKeyEvent;

namespace engine {

class TGLScene;
class TGLCamera;
class TGLBaseSceneObject;

class TGLSceneViewer : public QOpenGLWidget {
  Q_OBJECT
 public:
  explicit TGLSceneViewer(QWidget* parent = nullptr);
  ~TGLSceneViewer() override;

  TGLScene* Scene = nullptr;
  TGLCamera* Camera = nullptr;
  TGLRenderSettings Buffer;  // background, fog

  QColor BackgroundColor() const;
  void SetBackgroundColor(QColor c);

  // The nearest shown object under the 3 × 3 pixels around (x, y), or nullptr.
  TGLBaseSceneObject* GetPickedObject(int x, int y);
  // Draw calls of the latest frame.
  int LastDrawCalls() const { return renderer_ ? renderer_->DrawCalls() : 0; }

  // Routed to the main window's handlers, as the viewer's events are.
  std::function<void(QMouseEvent*)> OnMouseDown;
  std::function<void(QMouseEvent*)> OnMouseMove;
  std::function<void(QKeyEvent*)> OnKeyDown;
  std::function<void()> OnResize;

 protected:
  void initializeGL() override;
  void paintGL() override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void ReleaseRenderer();
  std::unique_ptr<TGLRenderer> renderer_;
};

}  // namespace engine
