// A clip bound to one animated object: each curve resolved once to the child, component and field
// it drives, so that sampling is a walk over a list. Also calls the clip's events, repeating them in
// loops, so that none is skipped however far one frame jumps.
#pragma once

#include "engine/animation/clip.h"
#include "engine/core/game_object.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class ClipBinding {
 public:
  /// Resolves the curves against `root` and checks that some component of `root` has each event's
  /// action. Each problem is appended to `errors` as "file:line:column: ..."; a curve that cannot
  /// be bound is left out.
  ClipBinding(std::shared_ptr<const AnimationClip> clip, GameObject& root, std::vector<std::string>& errors);

  const AnimationClip& clip() const { return *clip_; }
  float length() const { return clip_->length; }

  /// Seconds into the clip at `elapsed` seconds since it began: wrapped when looping, else held at the end.
  float ClipTime(double elapsed, bool loop) const;
  /// Writes the pose at `clipTime` seconds.
  void Apply(float clipTime);
  /// Makes the next Apply write discrete keys (pictures, texts) even if their key did not change.
  void ForgetDiscrete();

  /// Calls, in time order, the events that fall after `after` and up to `upTo` (seconds since the
  /// clip began; with `loop`, each event recurs every length). Stops early when `keepGoing` says no.
  /// Returns the time up to which events were called (a hair past `upTo`): pass it as the next `after`.
  double FireEvents(double after, double upTo, bool loop, const std::function<bool()>& keepGoing);

 private:
  struct Bound {
    const ClipCurve* curve = nullptr;
    Ref<GameObject> object;
    Ref<Component> component;
    const FieldInfo* field = nullptr;
    bool discrete = false;
    long lastKey = -1;  ///< Discrete curves: the key written last.
  };
  void Call(const ClipEvent& e);

  std::shared_ptr<const AnimationClip> clip_;
  Ref<GameObject> root_;
  std::vector<Bound> bound_;
};

/// The first component of `o` whose described type, or one of its bases, is named `typeName`.
Component* FindComponentByTypeName(const GameObject& o, std::string_view typeName);

}  // namespace eng
