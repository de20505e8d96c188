// A source with four texts for the translation check's own test: one translated, one left
// unfinished in the .ts, one with a guessed English still marked unfinished, and one the .ts has
// never seen.
#include <QCoreApplication>

QString Translated() { return QCoreApplication::translate("Menu", "Kilép"); }
QString Unfinished() { return QCoreApplication::translate("Menu", "Hang"); }
QString Guessed() { return QCoreApplication::translate("Menu", "Mégis"); }
QString New() { return QCoreApplication::translate("Menu", "Névjegy"); }
