#pragma once
// The sign beside the heads-up panel that tells whether one frog can still be reached: a green
// lamp while it can, amber once it cannot (with the fewest frogs any play leaves, when that is
// proved), grey while the answer is being worked out or is not known.
#include <QString>

struct TPondScene;

enum class TSolvableState { Working, Reachable, Unreachable };

struct TSolvableSign {
  TSolvableState State = TSolvableState::Working;
  int AtLeast = 0;  // the proved fewest frogs, shown beside an amber lamp; 0: not shown
  friend bool operator==(const TSolvableSign&, const TSolvableSign&) = default;
};

// "legalább N" for an amber sign with a proved count; empty otherwise.
QString SolvableSignText(const TSolvableSign& sign);
// The lamp's colour and the text beside it; `shown` false hides the whole sign.
void ShowSolvableSign(TPondScene& pond, const TSolvableSign& sign, bool shown);
