#include "app/game_verdict.h"

#include <QCoreApplication>

namespace {
QString Tr(const char* text) { return QCoreApplication::translate("Tfrm_1", text); }
}  // namespace

QString VerdictText(int frogsLeft, bool onTarget, bool targetIsCentre) {
  if (frogsLeft == 1 && onTarget)
    return targetIsCentre ? Tr("Tökéletes! Egyetlen béka maradt, épp középen.")
                          : Tr("Tökéletes! Egyetlen béka maradt, épp a célmezőn.");
  if (frogsLeft == 1) return Tr("Kiváló! Egyetlen béka maradt.");
  if (frogsLeft == 2) return Tr("Nagyon jó! 2 béka maradt.");
  return Tr("%1 béka maradt. Próbálja újra!").arg(frogsLeft);
}

QString MinutesSecondsText(std::int64_t elapsedMs) {
  const std::int64_t seconds = elapsedMs < 0 ? 0 : elapsedMs / 1000;
  return QString("%1:%2").arg(seconds / 60, 2, 10, QChar('0')).arg(seconds % 60, 2, 10, QChar('0'));
}

QString BestResultText(const TGameResult& best) {
  const QString text = Tr("Eddigi legjobb: %1 béka, %2").arg(best.Frogs).arg(MinutesSecondsText(best.ElapsedMs));
  return best.HintUsed ? text + Tr(" (tippel)") : text;
}
