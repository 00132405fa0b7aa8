// Stepping a world while the server link's worker thread gets its turn, for the tests that talk
// to a real or a scripted peer.
#pragma once

#include "engine/core/world.h"

#include <chrono>
#include <functional>
#include <thread>

namespace game::testing {

/// Wall time a request or a wait may take before a test gives up.
inline constexpr std::chrono::seconds kGenerous{20};

/// Steps `world` (sleeping 1 ms a frame, so the worker runs) until `done` holds or kGenerous has
/// passed; whether it holds.
inline bool StepUntil(eng::World& world, const std::function<bool()>& done) {
  const auto until = std::chrono::steady_clock::now() + kGenerous;
  while (!done() && std::chrono::steady_clock::now() < until) {
    world.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return done();
}

}  // namespace game::testing
