// The fading advertisement line: order of the lines, the steps of a cross-fade, the hold, and
// what a frame of the fade looks like.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>

#include "app/text_fader.h"

namespace {

// Drives the fader mainly by calling Tick() directly and reading line, percentage and interval
// after it, so the order and timing of a fade are checked without waiting; one test lets the real
// timer do the work. This helper sets lines and step before switching the fader on, and the host
// widget passed as parent owns the result. Frames are judged by drawing the fader on black and
// taking the brightest red value.
TTextFader* MakeFader(QWidget* parent, const QStringList& lines, int step) {
  auto* fader = new TTextFader(parent);
  fader->SetLines(lines);
  fader->SetFadeStep(step);
  fader->SetActive(true);
  return fader;
}

// Ticks until the fader holds a line; returns the fade percentages seen on the way.
std::vector<int> TickToHold(TTextFader& fader) {
  std::vector<int> seen;
  // A call may begin while a line is held, so at least one tick is made before a hold ends the
  // loop. The bound of 1000 ends it for a fader that reaches no hold.
  for (int i = 0; i < 1000 && !(fader.Holding() && !seen.empty()); ++i) {
    fader.Tick();
    seen.push_back(fader.FadePercent());
  }
  return seen;
}

// Brightest red channel over the fader drawn on black.
int Brightest(TTextFader& fader) {
  QImage image(fader.size(), QImage::Format_RGB32);
  image.fill(Qt::black);
  // DrawChildren without DrawWindowBackground keeps the widget's own background out, so the black
  // fill stays and any brightness comes from the text.
  fader.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
  int best = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) best = std::max(best, qRed(image.pixel(x, y)));
  return best;
}

}  // namespace

TEST(TextFader, CrossFadesThroughTheLinesInTurnAndStartsOver) {
  QWidget host;
  TTextFader* fader = MakeFader(&host, {"A", "B", "C"}, 5);
  EXPECT_EQ(fader->CurrentLine(), 0);
  EXPECT_EQ(fader->PreviousLine(), -1) << "the first line fades in from nothing";
  EXPECT_EQ(fader->FadePercent(), 0);

  std::vector<int> fiveSteps;
  for (int p = 5; p <= 100; p += 5) fiveSteps.push_back(p);
  const int expectedLines[] = {0, 1, 2, 0, 1};
  const int expectedPrevious[] = {-1, 0, 1, 2, 0};
  for (int k = 0; k < 5; ++k) {
    SCOPED_TRACE(k);
    const std::vector<int> steps = TickToHold(*fader);
    EXPECT_EQ(steps, fiveSteps) << "twenty steps of 5 percent";
    EXPECT_EQ(fader->CurrentLine(), expectedLines[k]);
    EXPECT_EQ(fader->PreviousLine(), expectedPrevious[k]);
    EXPECT_TRUE(fader->Holding());
    EXPECT_EQ(fader->NextInterval(), 2000) << "a full line stays for two seconds";
  }
}

TEST(TextFader, StepsThatDoNotDivideAHundredEndTheFadeAtFull) {
  QWidget host;
  // With a step of 30 the fourth tick would reach 120 and is cut to 100; 250 is cut to 100 on the
  // first tick.
  struct Case {
    int step;
    std::vector<int> expected;
  } cases[] = {{30, {30, 60, 90, 100}}, {100, {100}}, {0, {}}, {250, {100}}};
  // A step of 0 would never finish a fade: it counts as 1.
  for (int p = 1; p <= 100; ++p) cases[2].expected.push_back(p);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    TTextFader* fader = MakeFader(&host, {"A", "B"}, c.step);
    EXPECT_EQ(TickToHold(*fader), c.expected);
  }
}

TEST(TextFader, ItsClockRunsAtThirtyMillisecondsWhileFadingAndTwoSecondsWhileHolding) {
  QWidget host;
  TTextFader* fader = MakeFader(&host, {"A", "B"}, 5);
  EXPECT_FALSE(fader->Running()) << "no clock while nobody can see it";
  host.show();
  ASSERT_TRUE(fader->Running());
  EXPECT_EQ(fader->TimerInterval(), 30);
  // This test runs no event loop of its own, so the direct calls are what advances the fade, not
  // the timer.
  TickToHold(*fader);
  EXPECT_EQ(fader->TimerInterval(), 2000);
  fader->Tick();  // the hold ends: the next line comes in
  EXPECT_EQ(fader->CurrentLine(), 1);
  // The tick that ends the hold also takes the first step, hence 5 and not 0.
  EXPECT_EQ(fader->FadePercent(), 5);
  EXPECT_EQ(fader->TimerInterval(), 30);
  fader->SetActive(false);
  EXPECT_FALSE(fader->Running());
  fader->SetActive(true);
  EXPECT_EQ(fader->CurrentLine(), 0) << "turned on again it starts over";
  host.hide();
  EXPECT_FALSE(fader->Running());
}

TEST(TextFader, TheTimerItselfAdvancesTheFade) {
  QWidget host;
  TTextFader* fader = MakeFader(&host, {"A", "B"}, 5);
  host.show();
  const int before = fader->FadePercent();
  QElapsedTimer waited;
  waited.start();
  while (fader->FadePercent() == before && waited.elapsed() < 30000)  // a bound against hanging only
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  EXPECT_GT(fader->FadePercent(), before);
}

TEST(TextFader, DrawsTheIncomingLineAtItsShareOfFullStrength) {
  QWidget host;
  TTextFader* fader = MakeFader(&host, {"WWWW", "MMMM"}, 25);
  fader->resize(177, 65);
  QFont f("Arial");
  f.setPixelSize(20);
  fader->setFont(f);
  QPalette pal = fader->palette();
  // White text makes the red channel alone a measure of strength, which Brightest() relies on.
  pal.setColor(QPalette::WindowText, Qt::white);
  fader->setPalette(pal);

  EXPECT_EQ(Brightest(*fader), 0) << "nothing before the first step";
  fader->Tick();  // 25 %
  // A quarter of 255 is about 64; the 6 either way leaves room for rounding and smoothed glyph
  // edges.
  EXPECT_NEAR(Brightest(*fader), 64, 6);
  TickToHold(*fader);
  EXPECT_GE(Brightest(*fader), 250);
  fader->Tick();  // "MMMM" comes in at 25 % over "WWWW" at 75 %
  const int mid = Brightest(*fader);
  EXPECT_LT(mid, 250) << "neither line is at full strength during the cross-fade";
  // Where the glyphs do not overlap, the outgoing line alone gives 75 % of 255, about 191.
  EXPECT_GT(mid, 150);
}
