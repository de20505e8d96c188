#include "app/game_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTranslator>
#include <cstdio>
#include <memory>

namespace {
// The language part of a name such as "en-US", "hu_HU.UTF-8" or "C", in lower case.
QString LanguagePart(const QString& name) {
  const qsizetype end = name.indexOf(QRegularExpression(QStringLiteral("[-_.@]")));
  return name.left(end < 0 ? name.size() : end).toLower();
}

bool Install(QCoreApplication& application, const QString& name, const QString& folder) {
  auto translator = std::make_unique<QTranslator>(&application);
  if (!translator->load(name, folder)) return false;
  QCoreApplication::installTranslator(translator.release());  // the application owns it
  return true;
}
}  // namespace

TGameLanguage GameLanguageOf(const QStringList& uiLanguages) {
  if (uiLanguages.isEmpty()) return TGameLanguage::Hungarian;  // nothing known: as the C locale
  for (const QString& name : uiLanguages) {
    const QString language = LanguagePart(name);
    if (language == u"hu" || language == u"c" || language == u"posix") return TGameLanguage::Hungarian;
    if (language == u"en") return TGameLanguage::English;
  }
  return TGameLanguage::English;
}

TGameLanguage PlayersGameLanguage() { return GameLanguageOf(QLocale::system().uiLanguages()); }

QString LanguageCode(TGameLanguage language) {
  return language == TGameLanguage::Hungarian ? QStringLiteral("hu") : QStringLiteral("en");
}

void InstallGameLanguage(QCoreApplication& application, TGameLanguage language) {
  Q_INIT_RESOURCE(vumli_translations);  // kept linked in, although this is a static library
  const QString code = LanguageCode(language);
  if (language != TGameLanguage::Hungarian && !Install(application, "vumli_" + code, ":/i18n"))
    std::fprintf(stderr, "Vumli: the game's %s texts are missing\n", qPrintable(code));
  const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  // English needs none: Qt's own texts are English.
  if (!Install(application, "qtbase_" + code, qtFolder) && language != TGameLanguage::English)
    std::fprintf(stderr, "Vumli: no Qt translation qtbase_%s.qm in %s: Qt's dialogs speak English\n",
                 qPrintable(code), qPrintable(qtFolder));
}
