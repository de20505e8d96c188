// The rules of play, told by the session alone: no window, no scene, a clock stepped by the test
// and a solver whose answers the test gives.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/layouts.h"
#include "game/play_session.h"
#include "game/solver/finish_worker.h"

namespace {
using TKind = TPlayEvent::TKind;

TBoard Layout(std::initializer_list<std::pair<int, std::uint8_t>> cells) {
  TBoard board;
  board.fill(cellWater);
  for (const auto& [cell, code] : cells) board[static_cast<std::size_t>(cell)] = code;
  return board;
}

// Three frogs in a row before an empty pad: the one jump leaves two that cannot move.
TBoard LastJumpLeavesTwo() {
  return Layout({{CellIndex(5, 3), cellFrog}, {CellIndex(5, 4), cellFrog}, {CellIndex(5, 5), cellEmpty},
                 {CellIndex(5, 6), cellEmpty}, {CellIndex(5, 7), cellFrog}});
}
TBoard LastJumpLeavesOne(int emptyCell) {
  return Layout({{CellIndex(5, 3), cellFrog}, {CellIndex(5, 4), cellFrog}, {emptyCell, cellEmpty}});
}

const TJump kFirstJump{CellIndex(5, 3), CellIndex(5, 4), CellIndex(5, 5)};

class PlaySession : public ::testing::Test {
 protected:
  PlaySession()
      : session([this] { return nowMs; },
                [this](const TFinishRequest& request) {
                  asked.push_back(request.position);
                  return ++lastTicket;
                }) {}

  void Step(std::int64_t ms) { nowMs += ms; }
  void PressFrog(int cell) { session.Press({TPickKind::Frog, cell}); }
  void PressPad(int cell) { session.Press({TPickKind::Pad, cell}); }
  void Jump(const TJump& jump) {
    PressFrog(jump.origin);
    PressPad(jump.landing);
  }
  // A jump from its press to the selector's repair after the splash.
  void WholeJump(const TJump& jump) {
    Jump(jump);
    ASSERT_EQ(session.Flight(), TFlight::Flying);
    session.Splash();
    session.RepairSelector();
  }
  std::vector<TKind> Kinds() {
    std::vector<TKind> kinds;
    for (const TPlayEvent& e : session.TakeEvents()) kinds.push_back(e.Kind);
    return kinds;
  }
  TFinishResult AnswerWith(std::vector<TJump> jumps) {
    TFinishResult result;
    result.kind = TFinishKind::OnTarget;
    result.jumps = std::move(jumps);
    return result;
  }

  std::int64_t nowMs = 1'000'000;
  std::uint64_t lastTicket = 0;
  std::vector<TBoard> asked;
  TPlaySession session;
};
}  // namespace

TEST_F(PlaySession, APressOnAFrogSelectsItAndAPressOnNothingDropsIt) {
  session.Start(DefaultLayout, {});
  session.TakeEvents();
  PressFrog(CellIndex(5, 3));
  EXPECT_EQ(session.Selected(), CellIndex(5, 3));
  const std::vector<TPlayEvent> events = session.TakeEvents();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].Kind, TKind::FrogSelected);
  EXPECT_EQ(events[0].Cell, CellIndex(5, 3));
  EXPECT_EQ(events[0].Cue, TCue::Frog);
  EXPECT_EQ(session.Targets(), std::vector<int>{CellIndex(5, 5)});
  PressFrog(CellIndex(3, 5));
  EXPECT_EQ(session.Selected(), CellIndex(3, 5)) << "another frog moves the selection";
  session.Press({TPickKind::Other, -1});
  EXPECT_EQ(session.Selected(), CellIndex(3, 5)) << "something else of the scene does nothing";
  session.Press({TPickKind::Nothing, -1});
  EXPECT_EQ(session.Selected(), std::nullopt);
  EXPECT_TRUE(session.Targets().empty());
  PressPad(CellIndex(5, 5));
  EXPECT_EQ(session.Game().Board(), DefaultLayout) << "a pad press without a selection does nothing";
  EXPECT_EQ(session.Selected(), std::nullopt);
}

