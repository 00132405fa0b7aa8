// Count frames per wall-clock second; draw the label.
#include "ui/screen/show_fps.h"

#include "engine/core/world.h"
#include "engine/ui/ui_system.h"

#include <string>

namespace game {
namespace {
// The label's rectangle, pixels from the window's top left.
constexpr float kLabelX = 100, kLabelY = 64;
constexpr float kLabelPixels = 24;
constexpr double kMillisecondsPerSecond = 1000;

/// The rate shared by every read-out, emptied with the world.
struct SharedFps final : eng::WorldService {
  explicit SharedFps(eng::World&) {}
  int64_t mLastFps = 0;
};
}  // namespace

eng::Color ShowFps::ColorFor(int64_t fps) {
  if (fps > kGoodFps) return {0, 1, 0, 1};
  if (fps <= kPoorFps) return {1, 0, 0, 1};
  return {1, 1, 0, 1};
}

int64_t ShowFps::lastFps() const { return world().Service<SharedFps>().mLastFps; }

void ShowFps::OnUpdate() {
  CountFrame(static_cast<int64_t>(world().clock().Steady() * kMillisecondsPerSecond));
}

void ShowFps::CountFrame(int64_t nowMs) {
  ++mFrameCount;
  if (mLastFrameTime == 0) mLastFrameTime = nowMs;
  const int64_t elapsed = nowMs - mLastFrameTime;
  if (elapsed < kWindowMilliseconds) return;
  const double seconds = static_cast<double>(elapsed) / kMillisecondsPerSecond;
  world().Service<SharedFps>().mLastFps = static_cast<int64_t>(static_cast<double>(mFrameCount) / seconds);
  mFrameCount = 0;
  mLastFrameTime = nowMs;
}

void ShowFps::OnGui(eng::ui::UiSystem& ui) {
  const int64_t fps = lastFps();
  const float top = static_cast<float>(ui.view().windowHeight) - kLabelY;
  ui.Label({kLabelX, top}, "fps: " + std::to_string(fps), kLabelPixels, ColorFor(fps));
}

}  // namespace game
