#include "app/font_twins.h"

#include <QFont>

void UseFontTwins() {
  QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
  QFont::insertSubstitution("MS Sans Serif", "Arial");
}
