#include "engine/window_sight.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>

namespace engine {

namespace {
xcb_connection_t* XConnection() {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->connection() : nullptr;
}
}  // namespace

TWindowSight::TWindowSight(QWidget& topLevel) : widget_(&topLevel) {
  if (TellsCovering()) QCoreApplication::instance()->installNativeEventFilter(this);
}

TWindowSight::TWindowSight(QWindow& window) : window_(&window) {
  if (TellsCovering()) QCoreApplication::instance()->installNativeEventFilter(this);
}

TWindowSight::~TWindowSight() {
  if (QCoreApplication* app = QCoreApplication::instance()) app->removeNativeEventFilter(this);
}

bool TWindowSight::TellsCovering() { return XConnection() != nullptr; }

QWindow* TWindowSight::Window() const {
  if (window_) return window_;
  return widget_ ? widget_->windowHandle() : nullptr;
}

bool TWindowSight::Seen() {
  QWindow* window = Window();
  if (!window || !window->isExposed()) return false;
  if (window->winId() != watched_) Watch(*window);
  return !covered_;
}

// Adds visibility events to those Qt asked the X server for (the mask is per client: asking
// for them alone would take Qt's own events away).
void TWindowSight::Watch(QWindow& window) {
  watched_ = window.winId();
  covered_ = false;
  xcb_connection_t* x = XConnection();
  if (!x) return;
  const auto id = static_cast<xcb_window_t>(watched_);
  const std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> attributes(
      xcb_get_window_attributes_reply(x, xcb_get_window_attributes(x, id), nullptr), &std::free);
  if (!attributes) return;
  const std::uint32_t mask = attributes->your_event_mask | XCB_EVENT_MASK_VISIBILITY_CHANGE;
  xcb_change_window_attributes(x, id, XCB_CW_EVENT_MASK, &mask);
  xcb_flush(x);
}

bool TWindowSight::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
  if (eventType != "xcb_generic_event_t" || !watched_) return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  if ((event->response_type & 0x7f) != XCB_VISIBILITY_NOTIFY) return false;
  const auto* visibility = reinterpret_cast<const xcb_visibility_notify_event_t*>(event);
  if (visibility->window == static_cast<xcb_window_t>(watched_))
    covered_ = visibility->state == XCB_VISIBILITY_FULLY_OBSCURED;
  return false;  // Qt may see it too
}

}  // namespace engine
