#include "app/url_label.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>

TUrlLabel::TUrlLabel(QWidget* parent)
    : QLabel(parent), Opener([](const QUrl& url) { return QDesktopServices::openUrl(url); }) {
  setCursor(Qt::PointingHandCursor);
  QFont f = font();
  f.setUnderline(true);
  setFont(f);
  popup_ = new QMenu(this);
  copyItem_ = popup_->addAction(tr("Copy"));
  connect(copyItem_, &QAction::triggered, this, &TUrlLabel::CopyCaption);
}

QUrl TUrlLabel::Target() const {
  const QString address = Url.trimmed();
  if (address.isEmpty()) return {};
  const QUrl url(address, QUrl::StrictMode);
  if (url.isValid() && !url.scheme().isEmpty()) return url;
  return QUrl::fromUserInput(address);  // "www.example.org" → "http://www.example.org"
}

void TUrlLabel::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) {
    QLabel::mousePressEvent(e);
    return;
  }
  pressed_ = true;
  normalColor_ = palette().color(QPalette::WindowText);
  ShowColor(ActiveColor);
  e->accept();
}

void TUrlLabel::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton || !pressed_) {
    QLabel::mouseReleaseEvent(e);
    return;
  }
  pressed_ = false;
  ShowColor(normalColor_);
  e->accept();
  // A press that slides off the label before its release is no click.
  if (!rect().contains(e->position().toPoint())) return;
  const QUrl target = Target();
  if (target.isValid() && !target.isEmpty() && Opener) Opener(target);
}

void TUrlLabel::contextMenuEvent(QContextMenuEvent* e) {
  popup_->exec(e->globalPos());
  e->accept();
}

void TUrlLabel::changeEvent(QEvent* e) {
  // The caption stays underlined whatever font it is given.
  if (e->type() == QEvent::FontChange && !font().underline()) {
    QFont f = font();
    f.setUnderline(true);
    setFont(f);
  }
  QLabel::changeEvent(e);
}

void TUrlLabel::ShowColor(const QColor& c) {
  QPalette pal = palette();
  pal.setColor(QPalette::WindowText, c);
  setPalette(pal);
}

void TUrlLabel::CopyCaption() {
  if (QClipboard* clip = QGuiApplication::clipboard()) clip->setText(text());
}
