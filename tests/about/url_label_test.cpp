// The link label: its look, the colour while pressed, what a click opens and its "Copy" item.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <functional>

#include "app/url_label.h"

namespace {

// Sends mouse and context-menu events straight to a link label and checks its text colour, the
// addresses it opens and the clipboard. The fixture puts its own function in Opener, which records
// each address in a list, so no browser or mail program starts. The list and the label last for
// one whole test, so a test with several clicks must clear the list between them or count on the
// sum.
const QColor kLime(0, 255, 0);
const QColor kPurple(0x80, 0x00, 0x80);

struct LinkFixture : ::testing::Test {
  LinkFixture() {
    label.setText("Kérjük, látogassa meg honlapunkat !");
    label.setGeometry(10, 10, 172, 14);
    QPalette pal = label.palette();
    pal.setColor(QPalette::WindowText, kLime);
    label.setPalette(pal);
    label.Opener = [this](const QUrl& url) {
      opened.push_back(url);
      return true;
    };
  }
  // Reads the same palette role the fixture set to lime, so it shows both the pressed colour and
  // the return to the old one.
  QColor TextColor() const { return label.palette().color(QPalette::WindowText); }

  TUrlLabel label;
  std::vector<QUrl> opened;
};

}  // namespace

TEST_F(LinkFixture, IsUnderlinedWithAHandCursorWhateverFontItGets) {
  EXPECT_TRUE(label.font().underline());
  // This font has no underline, so the label must add it again when the font changes, while
  // keeping the size of 11.
  QFont plain("Arial");
  plain.setPixelSize(11);
  label.setFont(plain);
  EXPECT_TRUE(label.font().underline());
  EXPECT_EQ(label.font().pixelSize(), 11);
  EXPECT_EQ(label.cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(LinkFixture, TurnsPurpleWhileTheLeftButtonIsHeld) {
  label.Url = "https://www.vumli.example/";
  QTest::mousePress(&label, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(TextColor(), kPurple);
  EXPECT_TRUE(opened.empty()) << "the address opens on the release, not the press";
  QTest::mouseRelease(&label, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(TextColor(), kLime);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], QUrl("https://www.vumli.example/"));
}

TEST_F(LinkFixture, AClickOpensItsAddress) {
  // Only the address without a scheme is changed. "mailto:" has no "//" either, yet it must pass
  // through as it is.
  struct Case {
    const char* address;
    const char* opens;
  } cases[] = {
      {"mailto:hello@vumli.example", "mailto:hello@vumli.example"},
      {"https://www.vumli.example/", "https://www.vumli.example/"},
      {"gl.vumli.example", "http://gl.vumli.example"},  // a bare host is a web page
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    opened.clear();
    label.Url = c.address;
    QTest::mouseClick(&label, Qt::LeftButton, {}, QPoint(20, 7));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], QUrl(c.opens));
    EXPECT_EQ(opened[0].toString().toStdString(), c.opens);
  }
}

TEST_F(LinkFixture, OnlyALeftClickThatEndsOnTheLabelOpensIt) {
  label.Url = "mailto:hello@vumli.example";
  QTest::mouseClick(&label, Qt::RightButton, {}, QPoint(20, 7));
  QTest::mouseClick(&label, Qt::MiddleButton, {}, QPoint(20, 7));
  QTest::mousePress(&label, Qt::LeftButton, {}, QPoint(20, 7));
  // The label is 172 wide, so x = 400 lies outside it. The release still reaches the label because
  // QTest sends it there, and the colour must come back although nothing opens.
  QTest::mouseRelease(&label, Qt::LeftButton, {}, QPoint(400, 7));  // slid off before letting go
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(TextColor(), kLime);
  label.Url.clear();
  QTest::mouseClick(&label, Qt::LeftButton, {}, QPoint(20, 7));
  EXPECT_TRUE(opened.empty()) << "no address, nothing to open";
}

TEST_F(LinkFixture, ItsPopUpMenuCopiesTheCaption) {
  // A known text goes in first, so an old clipboard that happened to hold the caption cannot pass
  // for a copy.
  QApplication::clipboard()->setText("something else");
  label.show();
  QString itemsSeen;
  // Looks for the menu until it is up (a loaded machine may take a while), then picks its first item.
  std::function<void()> answer = [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return QTimer::singleShot(50, &label, answer);
    for (QAction* a : menu->actions()) itemsSeen += a->text() + ";";
    if (!menu->actions().isEmpty()) menu->actions().front()->trigger();
    menu->close();
  };
  // Queued before the event is sent: the checks read itemsSeen as soon as sendEvent() returns, so
  // the menu has to be up and answered within that call.
  QTimer::singleShot(50, &label, answer);
  // Closes the menu should the check above not find it, so the test cannot hang.
  QTimer::singleShot(30000, [] {
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  });
  QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), label.mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(&label, &event);
  // Each action adds its text and a semicolon, so this also proves there is just one entry; a
  // separator would add another ";".
  EXPECT_EQ(itemsSeen.toStdString(), "Copy;");
  EXPECT_EQ(QApplication::clipboard()->text(), label.text());
  EXPECT_TRUE(opened.empty());
}
