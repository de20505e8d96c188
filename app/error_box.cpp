#include "app/error_box.h"

#include <QApplication>
#include <QMessageBox>

QString ErrorBoxText(const QString& message) {
  if (!message.isEmpty() && message.back() > QChar(u'.')) return message + u'.';
  return message;
}

void ShowErrorBox(QWidget* parent, const QString& message) {
  QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), ErrorBoxText(message),
                  QMessageBox::Ok, parent);
  box.exec();
}
