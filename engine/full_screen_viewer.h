#pragma once
// The full-screen view: while active, a borderless top-level viewer covering the whole screen
// with its own context (sharing textures and buffers with the window's), showing the same
// scene and camera; deactivating releases that window and its context.
#include <QObject>
#include <functional>
#include <memory>

#include "engine/scene_viewer.h"

namespace engine {

class TGLFullScreenViewer : public QObject {
  Q_OBJECT
 public:
  explicit TGLFullScreenViewer(QObject* owner = nullptr);
  ~TGLFullScreenViewer() override;

  TGLScene* Scene = nullptr;
  TGLCamera* Camera = nullptr;
  TGLRenderSettings Buffer;
  int Width = 800;   // replaced by the screen's size when activated
  int Height = 600;
  int Samples = 0;  // per pixel, for the viewer made when activated

  bool Active() const { return viewer_ != nullptr; }
  void SetActive(bool on);
  // The live viewer while active, else nullptr.
  TGLSceneViewer* Viewer() const { return viewer_.get(); }
  void Repaint();

  std::function<void(QMouseEvent*)> OnMouseDown;
  std::function<void(QMouseEvent*)> OnMouseMove;
  std::function<void(QKeyEvent*)> OnKeyDown;

 private:
  std::unique_ptr<TGLSceneViewer> viewer_;
};

}  // namespace engine
