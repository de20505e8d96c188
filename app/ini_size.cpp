#include "app/ini_size.h"

#include <QSet>
#include <QStringList>

namespace {
constexpr qint64 kLongestKeyEscape = 6;    // "%U" and four hex digits
constexpr qint64 kLongestValueEscape = 4;  // "\x" and two hex digits, per byte
constexpr qint64 kLineExtras = 4;          // "=", two quotes, the line end

bool KeptAsItIs(QChar c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
         c == '.';
}

qint64 TextBytesAtMost(const QString& text) {
  qint64 bytes = 0;
  for (const char b : text.toUtf8()) {
    const auto u = static_cast<unsigned char>(b);
    bytes += (u >= 0x20 && u < 0x7f && u != '"' && u != '\\') ? 1 : kLongestValueEscape;
  }
  return bytes;
}

qint64 ValueBytesAtMost(const QVariant& value) {
  if (value.typeId() == QMetaType::QStringList) {
    qint64 bytes = 0;
    for (const QString& item : value.toStringList()) bytes += TextBytesAtMost(item) + kLineExtras;
    return bytes;
  }
  if (value.typeId() == QMetaType::QByteArray) return 12 + value.toByteArray().size() * kLongestValueEscape;
  return TextBytesAtMost(value.toString());
}
}  // namespace

qint64 IniLineBytesAtMost(const QString& key, const QVariant& value) {
  qint64 bytes = kLineExtras + ValueBytesAtMost(value);
  for (const QChar c : key) bytes += KeptAsItIs(c) ? 1 : kLongestKeyEscape;
  return bytes;
}

qint64 IniBytesAtMost(const QSettings& store) {
  qint64 bytes = 0;
  QSet<QString> groups;
  for (const QString& key : store.allKeys()) {
    const qsizetype slash = key.lastIndexOf('/');
    groups.insert(slash < 0 ? QStringLiteral("General") : key.left(slash));
    bytes += IniLineBytesAtMost(slash < 0 ? key : key.mid(slash + 1), store.value(key));
  }
  for (const QString& group : groups) bytes += IniLineBytesAtMost(group, {}) + 2;  // "[group]" and a blank line
  return bytes;
}
