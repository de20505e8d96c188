#include "engine/scene_view.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QObject>
#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>

#include "engine/view_window.h"

namespace engine {

TGLSceneView::TGLSceneView() = default;
TGLSceneView::~TGLSceneView() = default;

QOpenGLContext* TGLSceneView::ViewContext() const { return surface_->context(); }
void TGLSceneView::MakeViewCurrent() { surface_->makeCurrent(); }
void TGLSceneView::DoneViewCurrent() { surface_->doneCurrent(); }
unsigned TGLSceneView::ViewFramebuffer() {
  if (samples_ <= 0) return surface_->defaultFramebufferObject();
  if (!multisampled_ || multisampled_->size() != DevicePixels()) {
    QOpenGLFramebufferObjectFormat format;
    format.setSamples(samples_);
    format.setAttachment(QOpenGLFramebufferObject::CombinedDepthStencil);
    multisampled_ = std::make_unique<QOpenGLFramebufferObject>(DevicePixels(), format);
  }
  return multisampled_->handle();
}
QSize TGLSceneView::ViewSize() const { return surface_->size(); }
qreal TGLSceneView::PixelRatio() const { return surface_->devicePixelRatio(); }

bool TGLSceneView::TakeInput(QEvent* e) {
  switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:  // a widget takes its second press as a press
      if (!OnMouseDown) return false;
      OnMouseDown(static_cast<QMouseEvent*>(e));
      return true;
    case QEvent::MouseMove:
      if (!OnMouseMove) return false;
      OnMouseMove(static_cast<QMouseEvent*>(e));
      return true;
    case QEvent::MouseButtonRelease:
      if (!OnMouseUp) return false;
      OnMouseUp(static_cast<QMouseEvent*>(e));
      return true;
    case QEvent::Wheel:
      if (!OnWheel) return false;
      OnWheel(static_cast<QWheelEvent*>(e));
      return true;
    case QEvent::KeyPress:
      if (!OnKeyDown) return false;
      OnKeyDown(static_cast<QKeyEvent*>(e));
      return true;
    default:
      return false;
  }
}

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
  multisampled_.reset();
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
    f->glBindFramebuffer(GL_FRAMEBUFFER, ViewFramebuffer());
    f->glClearColor(Buffer.BackgroundColor.r, Buffer.BackgroundColor.g, Buffer.BackgroundColor.b, 1.0f);
    f->glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  if (samples_ > 0 && multisampled_) {  // resolved into the window
    auto* f = ViewContext()->extraFunctions();
    const QSize pixels = DevicePixels();
    f->glBindFramebuffer(GL_READ_FRAMEBUFFER, multisampled_->handle());
    f->glBindFramebuffer(GL_DRAW_FRAMEBUFFER, surface_->defaultFramebufferObject());
    f->glBlitFramebuffer(0, 0, pixels.width(), pixels.height(), 0, 0, pixels.width(), pixels.height(),
                         GL_COLOR_BUFFER_BIT, GL_NEAREST);
    f->glBindFramebuffer(GL_FRAMEBUFFER, surface_->defaultFramebufferObject());
  }
}

QImage TGLSceneView::GrabFrame() {
  if (!surface_->isValid()) return {};
  MakeViewCurrent();
  DrawFrame();
  const QSize pixels = DevicePixels();
  QImage frame(pixels, QImage::Format_RGBA8888);
  auto* f = ViewContext()->functions();
  f->glBindFramebuffer(GL_FRAMEBUFFER, surface_->defaultFramebufferObject());  // the frame as shown
  f->glPixelStorei(GL_PACK_ALIGNMENT, 4);
  f->glReadPixels(0, 0, pixels.width(), pixels.height(), GL_RGBA, GL_UNSIGNED_BYTE, frame.bits());
  DoneViewCurrent();
  return frame.mirrored().convertToFormat(QImage::Format_RGB32);  // GL rows run bottom-up
}

}  // namespace engine
