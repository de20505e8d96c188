// The pond looks the same at a screen scale of 1 and of 2 (QT_SCALE_FACTOR): the picture keeps
// its share of the view and the heads-up panel its place, only drawn with more pixels.
#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdlib>
#include <string>

namespace {

// Mean channel difference allowed at a quarter size. Measured: about 2 between the two scales
// (glyphs and star points drawn with more pixels), about 36 when the picture shrinks at scale 2.
constexpr double kTolerance = 6.0;

QImage ShotAtScale(const QTemporaryDir& dir, const char* scale) {
  const QString file = dir.filePath(QString("scale-%1.png").arg(scale));
  QProcess shot;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_SCALE_FACTOR", scale);
  shot.setProcessEnvironment(env);
  shot.start(VUMLI_SCALE_SHOT, {file});
  if (!shot.waitForFinished(120000) || shot.exitStatus() != QProcess::NormalExit || shot.exitCode() != 0) {
    ADD_FAILURE() << "the picture at scale " << scale << " was not taken (exit " << shot.exitCode()
                  << "): " << shot.readAllStandardError().toStdString();
    return {};
  }
  return QImage(file).convertToFormat(QImage::Format_RGB32);
}

// Mean difference of the colour channels, 0..255.
double MeanDifference(const QImage& a, const QImage& b) {
  double sum = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
    }
  return sum / (3.0 * a.width() * a.height());
}

}  // namespace

TEST(ScreenScale, ThePictureLooksTheSameAtScaleOneAndTwo) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QImage one = ShotAtScale(dir, "1"), two = ShotAtScale(dir, "2");
  ASSERT_FALSE(one.isNull());
  ASSERT_FALSE(two.isNull());
  ASSERT_EQ(two.size(), one.size() * 2) << "the view at scale 2 has twice the device pixels";
  // Compared at a quarter of the scale-1 size, where drawing with twice the pixels (thinner star
  // points, sharper edges and glyphs) averages out.
  const QSize small = one.size() / 4;
  const QImage a = one.scaled(small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  const QImage b = two.scaled(small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  const double difference = MeanDifference(a, b);
  RecordProperty("mean_difference", std::to_string(difference));
  EXPECT_LT(difference, kTolerance) << "the pictures differ (kept in " << dir.path().toStdString() << ")";
  if (HasFailure()) dir.setAutoRemove(false);
}