TEST_F(PlaySession, AnIllegalPadPressLeavesTheBoardAndTheSelection) {
  struct Case {
    const char* what;
    int landing;
  };
  const int from = CellIndex(5, 3);
  for (const Case& c : {Case{"one cell away", CellIndex(5, 4)}, Case{"three cells away", CellIndex(5, 6)},
                        Case{"diagonal", CellIndex(3, 5)}, Case{"onto a frog", CellIndex(3, 3)},
                        Case{"over an empty pad", CellIndex(5, 5)}}) {
    TBoard board = DefaultLayout;
    if (std::string(c.what) == "over an empty pad") board[CellIndex(5, 4)] = cellEmpty;
    session.Start(board, {});
    PressFrog(from);
    session.TakeEvents();
    PressPad(c.landing);
    EXPECT_EQ(session.Game().Board(), board) << c.what;
    EXPECT_EQ(session.Selected(), from) << c.what;
    EXPECT_EQ(session.Flight(), TFlight::None) << c.what;
    EXPECT_TRUE(session.TakeEvents().empty()) << c.what;
  }
}

TEST_F(PlaySession, AJumpFliesUntilTheSplashAndItsSelectionGoesAtTheRepair) {
  session.Start(DefaultLayout, {});
  Jump(kFirstJump);
  ASSERT_EQ(session.Flight(), TFlight::Flying);
  EXPECT_EQ(session.LastJump(), kFirstJump);
  EXPECT_EQ(session.Game().FrogCount(), 43);
  std::vector<TPlayEvent> events = session.TakeEvents();
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back().Kind, TKind::JumpLaunched);
  EXPECT_EQ(events.back().Jump, kFirstJump) << "origin, middle and landing";
  EXPECT_EQ(session.Selected(), kFirstJump.origin) << "the selector stays for its animation";
  EXPECT_TRUE(session.Targets().empty()) << "no rings while a frog flies";

  // Every press while it flies is ignored: the landing cell must survive until the splash.
  EXPECT_FALSE(session.AcceptsPresses());
  session.Press({TPickKind::Nothing, -1});
  PressFrog(CellIndex(5, 7));
  session.MoveCursor(TCursorStep::Left);
  session.PressCursorCell();
  session.DropSelection();
  session.Hint();
  EXPECT_EQ(session.Selected(), kFirstJump.origin);
  EXPECT_EQ(session.LastJump(), kFirstJump);
  EXPECT_EQ(session.HintMessage(), THintMessage::None);
  EXPECT_TRUE(session.TakeEvents().empty());

  session.Splash();
  EXPECT_EQ(session.Flight(), TFlight::Splashed);
  EXPECT_TRUE(session.AcceptsPresses());
  PressFrog(CellIndex(5, 6));  // selected within the 300 ms after the splash
  EXPECT_EQ(session.Selected(), CellIndex(5, 6));
  session.RepairSelector();
  EXPECT_EQ(session.Flight(), TFlight::None);
  EXPECT_EQ(session.Selected(), std::nullopt) << "the repair takes the selector away";
  EXPECT_EQ(Kinds(), (std::vector<TKind>{TKind::FrogSelected, TKind::SelectorRepaired}));
}

TEST_F(PlaySession, AFailedSceneStepEndsTheFlightAndShowsTheLandingFrog) {
  session.Start(DefaultLayout, {});
  Jump(kFirstJump);
  session.TakeEvents();
  session.SceneStepFailed();
  EXPECT_EQ(session.Flight(), TFlight::None);
  const std::vector<TPlayEvent> events = session.TakeEvents();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].Kind, TKind::FlightCutShort);
  EXPECT_EQ(events[0].Jump, kFirstJump);
  session.SceneStepFailed();
  EXPECT_TRUE(session.TakeEvents().empty()) << "nothing flies any more";
}

// Undo takes back the last jump at once, in flight, between the splash and the repair, or after.
TEST_F(PlaySession, UndoEndsWhatIsLeftOfTheJumpAndRedoMakesItAgainWithoutAFlight) {
  for (const TFlight when : {TFlight::Flying, TFlight::Splashed, TFlight::None}) {
    session.Start(DefaultLayout, {});
    Jump(kFirstJump);
    if (when != TFlight::Flying) session.Splash();
    if (when == TFlight::None) session.RepairSelector();
    session.TakeEvents();
    session.Undo();
    EXPECT_EQ(session.Game().Board(), DefaultLayout);
    EXPECT_EQ(session.Flight(), TFlight::None);
    EXPECT_EQ(session.Selected(), std::nullopt);
    const std::vector<TPlayEvent> undone = session.TakeEvents();
    ASSERT_EQ(undone.size(), 2u);
    EXPECT_EQ(undone[0].Kind, TKind::AnimationEnded);
    EXPECT_EQ(undone[1].Kind, TKind::JumpTakenBack);
    EXPECT_EQ(undone[1].Jump, kFirstJump);
    EXPECT_EQ(undone[1].Cue, TCue::Frog);
    PressFrog(CellIndex(5, 3));
    EXPECT_EQ(session.Selected(), CellIndex(5, 3)) << "play goes on";

    session.Redo();
    EXPECT_EQ(session.Game().FrogCount(), 43);
    EXPECT_EQ(session.Flight(), TFlight::None) << "redo makes the jump at once";
    const std::vector<TPlayEvent> redone = session.TakeEvents();
    ASSERT_EQ(redone.size(), 3u);
    EXPECT_EQ(redone[2].Kind, TKind::JumpMadeAgain);
    EXPECT_EQ(redone[2].Cue, TCue::Bubble);
  }
  session.Redo();
  EXPECT_TRUE(session.TakeEvents().empty()) << "nothing left to redo";
}

