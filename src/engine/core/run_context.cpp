// The run context: the current one, and the process's own.
#include "engine/core/run_context.h"

#include <atomic>

namespace eng {
namespace {
std::atomic<RunContext*> g_current{nullptr};
}  // namespace

RunContext::RunContext() : previous_(g_current.exchange(this)) {}

RunContext::~RunContext() {
  // Parts go before the context is given back, so none outlives the run that made it.
  std::unordered_map<std::type_index, std::shared_ptr<void>> parts;
  {
    std::lock_guard lock(mutex_);
    parts.swap(parts_);
  }
  parts.clear();
  g_current = previous_;
}

RunContext& RunContext::Current() {
  if (RunContext* c = g_current.load()) return *c;
  static RunContext process;  // becomes current as it is made
  return process;
}

}  // namespace eng
