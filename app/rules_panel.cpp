#include "app/rules_panel.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

namespace {
constexpr QSize kPanelSize(380, 250);
const QColor kNight(0x0b, 0x15, 0x30);  // the pond's sky
const QColor kWhite(0xff, 0xff, 0xff);
const QColor kRed(0xff, 0x00, 0x00);

QFont PanelFont(int pixels, bool bold) {
  QFont font("MS Sans Serif");
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}
}  // namespace

QString RulesText() {
  return QCoreApplication::translate("TRulesPanel", "Egy béka átugorhatja a mellette ülő békát egy üres tavirózsalevélre, amely egy sorban "
            "vagy egy oszlopban két mezővel arrébb van; az átugrott béka a vízbe pottyan.") +
         u'\n' +
         QCoreApplication::translate("TRulesPanel", "Kattintson egy békára, majd egy világító levélre, ahová ugorhat; a nyilakkal, a szóközzel "
            "és az Enterrel is játszhat.") +
         u'\n' +
         QCoreApplication::translate("TRulesPanel", "A játéknak vége, ha nincs több ugrás. Hagyjon minél kevesebb békát: a legjobb egyetlen "
            "béka a középső levélen.");
}

TRulesPanel::TRulesPanel(QWidget* parent) : QFrame(parent) {
  setFrameStyle(QFrame::Panel | QFrame::Raised);
  setLineWidth(1);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, kNight);
  pal.setColor(QPalette::WindowText, kWhite);
  setPalette(pal);
  setAutoFillBackground(true);
}

TRulesPanel* BuildRulesPanel(QWidget* owner, std::function<void()> onClose) {
  auto* panel = new TRulesPanel(owner);
  panel->setObjectName("pnl_Rules");
  panel->resize(kPanelSize);
  panel->hide();

  auto* text = new QLabel(RulesText().replace(u'\n', QStringLiteral("\n\n")), panel);
  text->setObjectName("lbl_Rules");
  text->setWordWrap(true);
  text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  text->setFont(PanelFont(13, true));
  text->setGeometry(16, 14, kPanelSize.width() - 32, kPanelSize.height() - 50);
  panel->lbl_Rules = text;

  auto* button = new QPushButton(QCoreApplication::translate("TRulesPanel", "Bezár"), panel);
  button->setObjectName("bbt_Close");
  button->setFont(PanelFont(11, false));
  QPalette pal = button->palette();
  pal.setColor(QPalette::ButtonText, kRed);
  button->setPalette(pal);
  button->setCursor(Qt::PointingHandCursor);
  button->setGeometry(kPanelSize.width() - 82, kPanelSize.height() - 27, 57, 17);
  QObject::connect(button, &QPushButton::clicked, panel, [onClose] {
    if (onClose) onClose();
  });
  panel->bbt_Close = button;
  panel->setFocusProxy(button);  // the button takes the keyboard: Space or Enter close the box
  return panel;
}
