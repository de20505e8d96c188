#pragma once
// Whether anybody can see a top-level window: not while it is hidden, unmapped or minimised (Qt
// then reports it unexposed), nor while other windows cover it entirely, which the X server tells
// through visibility events that Qt leaves aside. Drawing into a window nobody sees is waste.
#include <QAbstractNativeEventFilter>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace engine {

class TWindowSight : public QAbstractNativeEventFilter {
 public:
  explicit TWindowSight(QWidget& topLevel);  // the widget's window, once it has one
  explicit TWindowSight(QWindow& window);
  ~TWindowSight() override;
  TWindowSight(const TWindowSight&) = delete;
  TWindowSight& operator=(const TWindowSight&) = delete;

  bool Seen();
  // Whether the window system tells when the window is covered (X11); elsewhere only
  // unexposed windows count as unseen.
  static bool TellsCovering();

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

 private:
  QWindow* Window() const;
  void Watch(QWindow& window);

  QPointer<QWidget> widget_;
  QPointer<QWindow> window_;
  WId watched_ = 0;      // the X window asked for visibility events
  bool covered_ = false;  // entirely, by other windows
};

}  // namespace engine
