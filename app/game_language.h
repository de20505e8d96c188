#pragma once
// The player's language: the game speaks Hungarian (its texts' own language) or English, chosen
// from the desktop's preferred languages, and Qt's own dialogs and boxes speak the same.
#include <QString>
#include <QStringList>

class QCoreApplication;

enum class TGameLanguage { Hungarian, English };

// The first of the preferred languages (e.g. QLocale::uiLanguages(): "en-US", "hu", "C") that the
// game speaks decides: Hungarian for Hungarian and for the C/POSIX locale, English for English.
// When none of them is one of these, English; an empty list counts as the C locale.
TGameLanguage GameLanguageOf(const QStringList& uiLanguages);

// The language of the desktop's preferred languages (LANGUAGE, LC_ALL, LC_MESSAGES, LANG).
TGameLanguage PlayersGameLanguage();

// "hu" or "en": the suffix of the translation files of that language.
QString LanguageCode(TGameLanguage language);

// Loads the game's translation (none for Hungarian, the texts' own language) and Qt's
// translation of its dialogs and boxes for that language, and installs them in the application,
// which owns them. Call before the first window is built. A missing Qt translation is reported
// on standard error and play goes on with Qt's English texts.
void InstallGameLanguage(QCoreApplication& application, TGameLanguage language);
