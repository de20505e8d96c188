// What a press in the view counts for: the one resolver of the drawn pick, the cell square under
// the pointer and the legal landings of the selected frog.
#include <gtest/gtest.h>

#include "game/board_press.h"
#include "game/layouts.h"

TEST(ResolvePress, TheLandingWinsThenTheSquareForgivesThenTheDrawnPickStands) {
  TBoard board = DefaultLayout;
  board[CellIndex(5, 5)] = cellEmpty;
  const int landing = CellIndex(5, 5);
  auto legal = [&](int cell) { return cell == landing; };
  struct Case {
    const char* what;
    TBoardPick drawn;
    std::optional<int> pointerCell;
    TBoardPick counts;
  };
  const std::vector<Case> cases = {
      {"a legal landing behind a frog drawn in front of it", {TPickKind::Frog, CellIndex(6, 5)}, landing,
       {TPickKind::Pad, landing}},
      {"a legal landing under a press on nothing", {}, landing, {TPickKind::Pad, landing}},
      {"beside a far pad's line: the square's frog", {}, CellIndex(3, 4), {TPickKind::Frog, CellIndex(3, 4)}},
      {"something else drawn over a pad's square", {TPickKind::Other, -1}, CellIndex(3, 4),
       {TPickKind::Frog, CellIndex(3, 4)}},
      {"the square of water: the drawn pick stays", {TPickKind::Other, -1}, CellIndex(0, 0), {TPickKind::Other, -1}},
      {"a frog drawn over another square: the drawn frog", {TPickKind::Frog, CellIndex(6, 5)}, CellIndex(7, 5),
       {TPickKind::Frog, CellIndex(6, 5)}},
      {"a pad drawn, the pointer off the board", {TPickKind::Pad, CellIndex(4, 4)}, std::nullopt,
       {TPickKind::Pad, CellIndex(4, 4)}},
      {"nothing drawn, the pointer off the board", {}, std::nullopt, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(ResolvePress(c.drawn, c.pointerCell, board, legal), c.counts) << c.what;
}
