// The run's process-wide state that outlives every world: resource roots, pictures, layers, the
// data folder, preferences and game settings each keep their part here, and a test that makes a
// fresh context sees none of what an earlier test left.
//
//   eng::RunContext run;                       // from here on every part starts afresh
//   auto& names = eng::RunContext::Current().Part<LayerNames>();
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <typeindex>
#include <unordered_map>

namespace eng {

class RunContext {
 public:
  /// Becomes the current context; the one before it is current again when this one ends.
  RunContext();
  ~RunContext();
  RunContext(const RunContext&) = delete;
  RunContext& operator=(const RunContext&) = delete;

  /// The context made last and still alive; the process's own when there is none. Never empty.
  static RunContext& Current();

  /// This context's part of type T, default-made on first use (from any thread).
  template <class T>
  T& Part() {
    std::lock_guard lock(mutex_);
    auto& slot = parts_[typeid(T)];
    if (!slot) slot = std::shared_ptr<void>(std::make_shared<T>());
    return *static_cast<T*>(slot.get());
  }

 private:
  std::mutex mutex_;
  std::unordered_map<std::type_index, std::shared_ptr<void>> parts_;
  RunContext* previous_ = nullptr;
};

}  // namespace eng
