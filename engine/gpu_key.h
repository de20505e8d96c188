#pragma once
// What the GPU store knows an owner's objects by: a key only the owner holds. The store keeps a
// weak reference, so it learns that the owner has gone when the key expires, and a new owner,
// wherever it lies in memory, never meets an old owner's objects. The key goes with the owner's
// contents: a copy is a new owner with a key of its own, a move hands the key on, and an owner
// given other contents gets a new key.
#include <memory>

namespace engine {

class TGpuKey {
 public:
  TGpuKey() = default;
  TGpuKey(const TGpuKey&) noexcept {}
  TGpuKey& operator=(const TGpuKey&) noexcept {
    key_.reset();
    return *this;
  }
  TGpuKey(TGpuKey&&) noexcept = default;
  TGpuKey& operator=(TGpuKey&& other) noexcept {
    if (this != &other) key_ = std::move(other.key_);
    return *this;
  }

  // Made when first asked for (by the store, on the thread that draws): an owner never drawn
  // costs nothing.
  const std::shared_ptr<const int>& Get() const {
    if (!key_) key_ = std::make_shared<const int>(0);
    return key_;
  }

 private:
  mutable std::shared_ptr<const int> key_;
};

}  // namespace engine
