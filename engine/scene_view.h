#pragma once
// What both views of the pond have in common, whatever surface they draw on: the scene and
// camera they show, their render settings, the renderer (made in their context, released before
// that context goes) and picking.
#include <QMetaObject>
#include <QSize>
#include <memory>

#include "engine/gpu_resources.h"
#include "engine/renderer.h"

class QOpenGLContext;

namespace engine {

class TGLScene;
class TGLCamera;
class TGLBaseSceneObject;

class TGLSceneView {
 public:
  TGLSceneView();
  virtual ~TGLSceneView();
  TGLSceneView(const TGLSceneView&) = delete;
  TGLSceneView& operator=(const TGLSceneView&) = delete;

  TGLScene* Scene = nullptr;
  TGLCamera* Camera = nullptr;
  TGLRenderSettings Buffer;  // background, fog

  // The view's size in window pixels, and device pixels per window pixel.
  virtual QSize ViewSize() const = 0;
  virtual qreal PixelRatio() const = 0;
  // The view's size in device pixels, as frames and picks are drawn.
  QSize DevicePixels() const;

  // The nearest shown object under the 3 × 3 pixels around (x, y), or nullptr.
  TGLBaseSceneObject* GetPickedObject(int x, int y);
  // Draw calls of the latest frame.
  int LastDrawCalls() const { return renderer_ ? renderer_->DrawCalls() : 0; }

  // The meshes, textures and shader programs this view draws with; another view whose context
  // shares this one's may draw with them too (UseResources before it is first shown).
  std::shared_ptr<TGpuResources> Resources() const { return resources_; }
  void UseResources(std::shared_ptr<TGpuResources> resources) { resources_ = std::move(resources); }

 protected:
  // The view's own context and framebuffer (QOpenGLWidget's or QOpenGLWindow's).
  virtual QOpenGLContext* ViewContext() const = 0;
  virtual void MakeViewCurrent() = 0;
  virtual void DoneViewCurrent() = 0;
  virtual unsigned ViewFramebuffer() const = 0;

  // From initializeGL: makes the renderer, and releases it when the context goes.
  void StartRenderer();
  // From paintGL: the scene through the camera, or the background alone without them.
  void DrawFrame();
  // Frees the renderer's GL objects while the context is still there.
  void ReleaseRenderer();
  // Call first in the derived destructor: the context's farewell must not call back into it.
  void ForgetContext();

 private:
  std::shared_ptr<TGpuResources> resources_ = std::make_shared<TGpuResources>();
  std::unique_ptr<TGLRenderer> renderer_;
  QMetaObject::Connection contextFarewell_;
};

}  // namespace engine
