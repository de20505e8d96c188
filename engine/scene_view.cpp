#include "engine/scene_view.h"

#include <QObject>
#include <QOpenGLContext>
#include <QOpenGLFunctions>

namespace engine {

TGLSceneView::TGLSceneView() = default;
TGLSceneView::~TGLSceneView() = default;

void TGLSceneView::StartRenderer() {
  renderer_ = std::make_unique<TGLRenderer>(resources_);
  // The context goes away with the view or when a widget moves to another window.
  QObject::disconnect(contextFarewell_);
  contextFarewell_ = QObject::connect(ViewContext(), &QOpenGLContext::aboutToBeDestroyed, [this] { ReleaseRenderer(); });
}

void TGLSceneView::ForgetContext() {
  QObject::disconnect(contextFarewell_);
  ReleaseRenderer();
}

void TGLSceneView::ReleaseRenderer() {
  if (!renderer_ || !ViewContext()) return;
  MakeViewCurrent();
  renderer_->Release();
  DoneViewCurrent();
  renderer_.reset();
}

QSize TGLSceneView::DevicePixels() const {
  const qreal ratio = PixelRatio();
  const QSize size = ViewSize();
  return {static_cast<int>(size.width() * ratio), static_cast<int>(size.height() * ratio)};
}

void TGLSceneView::DrawFrame() {
  if (Scene && Camera) {
    if (!renderer_) renderer_ = std::make_unique<TGLRenderer>(resources_);
    const QSize pixels = DevicePixels();
    renderer_->Render(*Scene, *Camera, Buffer, pixels.width(), pixels.height(), ViewFramebuffer(),
                      static_cast<float>(PixelRatio()));
  } else {
    auto* f = ViewContext()->functions();
    f->glClearColor(Buffer.BackgroundColor.r, Buffer.BackgroundColor.g, Buffer.BackgroundColor.b, 1.0f);
    f->glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
}

TGLBaseSceneObject* TGLSceneView::GetPickedObject(int x, int y) {
  if (!Scene || !Camera || !ViewContext()) return nullptr;
  MakeViewCurrent();
  if (!renderer_) renderer_ = std::make_unique<TGLRenderer>(resources_);
  const qreal ratio = PixelRatio();
  const QSize pixels = DevicePixels();
  TGLBaseSceneObject* hit = renderer_->Pick(*Scene, *Camera, pixels.width(), pixels.height(), static_cast<int>(x * ratio),
                                            static_cast<int>(y * ratio), ViewFramebuffer(), static_cast<float>(ratio));
  DoneViewCurrent();
  return hit;
}

}  // namespace engine
