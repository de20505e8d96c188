// The about box's panel as it lies on the main window: its place, bevel, children in order,
// their places, fonts, colours and captions, and the picture.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <algorithm>

#include "app/info_panel.h"
#include "app/text_fader.h"
#include "app/tfrm_1.h"
#include "app/url_label.h"

namespace {

struct Expected {
  const char* name;
  QRect place;
  const char* family;
  int pixels;
  bool bold;
  bool underline;
  QColor color;
  const char* caption;  // nullptr: no caption to compare
  const char* link;
};

const QColor kWhite(255, 255, 255), kLime(0, 255, 0), kRed(255, 0, 0);

const Expected kChildren[] = {
    {"img_Info", {1, 1, 322, 262}, nullptr, 0, false, false, {}, nullptr, nullptr},
    {"lbl_Tel", {69, 58, 185, 20}, "MS Sans Serif", 16, false, false, kWhite, nullptr, nullptr},
    {"url_EMail", {5, 24, 312, 16}, "MS Sans Serif", 13, true, true, kLime,
     "Ha Önnek is szüksége van egyedi szoftverre,", "mailto:hello@vumli.example"},
    {"url_Kerbo", {138, 132, 172, 14}, "Arial", 11, false, true, kLime, "Kérjük, látogassa meg honlapunkat !",
     "https://www.vumli.example/"},
    {"UrlLabel1", {21, 241, 201, 13}, "MS Sans Serif", 11, true, true, kLime, "OpenGL engine: gl.vumli.example",
     "http://gl.vumli.example"},
    {"UrlLabel2", {61, 40, 205, 16}, "MS Sans Serif", 13, true, true, kLime, "írjon, vagy hívjon bizalommal.",
     "mailto:hello@vumli.example"},
    {"tfd_1", {128, 160, 177, 65}, "MS Sans Serif", 11, true, false, kWhite, nullptr, nullptr},
    {"bbt_Close", {242, 240, 57, 17}, "MS Sans Serif", 11, false, false, kRed, "Bezár", nullptr},
};

struct PanelFixture : ::testing::Test {
  Tfrm_1 frm;
  TInfoPanel* panel = frm.InfoPanel();
};

}  // namespace

TEST_F(PanelFixture, LiesHiddenOnTheMainWindowWithARaisedBevel) {
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->parentWidget(), &frm);
  EXPECT_EQ(panel->objectName().toStdString(), "pnl_Info");
  EXPECT_EQ(panel->geometry(), QRect(336, 280, 324, 264));
  EXPECT_TRUE(panel->isHidden());
  EXPECT_EQ(panel->contentsRect(), QRect(1, 1, 322, 262));
  EXPECT_EQ(panel->font(), frm.font()) << "the panel takes its parent's font";

  // The bevel: light along the top and left edge, dark along the bottom and right.
  const QImage shot = panel->grab().toImage();
  const QColor top = shot.pixelColor(100, 0), left = shot.pixelColor(0, 100);
  const QColor bottom = shot.pixelColor(100, 263), right = shot.pixelColor(323, 100);
  EXPECT_GT(top.lightness(), bottom.lightness() + 40);
  EXPECT_GT(left.lightness(), right.lightness() + 40);
}

