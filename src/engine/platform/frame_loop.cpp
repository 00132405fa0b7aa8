// The paced and the back-to-back frame loops.
#include "engine/platform/frame_loop.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

namespace eng {

FrameLoop::FrameLoop(World& world)
    : world_(world), sleep_([](double s) { std::this_thread::sleep_for(std::chrono::duration<double>(s)); }) {}

void FrameLoop::Run(const std::function<bool()>& keepGoing, const std::function<void()>& beforeFrame,
                    const std::function<void()>& present, bool paced) {
  double next = world_.clock().Steady();
  while (keepGoing()) {
    if (!paced) {
      if (beforeFrame) beforeFrame();
      world_.Step();
      if (present) present();
      continue;
    }
    const double frame = world_.time().frameLength;
    const double now = world_.clock().Steady();
    if (now < next) {
      sleep_(std::min(next - now, frame));
      continue;
    }
    // Every frame due by now, at most kMaxCatchUp; only the last is drawn, as only it is shown.
    const int due = static_cast<int>(std::min<double>(kMaxCatchUp, std::floor((now - next) / frame) + 1));
    for (int i = 0; i < due; ++i) {
      if (beforeFrame) beforeFrame();
      world_.Step(i == due - 1);
    }
    next += due * frame;
    if (now >= next) next = now + frame;  // a long stall: drop the time rather than race
    if (present) present();
  }
}

void FrameLoop::RunFrames(int frames, const std::function<void()>& beforeFrame) {
  for (int i = 0; i < frames; ++i) {
    if (beforeFrame) beforeFrame();
    world_.Step();
  }
}

}  // namespace eng
