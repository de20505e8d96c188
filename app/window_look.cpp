#include "app/window_look.h"

#include <QMainWindow>
#include <QVBoxLayout>

#include "app/font_twins.h"

namespace {
constexpr int kBorderWidth = 3;
const QColor clBtnFace(240, 240, 240);
}  // namespace

QVBoxLayout& DressMainWindow(QMainWindow& window) {
  UseFontTwins();
  window.setWindowTitle("Vumli 3D");
  window.resize(700, 600);
  QFont font("MS Sans Serif");
  font.setPixelSize(11);
  font.setBold(true);
  window.setFont(font);
  QPalette pal = window.palette();
  pal.setColor(QPalette::Window, clBtnFace);
  window.setPalette(pal);
  window.setAutoFillBackground(true);
  auto* client = new QWidget(&window);
  auto* layout = new QVBoxLayout(client);
  layout->setContentsMargins(kBorderWidth, kBorderWidth, kBorderWidth, kBorderWidth);
  layout->setSpacing(0);
  window.setCentralWidget(client);
  return *layout;
}
