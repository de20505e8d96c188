#pragma once
// What both views of the pond have in common: the scene and camera they show, their render
// settings, the renderer (made in the context of the window they draw on, released before that
// context goes), reading a frame back, and the handlers their input goes to.
#include <QImage>
#include <QMetaObject>
#include <QSize>
#include <functional>
#include <memory>

#include "engine/gpu_resources.h"
#include "engine/renderer.h"

class QEvent;
class QKeyEvent;
class QWheelEvent;
class QMouseEvent;
class QOpenGLContext;
class QOpenGLFramebufferObject;

namespace engine {

class TGLScene;
class TGLCamera;
class TGLBaseSceneObject;
class TGLViewWindow;

class TGLSceneView {
 public:
  TGLSceneView();
  virtual ~TGLSceneView();
  TGLSceneView(const TGLSceneView&) = delete;
  TGLSceneView& operator=(const TGLSceneView&) = delete;

  TGLScene* Scene = nullptr;
  TGLCamera* Camera = nullptr;
  TGLRenderSettings Buffer;  // background, fog

  // The window the view draws on, the view's size in window pixels (the window's, unless the
  // view says otherwise), and device pixels per window pixel.
  TGLViewWindow& Surface() const { return *surface_; }
  virtual QSize ViewSize() const;
  qreal PixelRatio() const;
  // The view's size in device pixels, as frames are drawn and presses found.
  QSize DevicePixels() const;

  // Draw calls of the latest frame.
  int LastDrawCalls() const { return renderer_ ? renderer_->DrawCalls() : 0; }
  // A fresh frame of the scene as the view shows it, read back from its window (the window's
  // own content after a swap is not to be relied on); null before the window has a context.
  QImage GrabFrame();

  // Routed to the main window's handlers.
  std::function<void(QMouseEvent*)> OnMouseDown;
  std::function<void(QMouseEvent*)> OnMouseMove;
  std::function<void(QMouseEvent*)> OnMouseUp;
  std::function<void(QKeyEvent*)> OnKeyDown;
  std::function<void(QWheelEvent*)> OnWheel;

  // Samples per pixel: above 0 the view draws into a multisampled framebuffer of its own and
  // copies each frame into its window, whatever samples the window system gives the window.
  void SetSamples(int samples) { samples_ = samples; }

  // The meshes, textures and shader programs this view draws with; another view whose context
  // shares this one's may draw with them too (UseResources before it is first shown).
  std::shared_ptr<TGpuResources> Resources() const { return resources_; }
  void UseResources(std::shared_ptr<TGpuResources> resources) { resources_ = std::move(resources); }

 protected:
  // The window the view draws on from now on; the derived view makes it, in its constructor.
  void DrawOn(TGLViewWindow& surface) { surface_ = &surface; }
  // A press, a move or a key given to the handler set for it; false when there is none.
  bool TakeInput(QEvent* e);
  // Call first in the derived destructor: the context's farewell must not call back into it.
  void ForgetContext();

 private:
  friend class TGLViewWindow;  // draws the view
  QOpenGLContext* ViewContext() const;
  void MakeViewCurrent();
  void DoneViewCurrent();
  unsigned ViewFramebuffer();
  // From initializeGL: makes the renderer, and releases it when the context goes.
  void StartRenderer();
  // From paintGL: the scene through the camera, or the background alone without them.
  void DrawFrame();
  // Frees the renderer's GL objects while the context is still there.
  void ReleaseRenderer();

  TGLViewWindow* surface_ = nullptr;
  int samples_ = 0;
  std::unique_ptr<QOpenGLFramebufferObject> multisampled_;  // while samples_ > 0
  std::shared_ptr<TGpuResources> resources_ = std::make_shared<TGpuResources>();
  std::unique_ptr<TGLRenderer> renderer_;
  QMetaObject::Connection contextFarewell_;
};

}  // namespace engine
