#pragma once
// When a search must give up: a stop request (the position changed), a node budget, or a
// deadline read from an injectable clock. Giving up yields "unknown", never a guess.
#include <chrono>
#include <cstdint>
#include <functional>
#include <limits>
#include <stop_token>

struct TSearchLimits {
  using TClock = std::function<std::chrono::steady_clock::time_point()>;

  std::stop_token stop;
  std::uint64_t maxNodes = std::numeric_limits<std::uint64_t>::max();
  std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max();
  TClock clock = [] { return std::chrono::steady_clock::now(); };
};

// Counts the nodes of one request and says when to give up; the clock is read every few
// hundred nodes only.
class TSearchBudget {
 public:
  explicit TSearchBudget(const TSearchLimits& limits) : limits_(limits) {}

  // False once the search must give up (and from then on).
  bool Spend() { return Add(1, ((nodes_ + 1) & (CheckEvery - 1)) == 0); }
  // Work worth `nodes` positions done at once (a costly proof): the limits are checked right away.
  bool SpendMany(std::uint64_t nodes) { return Add(nodes, true); }
  bool Exhausted() const { return exhausted_; }
  bool Cancelled() const { return cancelled_ || limits_.stop.stop_requested(); }
  std::uint64_t Nodes() const { return nodes_; }

  // A lower node limit for one stage of a search; Uncap lifts it, and the giving up it caused.
  void CapAt(std::uint64_t nodes) { cap_ = nodes; }
  void Uncap() {
    cap_ = std::numeric_limits<std::uint64_t>::max();
    if (capped_) capped_ = exhausted_ = false;
  }
  bool Capped() const { return capped_; }

 private:
  static constexpr std::uint64_t CheckEvery = 256;
  // Counts the work; the stop request and the clock are read only when `askClock`.
  bool Add(std::uint64_t nodes, bool askClock) {
    if (exhausted_) return false;
    nodes_ += nodes;
    if (nodes_ > limits_.maxNodes) return Exhaust(false);
    if (nodes_ > cap_) {
      capped_ = true;
      return Exhaust(false);
    }
    if (askClock) {
      if (limits_.stop.stop_requested()) return Exhaust(true);
      if (limits_.deadline != std::chrono::steady_clock::time_point::max() && limits_.clock() >= limits_.deadline)
        return Exhaust(false);
    }
    return true;
  }
  bool Exhaust(bool cancelled) {
    exhausted_ = true;
    cancelled_ = cancelled;
    return false;
  }

  const TSearchLimits& limits_;
  std::uint64_t nodes_ = 0;
  std::uint64_t cap_ = std::numeric_limits<std::uint64_t>::max();
  bool exhausted_ = false, cancelled_ = false, capped_ = false;
};
