// An error that escapes a handler reaches the standard error box, and play goes on.
#include <gtest/gtest.h>

#include <QMessageBox>
#include <QTimer>
#include <stdexcept>

#include "app/vumli_application.h"

namespace {

class ThrowingHandler : public QObject {
 public:
  int handled = 0;
  bool event(QEvent* e) override {
    if (e->type() != QEvent::User) return QObject::event(e);
    ++handled;
    throw std::runtime_error("File not found");
  }
};

struct SeenBox {
  QString title, text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  bool seen = false;
};

// Reads the modal box once it is up, then presses its OK.
void AnswerTheBox(SeenBox& seen) {
  QTimer::singleShot(50, [&seen] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return AnswerTheBox(seen);
    seen = {box->windowTitle(), box->text(), box->icon(), true};
    box->accept();
  });
}

}  // namespace

TEST(UncaughtError, IsShownInTheErrorBoxAndPlayGoesOn) {
  ThrowingHandler handler;
  SeenBox seen;
  AnswerTheBox(seen);
  QEvent first(QEvent::User);
  QCoreApplication::sendEvent(&handler, &first);
  ASSERT_TRUE(seen.seen);
  EXPECT_EQ(seen.title.toStdString(), "Vumli");
  EXPECT_EQ(seen.text.toStdString(), "File not found.");
  EXPECT_EQ(seen.icon, QMessageBox::Critical);

  SeenBox again;
  AnswerTheBox(again);
  QEvent second(QEvent::User);
  QCoreApplication::sendEvent(&handler, &second);
  EXPECT_TRUE(again.seen);
  EXPECT_EQ(handler.handled, 2);
}

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  PrepareApplication();
  TVumliApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
