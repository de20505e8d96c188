#include "game/solver/finish_worker.h"

namespace {
TFinishResult CancelledResult() {
  TFinishResult result;
  result.kind = TFinishKind::Cancelled;
  return result;
}
}  // namespace

TFinishWorker::TFinishWorker(TAnswerCallback onAnswer, TSearchLimits::TClock clock, int tableSizeLog2)
    : onAnswer_(std::move(onAnswer)),
      clock_(std::move(clock)),
      tableSizeLog2_(tableSizeLog2),
      thread_([this](std::stop_token stop) { Run(stop); }) {}

TFinishWorker::~TFinishWorker() {
  {
    std::lock_guard lock(mutex_);
    running_.request_stop();
  }
  thread_.request_stop();
  thread_.join();  // before the members the thread reads go away
}

TFinishWorker::TTicket TFinishWorker::Ask(const TFinishRequest& request) {
  std::optional<TJob> replaced;
  TTicket ticket;
  {
    std::lock_guard lock(mutex_);
    running_.request_stop();
    replaced = std::move(waiting_);
    ticket = ++lastTicket_;
    waiting_ = TJob{ticket, request};
  }
  wake_.notify_one();
  if (replaced) onAnswer_(replaced->ticket, CancelledResult());
  return ticket;
}

void TFinishWorker::CancelAll() {
  std::optional<TJob> dropped;
  {
    std::lock_guard lock(mutex_);
    running_.request_stop();
    dropped = std::move(waiting_);
    waiting_.reset();
  }
  if (dropped) onAnswer_(dropped->ticket, CancelledResult());
}

void TFinishWorker::Run(std::stop_token stop) {
  for (;;) {
    TJob job;
    std::stop_token jobStop;
    {
      std::unique_lock lock(mutex_);
      if (!wake_.wait(lock, stop, [this] { return waiting_.has_value(); })) break;
      job = std::move(*waiting_);
      waiting_.reset();
      running_ = std::stop_source();
      jobStop = running_.get_token();
    }
    onAnswer_(job.ticket, Answer(job.request, jobStop));
  }
  std::optional<TJob> left;
  {
    std::lock_guard lock(mutex_);
    left = std::move(waiting_);
  }
  if (left) onAnswer_(left->ticket, CancelledResult());
}

TFinishResult TFinishWorker::Answer(const TFinishRequest& request, std::stop_token jobStop) {
  if (jobStop.stop_requested()) return CancelledResult();
  if (!solver_ || !solver_->Serves(request.position, request.kind))
    solver_ = std::make_unique<TFinishSolver>(request.position, request.kind, tableSizeLog2_);
  TSearchLimits limits;
  limits.stop = jobStop;
  limits.clock = clock_;
  limits.deadline = clock_() + request.budget;
  limits.maxNodes = request.maxNodes;
  return solver_->Solve(request.position, request.target, limits);
}
