#include "tests/acceptance/x_input.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTest>
#include <cstdio>

namespace vumli_test {

void XInput(const QStringList& args) {
  QProcess xdotool;
  xdotool.start("xdotool", args);
  xdotool.waitForStarted();
  QElapsedTimer clock;
  clock.start();
  while (xdotool.state() != QProcess::NotRunning) {
    if (clock.elapsed() > 10000) {  // never let one stuck command stall the run
      std::fprintf(stderr, "xdotool %s: no end after 10 s, stopped\n", qPrintable(args.join(' ')));
      xdotool.kill();
      xdotool.waitForFinished(1000);
      break;
    }
    QTest::qWait(5);
  }
  QTest::qWait(30);  // let the window take the events in
}

// XTest requests of one connection are handled in order, so the press always comes after the
// move; xdotool's --sync (wait until the pointer is seen to move) was seen to wait for ever.
void XClick(QPoint g, int button) {
  XInput({"mousemove", QString::number(g.x()), QString::number(g.y()), "click", QString::number(button)});
}

void XDrag(QPoint from, QPoint to, int button) {
  const QString b = QString::number(button);
  XInput({"mousemove", QString::number(from.x()), QString::number(from.y()), "mousedown", b});
  for (int i = 1; i <= 5; ++i) {
    const QPoint p = from + (to - from) * i / 5;
    XInput({"mousemove", QString::number(p.x()), QString::number(p.y())});
  }
  XInput({"mouseup", b});
}

void XKeys(const QStringList& keys) { XInput(QStringList{"key", "--delay", "40"} + keys); }

void XType(const QString& text) { XInput({"type", "--delay", "10", text}); }

}  // namespace vumli_test
