// The paced frame loop against a manual wall clock: game time keeps up with wall time when the
// drawing is slow, and each shown frame is drawn once.
#include "engine/core/clock.h"
#include "engine/core/world.h"
#include "engine/platform/frame_loop.h"

#include <gtest/gtest.h>

#include <memory>

namespace eng {
namespace {

struct Costs {
  double logic, draw;  ///< Wall seconds a frame's logic and a draw take.
};

struct Outcome {
  int shown = 0, drawn = 0, stepsMost = 0;
  double gameSeconds = 0;
};

/// Runs the paced loop for `wallSeconds` of a manual clock that only the frames' work and the
/// loop's sleeps move.
Outcome RunFor(Costs costs, double wallSeconds) {
  World world;
  auto owned = std::make_unique<ManualClock>();
  ManualClock& clock = *owned;
  world.SetClock(std::move(owned));
  Outcome r;
  int steps = 0;
  world.OnPhase(Phase::Input, [&] {
    clock.Advance(costs.logic);
    ++steps;
  });
  world.OnPhase(Phase::Draw, [&] {
    clock.Advance(costs.draw);
    ++r.drawn;
  });
  FrameLoop loop(world);
  loop.SetSleep([&](double s) { clock.Advance(s); });
  loop.Run([&] { return clock.Steady() < wallSeconds; }, {},
           [&] {
             ++r.shown;
             r.stepsMost = std::max(r.stepsMost, steps);
             steps = 0;
           },
           true);
  r.gameSeconds = world.time().unscaledTime;
  return r;
}

TEST(FrameLoopTest, GameTimeKeepsUpWithWallTimeAndEachShownFrameDrawsOnce) {
  constexpr double kWall = 5;
  // A draw of 30 ms is nearly two frames; 70 ms is more than four, so time is dropped.
  const struct {
    Costs costs;
    double minGameShare;  ///< Of the wall time.
  } cases[] = {
      {{0.001, 0.002}, 0.99},
      {{0.002, 0.030}, 0.97},
      {{0.001, 0.050}, 0.97},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "logic " << c.costs.logic << " s, draw " << c.costs.draw << " s");
    const Outcome r = RunFor(c.costs, kWall);
    EXPECT_GE(r.gameSeconds, c.minGameShare * kWall);
    EXPECT_LE(r.gameSeconds, kWall + 0.05);
    EXPECT_EQ(r.drawn, r.shown);
    EXPECT_LE(r.stepsMost, FrameLoop::kMaxCatchUp);
  }
}

TEST(FrameLoopTest, DrawSlowerThanFourFramesDropsTimeRatherThanRacing) {
  const Outcome r = RunFor({0.001, 0.100}, 5);
  EXPECT_EQ(r.stepsMost, FrameLoop::kMaxCatchUp);
  EXPECT_EQ(r.drawn, r.shown);
  // Four frames (67 ms of game) per 104 ms shown frame.
  EXPECT_NEAR(r.gameSeconds / 5, 4.0 / 60 / 0.104, 0.05);
}

}  // namespace
}  // namespace eng
