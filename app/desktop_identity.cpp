#include "app/desktop_identity.h"

#include <QIcon>

QIcon AppIcon() {
  QIcon icon;
  for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
    icon.addFile(QString(":/icons/vumli-%1.png").arg(size), QSize(size, size));
  return icon;
}

void SetDesktopIdentity(QGuiApplication& application) {
  application.setDesktopFileName(kDesktopFileName);
  application.setWindowIcon(AppIcon());
}
