// The bug boss's throwing arm: plays the throw on its own object while the boss throws.
#pragma once

#include "engine/animation/animator.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace game {

class ThrowAnimController final : public eng::Component {
 public:
  static void Describe(eng::Type<ThrowAnimController>& type);

  /// Shows the arm and plays "throw" from its start, with its particles.
  void StartThrow();
  /// The throw clip's key frame.
  void CallThrow() { Throw(); }
  void Throw();
  /// The throw clip's end: the particles go.
  void ThrowOver();
  /// Hides the arm; the boss's end of throw.
  void CallThrowOver();
  void OnDisalbe();

  eng::Ref<eng::GameObject> ps;  ///< The throw's particles.

 protected:
  void OnCreate() override;

 private:
  void Flags(bool start, bool throwing, bool stop);

  eng::Animator* anim_ = nullptr;
};

}  // namespace game
