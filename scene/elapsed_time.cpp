#include "scene/elapsed_time.h"

#include <QDateTime>
#include <cmath>

namespace {
constexpr double kUnixEpochAsDateTime = 25569.0;  // 1 January 1970 in days since 30 December 1899
constexpr double kMsPerDay = 86400000.0;
}  // namespace

double NowAsDateTime() {
  return kUnixEpochAsDateTime + static_cast<double>(QDateTime::currentMSecsSinceEpoch()) / kMsPerDay;
}

QString ElapsedTimeText(double days) {
  // Rounded to the millisecond first, so a whole second stored as a fraction of a day stays whole.
  return PlayedTimeText(days > 0 ? static_cast<long long>(std::floor(days * kMsPerDay + 0.5)) : 0);
}

QString PlayedTimeText(long long ms) {
  const long long seconds = ms > 0 ? ms / 1000 : 0;
  const long long hours = seconds / 3600;
  const QString minutesAndSeconds = QStringLiteral("%1:%2")
                                        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
                                        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
  return hours > 0 ? QString::number(hours) + u':' + minutesAndSeconds : minutesAndSeconds;
}
