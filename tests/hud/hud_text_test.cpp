// The heads-up panel's texts: string helpers and the elapsed time in 12- and 24-hour locales.
#include <gtest/gtest.h>

#include "scene/elapsed_time.h"
#include "scene/string_collection.h"
#include "tests/hud/locale_scope.h"

struct FindCase {
  const char* sub;
  const char* text;
  int from;
  bool ignoreCase;
  int expected;
};

class FindFrom_ : public ::testing::TestWithParam<FindCase> {};

TEST_P(FindFrom_, FindsTheFirstOccurrenceAtOrAfterTheStart) {
  const FindCase& c = GetParam();
  EXPECT_EQ(StringCollection.FindFrom(QString::fromUtf8(c.sub), QString::fromUtf8(c.text), c.from, c.ignoreCase),
            c.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, FindFrom_,
                         ::testing::Values(FindCase{"b", "abcb", 3, false, 4}, FindCase{"B", "abcb", 0, true, 2},
                                           FindCase{"B", "abcb", 0, false, 0}, FindCase{"b", "abcb", 9, false, 0},
                                           FindCase{"b", "abcb", 1, false, 2}, FindCase{"b", "abcb", 4, false, 4},
                                           FindCase{"", "abcb", 0, false, 0}, FindCase{"a", "", 0, false, 0},
                                           FindCase{"cb", "abcb", 2, false, 3},
                                           FindCase{"Ő", "időő", 0, true, 3}));

TEST(FindFrom, RefusesANegativeStart) { EXPECT_THROW(StringCollection.FindFrom("a", "a", -1, false), std::out_of_range); }

TEST(TextAfter, IsWhatFollowsTheFirstOccurrence) {
  EXPECT_EQ(StringCollection.TextAfter(":", "1:2:3", 0), "2:3");
  EXPECT_EQ(StringCollection.TextAfter(":", "123", 0), "");
  EXPECT_EQ(StringCollection.TextAfter(":", "12:", 0), "");
  EXPECT_EQ(StringCollection.TextAfter(":", "1:2:3", 3), "3");
}

namespace {
constexpr double kSecond = 1.0 / 86400.0;

QString PanelTime(double elapsedDays) { return "Idő " + StringCollection.TextAfter(":", LongTimeText(elapsedDays), 0); }
}  // namespace

TEST(ElapsedTime, A24HourLocaleShowsMinutesAndSeconds) {
  Locale hu("hu_HU.UTF-8");
  if (!hu.ok()) GTEST_SKIP() << "locale hu_HU.UTF-8 is not installed (scripts/setup.sh makes it)";
  EXPECT_EQ(LongTimeText(5 * 60 * kSecond + 23 * kSecond), "00:05:23");
  EXPECT_EQ(PanelTime(5 * 60 * kSecond + 23 * kSecond), "Idő 05:23");
  EXPECT_EQ(PanelTime(3600 * kSecond + 2 * 60 * kSecond + 3 * kSecond), "Idő 02:03") << "the hours are dropped";
  EXPECT_EQ(PanelTime(0), "Idő 00:00");
}

TEST(ElapsedTime, A12HourLocaleKeepsTheMarker) {
  Locale us("en_US.UTF-8");
  if (!us.ok()) GTEST_SKIP() << "locale en_US.UTF-8 is not installed (scripts/setup.sh makes it)";
  EXPECT_EQ(PanelTime(5 * 60 * kSecond + 23 * kSecond), "Idő 05:23 AM");
}

TEST(ElapsedTime, WholeDaysWrapToTheTimeOfDay) {
  Locale c("C.UTF-8");
  EXPECT_EQ(LongTimeText(2.0 + 59 * kSecond), "00:00:59");
  EXPECT_EQ(LongTimeText(23 * 3600 * kSecond + 3599 * kSecond), "23:59:59");
}

TEST(ElapsedTime, NowCountsDaysFromTheEndOf1899) {
  const double now = NowAsDateTime();
  EXPECT_GT(now, 46000.0);  // after 2025
  EXPECT_LT(now, 80000.0);
}
