#include "tests/acceptance/x_input.h"

#include <QProcess>
#include <QTest>

namespace vumli_test {

void XInput(const QStringList& args) {
  QProcess xdotool;
  xdotool.start("xdotool", args);
  xdotool.waitForStarted();
  while (xdotool.state() != QProcess::NotRunning) QTest::qWait(5);
  QTest::qWait(30);  // let the window take the events in
}

void XClick(QPoint g, int button) {
  XInput({"mousemove", "--sync", QString::number(g.x()), QString::number(g.y()), "click", QString::number(button)});
}

void XDrag(QPoint from, QPoint to, int button) {
  const QString b = QString::number(button);
  XInput({"mousemove", "--sync", QString::number(from.x()), QString::number(from.y()), "mousedown", b});
  for (int i = 1; i <= 5; ++i) {
    const QPoint p = from + (to - from) * i / 5;
    XInput({"mousemove", "--sync", QString::number(p.x()), QString::number(p.y())});
  }
  XInput({"mouseup", b});
}

void XKeys(const QStringList& keys) { XInput(QStringList{"key", "--delay", "40"} + keys); }

void XType(const QString& text) { XInput({"type", "--delay", "10", text}); }

}  // namespace vumli_test
