// Which language the game speaks for a list of preferred languages.
#include <gtest/gtest.h>

#include "app/game_language.h"

namespace {
struct LanguageCase {
  QStringList preferred;
  TGameLanguage expected;
};

const LanguageCase kCases[] = {
    {{"hu-HU", "hu"}, TGameLanguage::Hungarian},
    {{"hu"}, TGameLanguage::Hungarian},
    {{"hu_HU.UTF-8"}, TGameLanguage::Hungarian},
    {{"C"}, TGameLanguage::Hungarian},      // the C locale: the game as it always was
    {{"C.UTF-8"}, TGameLanguage::Hungarian},
    {{"POSIX"}, TGameLanguage::Hungarian},
    {{}, TGameLanguage::Hungarian},         // nothing preferred: as the C locale
    {{"en-US", "en"}, TGameLanguage::English},
    {{"en-GB"}, TGameLanguage::English},
    {{"de-DE", "de"}, TGameLanguage::English},  // a language the game does not speak
    {{"ja-JP"}, TGameLanguage::English},
    {{"de-DE", "hu-HU"}, TGameLanguage::Hungarian},  // the first one the game speaks decides
    {{"fr", "en", "hu"}, TGameLanguage::English},
    {{"HU-hu"}, TGameLanguage::Hungarian},
    {{"hux"}, TGameLanguage::English},  // not Hungarian, only its first letters
};
}  // namespace

TEST(GameLanguage, FollowsThePreferredLanguages) {
  for (const LanguageCase& c : kCases)
    EXPECT_EQ(GameLanguageOf(c.preferred), c.expected) << c.preferred.join(',').toStdString();
}

TEST(GameLanguage, NamesTheTranslationFiles) {
  EXPECT_EQ(LanguageCode(TGameLanguage::Hungarian), "hu");
  EXPECT_EQ(LanguageCode(TGameLanguage::English), "en");
}
