// The heads-up panel's texts: string helpers and the time played, in 12- and 24-hour locales.
#include <gtest/gtest.h>

#include "scene/elapsed_time.h"
#include "scene/heads_up.h"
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

struct DurationCase {
  double seconds;
  const char* shown;
};

// Minutes and seconds, the hours before them only past an hour, and never a time of day.
const DurationCase kDurations[] = {
    {0, "00:00"},
    {59.4, "00:59"},
    {5 * 60 + 23, "05:23"},
    {5 * 60 + 23.999, "05:23"},  // a second counts once it is whole
    {59 * 60 + 59, "59:59"},
    {3600, "1:00:00"},
    {3600 + 2 * 60 + 3, "1:02:03"},
    {12 * 3600 + 5 * 60 + 23, "12:05:23"},  // no AM/PM
    {26 * 3600, "26:00:00"},              // a day does not wrap back to zero
    {-5, "00:00"},                        // a clock set back shows no negative time
};
}  // namespace

// The C library's locale once told the time of day ("05:23 AM" under en_US); a duration reads
// the same everywhere.
class ElapsedTimeIn : public ::testing::TestWithParam<const char*> {};

TEST_P(ElapsedTimeIn, EveryLocaleShowsMinutesAndSecondsAndHoursPastAnHour) {
  Locale locale(GetParam());
  if (!locale.ok()) GTEST_SKIP() << "locale " << GetParam() << " is not installed (scripts/setup.sh makes it)";
  for (const DurationCase& c : kDurations)
    EXPECT_EQ(ElapsedTimeText(c.seconds * kSecond), QString::fromUtf8(c.shown)) << c.seconds << " s";
  EXPECT_EQ(PlayTimeText(ElapsedTimeText(5 * 60 * kSecond + 23 * kSecond)), QString::fromUtf8("Idő 05:23"))
      << "no translation installed: the panel speaks Hungarian";
}

INSTANTIATE_TEST_SUITE_P(Locales, ElapsedTimeIn, ::testing::Values("en_US.UTF-8", "hu_HU.UTF-8", "C.UTF-8"),
                         [](const auto& info) {
                           std::string name = info.param;
                           return name.substr(0, name.find('.'));
                         });

TEST(ElapsedTime, NowCountsDaysFromTheEndOf1899) {
  const double now = NowAsDateTime();
  EXPECT_GT(now, 46000.0);  // after 2025
  EXPECT_LT(now, 80000.0);
}
