#pragma once
// Runs a clean-up step when the scope is left, on the normal path and when an exception passes.
#include <utility>

template <typename Fn>
class TScopeExit {
 public:
  explicit TScopeExit(Fn fn) : fn_(std::move(fn)) {}
  ~TScopeExit() { fn_(); }
  TScopeExit(const TScopeExit&) = delete;
  TScopeExit& operator=(const TScopeExit&) = delete;

 private:
  Fn fn_;
};
