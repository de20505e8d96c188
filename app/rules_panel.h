#pragma once
// The rules box's content, pnl_Rules: the game's rules in a few sentences on the night-blue of
// the pond, and the close button "Bezár". Like the about box's panel it lies hidden on the main
// window and is lent to a modal window while the box is open ("Játékszabály", F1).
#include <QFrame>
#include <functional>

#include "game/board_kind.h"

class QLabel;
class QPushButton;

class TRulesPanel : public QFrame {
  Q_OBJECT
 public:
  explicit TRulesPanel(QWidget* parent = nullptr);

  QLabel* lbl_Rules = nullptr;
  QPushButton* bbt_Close = nullptr;
};

// The rules in the player's language for a board of `kind`, one paragraph a line.
QString RulesText(TBoardKind kind = TBoardKind::Square);

// Builds pnl_Rules on owner, hidden; onClose runs when "Bezár" is clicked.
TRulesPanel* BuildRulesPanel(QWidget* owner, std::function<void()> onClose);
// The panel's text (and its size) for a board of `kind`: what a jump is there.
void ShowRulesOfKind(TRulesPanel& panel, TBoardKind kind);