TEST_F(PlaySession, TheLastJumpEndsTheGameWithItsCueBeforeTheSplashAndRedoEndsItAgain) {
  session.Start(LastJumpLeavesTwo(), {});
  session.TakeEvents();
  Step(12'345);
  Jump(kFirstJump);
  EXPECT_EQ(Kinds(), (std::vector<TKind>{TKind::FrogSelected, TKind::JumpLaunched, TKind::GameOver}));
  ASSERT_TRUE(session.End());
  EXPECT_FALSE(session.End()->OnTarget);
  EXPECT_EQ(session.End()->Result, (TGameResult{2, 12'345, false}));
  session.Undo();
  EXPECT_EQ(session.End(), std::nullopt) << "play goes on";
  session.TakeEvents();
  session.Redo();
  const std::vector<TPlayEvent> events = session.TakeEvents();
  ASSERT_EQ(events.back().Kind, TKind::GameOver);
  EXPECT_EQ(events.back().Cue, TCue::End);
  EXPECT_EQ(events[events.size() - 2].Cue, TCue::None) << "no bubble with the end";
}

// A game that starts without any legal jump is never over: the end is looked for after a jump.
TEST_F(PlaySession, AGameWithoutAJumpIsNeverOver) {
  session.Start(Layout({{CellIndex(2, 2), cellFrog}, {CellIndex(8, 8), cellFrog}}), {});
  EXPECT_EQ(session.Game().FrogCount(), 2);
  EXPECT_EQ(session.End(), std::nullopt);
  EXPECT_EQ(Kinds(), (std::vector<TKind>{TKind::AnimationEnded, TKind::GameShown}));
}

TEST_F(PlaySession, TheVerdictTellsOneFrogOnTheTargetFromOneElsewhere) {
  struct Case {
    const char* what;
    int emptyCell;
    int target;
    bool onTarget, targetIsCentre;
  };
  for (const Case& c : {Case{"on the centre", CellIndex(5, 5), CellIndex(5, 5), true, true},
                        Case{"elsewhere", CellIndex(5, 5), CellIndex(3, 3), false, false}}) {
    session.Start(LastJumpLeavesOne(c.emptyCell), {"", c.target});
    Jump(kFirstJump);
    ASSERT_TRUE(session.End()) << c.what;
    EXPECT_EQ(session.End()->OnTarget, c.onTarget) << c.what;
    EXPECT_EQ(session.End()->TargetIsCentre, c.targetIsCentre) << c.what;
    EXPECT_EQ(session.End()->Result.Frogs, 1) << c.what;
  }
  const TJump up{CellIndex(5, 3), CellIndex(4, 3), CellIndex(3, 3)};
  session.Start(Layout({{CellIndex(5, 3), cellFrog}, {CellIndex(4, 3), cellFrog}, {CellIndex(3, 3), cellEmpty}}),
                {"", CellIndex(3, 3)});
  Jump(up);
  EXPECT_TRUE(session.End()->OnTarget) << "a board's own target";
  EXPECT_FALSE(session.End()->TargetIsCentre);
}

TEST_F(PlaySession, TheClockCountsWholeMillisecondsAndStandsStillOnceTheGameIsOver) {
  EXPECT_EQ(session.PlayedMs(), 0) << "before any game";
  session.Start(LastJumpLeavesTwo(), {});
  Step(59'000);
  EXPECT_EQ(session.PlayedMs(), 59'000);
  Jump(kFirstJump);
  Step(600'000);
  EXPECT_EQ(session.PlayedMs(), 59'000) << "over: the time of the end";
  session.Undo();
  EXPECT_EQ(session.PlayedMs(), 659'000) << "undo never touches the clock: it ran on";
  session.Restart();
  EXPECT_EQ(session.PlayedMs(), 0);
}

// The result recorded for the board carries the time of the end and whether a hint was shown.
TEST_F(PlaySession, TheResultOfAGameWithAHintIsMarked) {
  session.Start(LastJumpLeavesTwo(), {});
  session.Hint();
  session.Answered(lastTicket, AnswerWith({kFirstJump}));
  ASSERT_TRUE(session.HintUsed());
  Step(3'723'000);
  PressPad(kFirstJump.landing);
  ASSERT_TRUE(session.End());
  EXPECT_EQ(session.End()->Result, (TGameResult{2, 3'723'000, true}));
  session.Start(LastJumpLeavesTwo(), {});
  EXPECT_FALSE(session.HintUsed()) << "a new game starts without the mark";
}

TEST_F(PlaySession, AHintComesWithTheAnswerToTheLatestQuestionOnly) {
  session.Start(DefaultLayout, {});
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked.back(), DefaultLayout);
  const std::uint64_t first = lastTicket;
  session.Hint();
  EXPECT_EQ(session.HintMessage(), THintMessage::Working) << "asked before the answer";
  session.Answered(first + 7, AnswerWith({kFirstJump}));
  EXPECT_EQ(session.HintCell(), std::nullopt) << "an answer to another question is dropped";
  TFinishResult cancelled = AnswerWith({kFirstJump});
  cancelled.kind = TFinishKind::Cancelled;
  session.Answered(first, cancelled);
  EXPECT_EQ(session.HintCell(), std::nullopt);
  EXPECT_EQ(session.Sign().State, TSolvableState::Working);

  session.Answered(first, AnswerWith({kFirstJump}));
  EXPECT_EQ(session.Sign().State, TSolvableState::Reachable);
  EXPECT_EQ(session.Selected(), kFirstJump.origin);
  EXPECT_EQ(session.HintCell(), kFirstJump.landing);
  EXPECT_EQ(session.Cursor(), kFirstJump.landing);
  EXPECT_EQ(session.HintMessage(), THintMessage::None);
  EXPECT_EQ(session.Game().Board(), DefaultLayout) << "the hint makes no jump";
  session.PressCursorCell();
  EXPECT_EQ(session.Game().FrogCount(), 43) << "the cursor's press makes the hinted jump";
  EXPECT_EQ(asked.size(), 2u) << "a new position, a new question";
  EXPECT_EQ(session.HintCell(), std::nullopt);
  session.Answered(first, AnswerWith({kFirstJump}));
  EXPECT_EQ(session.Sign().State, TSolvableState::Working) << "the answer of a gone position";
}

// A player who presses H waits: the question is hurried (searched at normal priority) under a
// ticket of its own, before the idle answer and after an idle answer that found no jump.
TEST_F(PlaySession, AHintThePlayerWaitsForIsHurried) {
  std::vector<std::uint64_t> hurried;
  TPlaySession hurrying([this] { return nowMs; }, [this](const TFinishRequest&) { return ++lastTicket; },
                        [&] {
                          hurried.push_back(++lastTicket);
                          return lastTicket;
                        });
  hurrying.Start(DefaultLayout, {});
  const std::uint64_t idle = lastTicket;
  hurrying.Hint();
  ASSERT_EQ(hurried.size(), 1u) << "asked before the idle answer";
  hurrying.Answered(idle, AnswerWith({kFirstJump}));
  EXPECT_EQ(hurrying.HintCell(), std::nullopt) << "the idle answer was replaced by the hurried one";
  TFinishResult unknown = AnswerWith({});
  unknown.kind = TFinishKind::Unknown;
  hurrying.Answered(hurried.back(), unknown);
  EXPECT_EQ(hurrying.HintMessage(), THintMessage::NoHint) << "the hurried search found nothing either";
  hurrying.Hint();
  ASSERT_EQ(hurried.size(), 2u) << "an answer without a jump is searched again while the player waits";
  hurrying.Answered(hurried.back(), AnswerWith({kFirstJump}));
  EXPECT_EQ(hurrying.HintCell(), kFirstJump.landing);
  hurrying.PressCursorCell();
  hurrying.Splash();
  hurrying.RepairSelector();
  hurrying.Answered(lastTicket, AnswerWith({{CellIndex(3, 4), CellIndex(4, 4), CellIndex(5, 4)}}));
  hurrying.Hint();
  EXPECT_EQ(hurried.size(), 2u) << "a known jump is shown at once";
  EXPECT_EQ(hurrying.HintCell(), CellIndex(5, 4));
}

TEST_F(PlaySession, AHintWithoutAJumpSaysWhy) {
  session.Start(Layout({{CellIndex(5, 5), cellFrog}}), {});
  session.Hint();
  EXPECT_EQ(session.HintMessage(), THintMessage::NoJumpLeft);
  session.Start(DefaultLayout, {});
  session.Answered(lastTicket, AnswerWith({}));
  session.Hint();
  EXPECT_EQ(session.HintMessage(), THintMessage::NoHint);
  EXPECT_FALSE(session.HintUsed());
  session.Undo();  // nothing to undo: the message stays
  PressFrog(CellIndex(5, 3));
  PressPad(CellIndex(5, 5));
  EXPECT_EQ(session.HintMessage(), THintMessage::None) << "a new position forgets it";
}

TEST_F(PlaySession, TheCursorStartsWherePlayIsAndStartsAgainOnANewBoard) {
  session.Start(DefaultLayout, {});
  EXPECT_EQ(session.Cursor(), std::nullopt);
  session.MoveCursor(TCursorStep::Right);
  EXPECT_EQ(session.Cursor(), CellIndex(5, 5)) << "the first step shows it at the centre";
  session.MoveCursor(TCursorStep::Left);
  EXPECT_EQ(session.Cursor(), CellIndex(5, 4));
  session.PressCursorCell();
  EXPECT_EQ(session.Selected(), CellIndex(5, 4));
  session.HideCursor();
  session.MoveCursor(TCursorStep::Up);
  EXPECT_EQ(session.Cursor(), CellIndex(5, 4)) << "on the selected frog";
  session.Start(Layout({{CellIndex(2, 2), cellFrog}}), {});
  EXPECT_EQ(session.Cursor(), CellIndex(2, 2)) << "a shown cursor starts again on the new board";
  session.DropSelection();
  EXPECT_EQ(session.Selected(), std::nullopt);
}

TEST_F(PlaySession, OnlyAJumpOfANewGameReplacesTheKeptOne) {
  session.Start(DefaultLayout, {});
  WholeJump(kFirstJump);
  const std::optional<TKeptGame> kept = session.GameToKeep();
  ASSERT_TRUE(kept);
  session.OfferKeptGame(kept);
  session.Start(DefaultLayout, {});
  EXPECT_EQ(session.GameToKeep(), std::nullopt) << "nothing played: nothing to keep";
  EXPECT_TRUE(session.HasKeptGame());
  session.Undo();
  EXPECT_TRUE(session.HasKeptGame());
  Jump({CellIndex(5, 7), CellIndex(5, 6), CellIndex(5, 5)});
  EXPECT_FALSE(session.HasKeptGame()) << "the first jump replaces it";
  session.Undo();
  EXPECT_TRUE(session.GameToKeep()) << "a jump taken back is still history";
}

// The time played through the kept game's file and the resume, for games in play and ended.
TEST_F(PlaySession, AResumedGameGoesOnFromTheTimeItWasKept) {
  struct Case {
    std::int64_t ms;
    bool finished;
  };
  for (const Case& c : {Case{0, false}, Case{59'000, false}, Case{3'723'000, false}, Case{15'000, true},
                        Case{3'723'000, true}}) {
    SCOPED_TRACE(c.ms);
    TPlaySession earlier([this] { return nowMs; }, [](const TFinishRequest&) { return 1u; });
    earlier.Start(LastJumpLeavesTwo(), {});
    Step(c.ms);
    earlier.Press({TPickKind::Frog, kFirstJump.origin});
    earlier.Press({TPickKind::Pad, kFirstJump.landing});
    ASSERT_TRUE(earlier.End());
    if (!c.finished) earlier.Undo();  // the game goes on: its clock runs to the quit
    Step(67'000);  // before the quit: counts only while play goes on
    std::optional<TKeptGame> kept = earlier.GameToKeep();
    ASSERT_TRUE(kept);
    std::string problem;
    kept = DecodeKeptGame(EncodeKeptGame(*kept), problem);
    ASSERT_TRUE(kept) << problem;

    Step(5'000'000);  // the program was not running
    session.OfferKeptGame(kept);
    session.TakeEvents();
    ASSERT_TRUE(session.Resume());
    EXPECT_FALSE(session.HasKeptGame());
    const std::int64_t keptMs = c.finished ? c.ms : c.ms + 67'000;
    EXPECT_EQ(session.PlayedMs(), keptMs);
    const std::vector<TPlayEvent> events = session.TakeEvents();
    EXPECT_EQ(events.back().Kind, c.finished ? TKind::GameOver : TKind::GameShown);
    EXPECT_EQ(events.back().Cue, TCue::None) << "no end cue for a resumed game";
    Step(2'000);
    EXPECT_EQ(session.PlayedMs(), c.finished ? keptMs : keptMs + 2'000);
    if (c.finished) {
      session.Undo();
      EXPECT_EQ(session.PlayedMs(), keptMs + 2'000) << "after an undo it goes on from there";
    }
  }
}
