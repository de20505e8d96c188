#include "app/damaged_archive.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <cstdio>

QString DamagedArchiveText() {
  return QCoreApplication::translate("DamagedArchive",
                                     "Sérült adatfile !\n\rA program befejezi futását, kilépés után\n\r"
                                     "kérem telepítse újra a programot.");
}

void ShowDamagedArchiveMessage() {
  const QString text = DamagedArchiveText();
  std::fprintf(stderr, "%s\n", QString(text).remove(u'\r').toLocal8Bit().constData());
  // Qt draws a lone carriage return as a glyph; the line breaks are what the player must see.
  QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), QString(text).remove(u'\r'),
                  QMessageBox::Ok);
  box.adjustSize();
  if (QScreen* screen = QGuiApplication::primaryScreen())
    box.move(screen->geometry().center() - box.rect().center());
  box.exec();
}
