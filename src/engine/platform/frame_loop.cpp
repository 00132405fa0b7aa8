#include "engine/platform/frame_loop.h"

#include <chrono>
#include <thread>

namespace eng {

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
    double now = world_.clock().Steady();
    if (now < next) {
      std::this_thread::sleep_for(std::chrono::duration<double>(std::min(next - now, frame)));
      continue;
    }
    int ran = 0;
    while (now >= next && ran < kMaxCatchUp) {
      if (beforeFrame) beforeFrame();
      world_.Step();
      next += frame;
      ++ran;
    }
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