TEST_F(PanelFixture, HoldsItsChildrenInOrderWithTheirPlacesFontsColoursAndCaptions) {
  const QObjectList kids = panel->children();
  std::vector<QWidget*> widgets;
  for (QObject* o : kids)
    if (auto* w = qobject_cast<QWidget*>(o)) widgets.push_back(w);
  ASSERT_EQ(widgets.size(), std::size(kChildren));
  for (size_t i = 0; i < widgets.size(); ++i) {
    const Expected& e = kChildren[i];
    QWidget* w = widgets[i];
    SCOPED_TRACE(e.name);
    EXPECT_EQ(w->objectName().toStdString(), e.name);
    EXPECT_EQ(w->geometry(), e.place);
    EXPECT_FALSE(w->isHidden());
    if (e.family) {
      EXPECT_EQ(w->font().family().toStdString(), e.family);
      EXPECT_EQ(w->font().pixelSize(), e.pixels);
      EXPECT_EQ(w->font().bold(), e.bold);
      EXPECT_EQ(w->font().underline(), e.underline);
      const QPalette::ColorRole role = qobject_cast<QPushButton*>(w) ? QPalette::ButtonText : QPalette::WindowText;
      EXPECT_EQ(w->palette().color(role), e.color);
      EXPECT_FALSE(w->autoFillBackground()) << "transparent over the picture";
    }
    if (e.caption) {
      const QString caption = qobject_cast<QLabel*>(w) ? qobject_cast<QLabel*>(w)->text()
                                                       : qobject_cast<QPushButton*>(w)->text();
      EXPECT_EQ(caption.toStdString(), e.caption);
    }
    if (auto* link = qobject_cast<TUrlLabel*>(w)) {
      EXPECT_EQ(link->Target().toString().toStdString(), e.link);
      EXPECT_EQ(link->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    }
  }
  EXPECT_EQ(panel->lbl_Tel, widgets[1]);
  EXPECT_EQ(panel->url_EMail, widgets[2]);
  EXPECT_EQ(panel->url_Kerbo, widgets[3]);
  EXPECT_EQ(panel->UrlLabel1, widgets[4]);
  EXPECT_EQ(panel->UrlLabel2, widgets[5]);
  EXPECT_EQ(panel->tfd_1, widgets[6]);
  EXPECT_EQ(panel->bbt_Close, widgets[7]);
  EXPECT_FALSE(panel->lbl_Tel->text().isEmpty());
}

TEST_F(PanelFixture, ThePictureFillsTheBoxUnstretched) {
  QLabel* img = panel->img_Info;
  ASSERT_NE(img, nullptr);
  EXPECT_FALSE(img->hasScaledContents());
  EXPECT_EQ(img->pixmap().size(), QSize(320, 260));
  EXPECT_EQ(img->alignment(), Qt::AlignLeft | Qt::AlignTop);

  // It is the program's own picture, not the plain ground shown when that is missing.
  const QImage shown = img->pixmap().toImage();
  const QImage reference(":/info/Info.jpg");
  ASSERT_EQ(reference.size(), QSize(320, 260));
  int worst = 0;
  QSet<QRgb> colours;
  for (int y = 0; y < 260; y += 13)
    for (int x = 0; x < 320; x += 16) {
      const QRgb a = shown.pixel(x, y), b = reference.pixel(x, y);
      worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                        std::abs(qBlue(a) - qBlue(b))});
      colours.insert(a);
    }
  EXPECT_LE(worst, 3);
  EXPECT_GT(colours.size(), 20);
}

TEST_F(PanelFixture, TheFaderRunsSevenLinesInFivePercentSteps) {
  TTextFader* fader = panel->tfd_1;
  EXPECT_TRUE(fader->Active());
  EXPECT_EQ(fader->FadeStep(), 5);
  EXPECT_EQ(fader->Lines().size(), 7);
  EXPECT_EQ(fader->Lines(), info_texts::Advertising());
  EXPECT_FALSE(fader->Running()) << "hidden with its panel, its clock rests";
}

TEST_F(PanelFixture, TheCloseButtonTakesTheKeyboardFirstAndShowsAHand) {
  QPushButton* close = panel->bbt_Close;
  EXPECT_EQ(close->cursor().shape(), Qt::PointingHandCursor);
  EXPECT_NE(close->focusPolicy(), Qt::NoFocus);
  // Nothing else on the panel takes the keyboard, so the button is first in the tab order.
  for (QWidget* w : panel->findChildren<QWidget*>()) {
    if (w != close) {
      EXPECT_EQ(w->focusPolicy(), Qt::NoFocus) << w->objectName().toStdString();
    }
  }
}

TEST_F(PanelFixture, WindowsFontNamesResolveToFacesWhoseCaptionsFitTheirLabels) {
  EXPECT_EQ(QFontInfo(panel->url_EMail->font()).family().toStdString(), "Liberation Sans");
  EXPECT_EQ(QFontInfo(panel->url_Kerbo->font()).family().toStdString(), "Liberation Sans");
  for (QLabel* label : {static_cast<QLabel*>(panel->url_EMail), static_cast<QLabel*>(panel->url_Kerbo),
                        static_cast<QLabel*>(panel->UrlLabel1), static_cast<QLabel*>(panel->UrlLabel2),
                        panel->lbl_Tel}) {
    SCOPED_TRACE(label->objectName().toStdString());
    const QFontMetrics metrics(label->font());
    EXPECT_LE(metrics.horizontalAdvance(label->text()), label->width());
    EXPECT_LE(metrics.height(), label->height() + 1);
    EXPECT_GE(label->font().stretch() == QFont::AnyStretch ? 100 : label->font().stretch(), 90)
        << "narrowed no more than a little";
  }
}
