// Advances every animator and video player of a world once a frame, at the animation phase
// (after routines and tweens, before late updates and the camera).
#pragma once

#include "engine/core/world.h"

#include <vector>

namespace eng {

/// What the animation phase advances; implemented by components.
class IFrameAnimated {
 public:
  virtual ~IFrameAnimated() = default;
  /// One frame of `time`; the implementer picks game or real time.
  virtual void AnimateFrame(const TimeState& time) = 0;
};

enum class AnimationUpdateMode { Normal, UnscaledTime };

class AnimationSystem final : public WorldService {
 public:
  explicit AnimationSystem(World& world);
  ~AnimationSystem() override;

  /// Called by components as they are enabled and disabled.
  void Add(Component& c);
  void Remove(Component& c);
  size_t count() const { return animated_.size(); }

  /// Seconds one frame moves an animation forward in `mode`.
  static double FrameSeconds(const TimeState& time, AnimationUpdateMode mode) {
    return mode == AnimationUpdateMode::UnscaledTime ? time.unscaledDeltaTime : time.deltaTime;
  }

 private:
  void Tick();

  World& world_;
  int phase_ = -1;
  std::vector<Ref<Component>> animated_;
};

}  // namespace eng
