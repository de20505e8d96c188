#pragma once
// The game's small string helpers; positions are 1-based, 0 means "not found".
#include <QString>

class TStringCollection {
 public:
  // S upper-cased with the user locale's rules.
  QString UpperText(const QString& S) const;
  // Position of the first SubStr in S that starts at or after From (0 = from the start).
  // From must not be negative.
  int FindFrom(const QString& SubStr, const QString& S, int From, bool IgnoreCase) const;
  // What follows the first SubStr found from From (case-sensitive); empty when there is none.
  QString TextAfter(const QString& SubStr, const QString& S, int From) const;
};

// The program-wide instance.
extern const TStringCollection StringCollection;
