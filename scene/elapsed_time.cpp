#include "scene/elapsed_time.h"

#include <langinfo.h>

#include <QDateTime>
#include <array>
#include <cmath>
#include <ctime>

namespace {
constexpr double kUnixEpochAsDateTime = 25569.0;  // 1 January 1970 in days since 30 December 1899
constexpr double kMsPerDay = 86400000.0;
}  // namespace

double NowAsDateTime() {
  return kUnixEpochAsDateTime + static_cast<double>(QDateTime::currentMSecsSinceEpoch()) / kMsPerDay;
}

QString LongTimeText(double days) {
  const double fraction = days - std::floor(days);
  long long seconds = static_cast<long long>(std::floor(fraction * kMsPerDay + 0.5)) / 1000;
  seconds %= 86400;
  std::tm tm{};
  tm.tm_hour = static_cast<int>(seconds / 3600);
  tm.tm_min = static_cast<int>(seconds / 60 % 60);
  tm.tm_sec = static_cast<int>(seconds % 60);
  std::array<char, 64> text{};
  const std::size_t n = std::strftime(text.data(), text.size(), nl_langinfo(T_FMT), &tm);
  return QString::fromLocal8Bit(text.data(), static_cast<qsizetype>(n));
}
