#pragma once
// Real X input through the XTest extension (xdotool), sent while this process's event loop runs,
// so the window under test receives it as it would from a player.
#include <QPoint>
#include <QStringList>

namespace vumli_test {

// Runs xdotool with `args` and keeps the event loop turning until it has finished.
void XInput(const QStringList& args);
void XClick(QPoint global, int button = 1);
void XDrag(QPoint fromGlobal, QPoint toGlobal, int button);
void XKeys(const QStringList& keys);
void XType(const QString& text);

}  // namespace vumli_test
