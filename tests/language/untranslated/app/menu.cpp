// A source with three texts for the translation check's own test: one translated, one left
// unfinished in the .ts, and one the .ts has never seen.
#include <QCoreApplication>

QString Translated() { return QCoreApplication::translate("Menu", "Kilép"); }
QString Unfinished() { return QCoreApplication::translate("Menu", "Hang"); }
QString New() { return QCoreApplication::translate("Menu", "Névjegy"); }
