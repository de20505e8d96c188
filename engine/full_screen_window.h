#pragma once
// The full-screen view's window: a top-level OpenGL window with its own context that draws
// straight into its surface. Unlike a widget it needs no raster backing store of the screen's
// size nor a compositing pass of its own, so its first frame comes at once after F12.
#include <QImage>
#include <QOpenGLWindow>

#include "engine/surface_view.h"

namespace engine {

class TGLFullScreenWindow : public TGLSurfaceView<QOpenGLWindow> {
  Q_OBJECT
 public:
  TGLFullScreenWindow();
  ~TGLFullScreenWindow() override;

  // A fresh frame of the scene as the window shows it (the surface's own content after a swap
  // is not to be relied on).
  QImage GrabFrame();
};

}  // namespace engine
