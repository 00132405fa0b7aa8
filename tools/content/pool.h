// Runs independent jobs on a few threads.
#pragma once

#include <cstddef>
#include <functional>

namespace content {

// Calls job(i) for every i in [0, count) on up to `threads` threads (0: one per hardware
// thread) and returns when all are done. A job that throws does not stop the others; the
// first exception is rethrown at the end. Jobs are handed out in index order, so the caller
// puts the slowest first.
void parallel_for(std::size_t count, unsigned threads, const std::function<void(std::size_t)>& job);

unsigned default_threads();

}  // namespace content
