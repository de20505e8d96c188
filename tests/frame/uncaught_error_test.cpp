// An error that escapes a handler reaches the standard error box, and play goes on.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <algorithm>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/vumli_application.h"
#include "engine/cadencer.h"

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

namespace {

// Boxes and log lines as the player and the terminal would see them.
struct ErrorOutlet {
  std::vector<std::string> boxes, lines;
  std::function<void()> whileBoxOpen;  // what happens while the modal box waits for its OK

  TUncaughtErrors Errors() {
    return TUncaughtErrors(
        [this](QWidget*, const QString& message) {
          boxes.push_back(message.toStdString());
          if (whileBoxOpen) whileBoxOpen();
        },
        [this](const QString& line) { lines.push_back(line.toStdString()); });
  }
};

struct ReportCase {
  const char* name;
  std::vector<std::pair<std::string, bool>> errors;  // message, raised by a timer
  std::vector<std::string> boxes;
  std::size_t lines;
};

bool WaitUntil(const std::function<bool()>& done, int ms = 30000) {
  QElapsedTimer waited;
  waited.start();
  while (!done() && waited.elapsed() < ms) QTest::qWait(10);
  return done();
}

// Puts the test's outlet in for the duration of a test, the standard one back afterwards.
class WithOutlet : public ::testing::Test {
 protected:
  void SetUp() override { App().SetUncaughtErrors(outlet.Errors()); }
  void TearDown() override { App().SetUncaughtErrors(TUncaughtErrors()); }
  static TVumliApplication& App() { return *static_cast<TVumliApplication*>(QCoreApplication::instance()); }
  ErrorOutlet outlet;
};

}  // namespace

TEST(UncaughtErrors, ABoxPerPlayerErrorAndPerDistinctTimerFailure) {
  const ReportCase cases[] = {
      {"the player's errors each show", {{"Disk full", false}, {"Disk full", false}}, {"Disk full", "Disk full"}, 0},
      {"a timer's repeated failure shows once",
       {{"Bad step", true}, {"Bad step", true}, {"Bad step", true}},
       {"Bad step"},
       2},
      {"distinct timer failures each show", {{"A", true}, {"B", true}, {"A", true}}, {"A", "B"}, 1},
      {"a timer's failure does not hide the player's", {{"A", true}, {"A", false}}, {"A", "A"}, 0},
  };
  for (const ReportCase& c : cases) {
    ErrorOutlet outlet;
    TUncaughtErrors errors = outlet.Errors();
    for (const auto& [message, fromTimer] : c.errors) errors.Report(nullptr, QString::fromStdString(message), fromTimer);
    EXPECT_EQ(outlet.boxes, c.boxes) << c.name;
    EXPECT_EQ(outlet.lines.size(), c.lines) << c.name;
  }
}

TEST(UncaughtErrors, WhileABoxIsOpenErrorsGoToTheLog) {
  ErrorOutlet outlet;
  TUncaughtErrors errors = outlet.Errors();
  outlet.whileBoxOpen = [&] {
    errors.Report(nullptr, "Second", false);
    errors.Report(nullptr, "Third", true);
  };
  errors.Report(nullptr, "First", false);
  EXPECT_EQ(outlet.boxes, std::vector<std::string>{"First"});
  EXPECT_EQ(outlet.lines, (std::vector<std::string>{"Vumli: Second", "Vumli: Third"}));
  outlet.whileBoxOpen = nullptr;
  errors.Report(nullptr, "Fourth", false);
  EXPECT_EQ(outlet.boxes.back(), "Fourth") << "the box may show again once it is closed";
}

TEST(UncaughtErrors, RememberedTimerFailuresStayBounded) {
  ErrorOutlet outlet;
  TUncaughtErrors errors = outlet.Errors();
  for (int i = 0; i < 1000; ++i) errors.Report(nullptr, QString("Failure %1").arg(i), true);
  EXPECT_LT(outlet.boxes.size(), 1000u) << "a failure with a changing message stacked a box per frame";
  EXPECT_EQ(outlet.boxes.size() + outlet.lines.size(), 1000u);
}

// The scene's clock keeps stepping after a step throws; the error shows once, the rest is logged.
TEST_F(WithOutlet, TheClockGoesOnAfterAFailedStep) {
  engine::TGLCadencer cad;
  int steps = 0;
  cad.OnProgress = [&](double, double) {
    ++steps;
    throw std::runtime_error("The step failed");
  };
  ASSERT_TRUE(WaitUntil([&] { return steps >= 5; })) << "the clock stopped after " << steps << " steps";
  cad.SetEnabled(false);
  EXPECT_EQ(outlet.boxes, std::vector<std::string>{"The step failed"});
  EXPECT_EQ(outlet.lines.size() + 1, static_cast<std::size_t>(steps));
}

// While the box waits for its OK, the timers and the clock run on and fail again: those failures
// go to the log instead of opening a box over the box. (A timer whose own failure opened the box
// is not fired again until its handling ends; the clock re-arms itself with a new one, so it goes on.)
TEST_F(WithOutlet, FailuresWhileTheBoxIsOpenAreLogged) {
  QTimer tick;
  tick.setInterval(1);
  int ticks = 0;
  QObject::connect(&tick, &QTimer::timeout, [&] {
    ++ticks;
    throw std::runtime_error("Timer failed");
  });
  engine::TGLCadencer cad;
  int steps = 0;
  cad.OnProgress = [&](double, double) {
    if (++steps > 1) throw std::runtime_error("The step failed");
  };
  outlet.whileBoxOpen = [&] {
    tick.start();
    EXPECT_TRUE(WaitUntil([&] { return ticks >= 3 && steps >= 4; })) << ticks << " ticks, " << steps << " steps";
  };
  ASSERT_TRUE(WaitUntil([&] { return !outlet.boxes.empty(); }));
  tick.stop();
  cad.SetEnabled(false);
  EXPECT_EQ(outlet.boxes, std::vector<std::string>{"The step failed"}) << "a box opened over the box";
  EXPECT_GE(std::count(outlet.lines.begin(), outlet.lines.end(), "Vumli: Timer failed"), 3);
  EXPECT_GE(std::count(outlet.lines.begin(), outlet.lines.end(), "Vumli: The step failed"), 2);
}

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  PrepareApplication();
  TVumliApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
