#pragma once
// Answers finish requests on a thread of its own, so the window never waits for the solver. A
// new request stops the one running at once (the position it was about has changed); every
// request gets exactly one answer, Cancelled when it was stopped. The answer callback runs on the
// worker's thread: a window hands it over to its own thread (a queued call) and drops answers
// whose ticket is no longer the latest.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>

#include "game/solver/finish_solver.h"

struct TFinishRequest {
  TBoard position{};
  std::optional<int> target;  // the board's target pad; none: one frog anywhere is best
  TBoardKind kind = TBoardKind::Square;
  std::chrono::milliseconds budget{1000};
  std::uint64_t maxNodes = std::numeric_limits<std::uint64_t>::max();
};

class TFinishWorker {
 public:
  using TTicket = std::uint64_t;
  using TAnswerCallback = std::function<void(TTicket, const TFinishResult&)>;

  explicit TFinishWorker(TAnswerCallback onAnswer, TSearchLimits::TClock clock = TSearchLimits{}.clock,
                         int tableSizeLog2 = TFinishSolver::DefaultTableSizeLog2);
  ~TFinishWorker();  // stops the running request and joins the thread
  TFinishWorker(const TFinishWorker&) = delete;
  TFinishWorker& operator=(const TFinishWorker&) = delete;

  // Stops the running request, replaces a waiting one (which is answered Cancelled), and
  // queues this one. Returns its ticket; tickets grow.
  TTicket Ask(const TFinishRequest& request);
  // Stops the running request and drops a waiting one (both answered Cancelled).
  void CancelAll();

 private:
  struct TJob {
    TTicket ticket;
    TFinishRequest request;
  };
  void Run(std::stop_token stop);
  TFinishResult Answer(const TFinishRequest& request, std::stop_token jobStop);

  TAnswerCallback onAnswer_;
  TSearchLimits::TClock clock_;
  int tableSizeLog2_;
  std::unique_ptr<TFinishSolver> solver_;  // worker thread only; kept while the pads stay the same

  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::optional<TJob> waiting_;
  std::stop_source running_;  // of the request being answered
  TTicket lastTicket_ = 0;
  std::jthread thread_;  // last: it starts once everything above exists, and stops first
};
