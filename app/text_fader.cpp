#include "app/text_fader.h"

#include <QPainter>
#include <algorithm>

TTextFader::TTextFader(QWidget* parent) : QWidget(parent) {
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, &TTextFader::Tick);
}

void TTextFader::SetLines(const QStringList& lines) {
  lines_ = lines;
  Restart();
}

void TTextFader::SetFadeStep(int percent) { fadeStep_ = std::clamp(percent, 1, 100); }

void TTextFader::SetActive(bool on) {
  if (on == active_) return;
  active_ = on;
  if (on) Restart();
  UpdateTimer();
}

void TTextFader::Restart() {
  previous_ = -1;
  current_ = lines_.isEmpty() ? -1 : 0;
  fade_ = 0;
  holding_ = false;
  UpdateTimer();
  update();
}

void TTextFader::Tick() {
  if (lines_.isEmpty()) return;
  if (holding_) {
    // The hold is over: the next line (the first after the last) starts to come in.
    previous_ = current_;
    current_ = (current_ + 1) % lines_.size();
    fade_ = 0;
    holding_ = false;
  }
  fade_ = std::min(100, fade_ + fadeStep_);
  if (fade_ == 100) holding_ = true;
  UpdateTimer();
  update();
}

void TTextFader::UpdateTimer() {
  // The clock runs only while someone can see the text.
  if (active_ && isVisible() && !lines_.isEmpty()) {
    if (timer_.interval() != NextInterval() || !timer_.isActive()) timer_.start(NextInterval());
  } else {
    timer_.stop();
  }
}

void TTextFader::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  UpdateTimer();
}

void TTextFader::hideEvent(QHideEvent* e) {
  QWidget::hideEvent(e);
  UpdateTimer();
}

void TTextFader::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setFont(font());
  p.setPen(palette().color(QPalette::WindowText));
  const int flags = Qt::AlignCenter | Qt::TextWordWrap;
  if (previous_ >= 0 && fade_ < 100) {
    p.setOpacity((100 - fade_) / 100.0);
    p.drawText(rect(), flags, lines_.at(previous_));
  }
  if (current_ >= 0 && fade_ > 0) {
    p.setOpacity(fade_ / 100.0);
    p.drawText(rect(), flags, lines_.at(current_));
  }
}
