#include "scene/string_collection.h"

#include <QLocale>
#include <stdexcept>

const TStringCollection StringCollection;

QString TStringCollection::UpperText(const QString& S) const { return QLocale::system().toUpper(S); }

int TStringCollection::FindFrom(const QString& SubStr, const QString& S, int From, bool IgnoreCase) const {
  if (From < 0) throw std::out_of_range("FindFrom: negative start position");
  const QString sub = IgnoreCase ? UpperText(SubStr) : SubStr;
  const QString text = IgnoreCase ? UpperText(S) : S;
  if (sub.isEmpty() || text.isEmpty()) return 0;
  const int start = From == 0 ? 1 : From;
  if (start > text.size()) return 0;
  const qsizetype found = text.indexOf(sub, start - 1);
  return found < 0 ? 0 : static_cast<int>(found) + 1;
}

QString TStringCollection::TextAfter(const QString& SubStr, const QString& S, int From) const {
  const int p = FindFrom(SubStr, S, From, false);
  if (p == 0) return QString();
  return S.mid(p - 1 + SubStr.size());
}
