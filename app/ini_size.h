#pragma once
// How many bytes a QSettings store in IniFormat takes in its file, counted from above without
// writing it: so the game can keep its settings file within a size before it writes.
#include <QSettings>
#include <QString>
#include <QVariant>

// The most bytes the line "key=value" (and its line end) of `key`, a name within its group, can
// take: every character QSettings writes escaped counted at its longest escape, the quotes too.
qint64 IniLineBytesAtMost(const QString& key, const QVariant& value);
// The most bytes the whole store can take: every line and every group's heading.
qint64 IniBytesAtMost(const QSettings& store);
