// Tweens: values that move towards a target over time with an ease, run by the world's
// scheduler in game time (or real time with SetUnscaled). They read their start value when they
// begin, touch only what they animate, end exactly on the target, and die silently with their
// target object. Delayed calls are tweens too: an owned one is dropped with its owner, a free one
// outlives its creator and should capture only values and handles.
#pragma once

#include "engine/core/handle.h"
#include "engine/core/math.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Component;
class GameObject;
class Scheduler;

enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};
/// Eased progress for t in [0, 1]; 0 and 1 map exactly to 0 and 1.
float Evaluate(Ease ease, float t);
/// "OutQuad" -> Ease::OutQuad; false when unknown.
bool EaseFromName(std::string_view name, Ease& out);

enum class LoopType {
  Restart,      ///< Each loop starts again from the start value.
  PingPong,     ///< There and back; the loop count is in round trips.
  Incremental,  ///< Each loop continues from where the last ended.
};

enum class PathType { Linear, CatmullRom, CubicBezier };

struct TweenCore {
  uint64_t seq = 0;
  uint64_t createdUpdate = 0;  ///< Processed from the scheduler update after this one.
  std::shared_ptr<Anchor> target;
  bool hasTarget = false;
  std::string id;
  double duration = 0, delay = 0, elapsed = 0;
  Ease ease = Ease::OutQuad;
  int loops = 1;  ///< -1: forever.
  LoopType loopType = LoopType::Restart;
  bool unscaled = false, paused = false, killed = false, begun = false;
  std::function<void()> begin;                           ///< Reads the start value.
  std::function<void(float eased, int loopIndex)> apply;  ///< Sets the value.
  std::function<void()> onComplete, onUpdate, onStepComplete;

  double Total() const;  ///< Delay excluded; infinity for endless loops.
};

/// A handle to a tween; empty once the tween has completed or been killed.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<TweenCore> c) : core_(c) {}

  Tween& SetEase(Ease e);
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  Tween& SetDelay(double seconds);
  Tween& SetUnscaled(bool on = true);
  Tween& SetId(std::string id);
  /// Ties the tween's life to an object: it dies silently when the object is destroyed.
  Tween& SetTarget(const Object* target);
  Tween& OnComplete(std::function<void()> f);
  Tween& OnUpdate(std::function<void()> f);
  Tween& OnStepComplete(std::function<void()> f);

  bool active() const;
  bool playing() const;
  void Pause();
  void Play();
  /// Stops it; with `complete`, jumps to the end value and runs the completion callback first.
  void Kill(bool complete = false);

 private:
  std::weak_ptr<TweenCore> core_;
  friend class Scheduler;
};

}  // namespace eng
