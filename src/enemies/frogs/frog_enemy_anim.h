// The colour frog's look: six flags (colour, and moving, striking or standing) that it copies to
// the animator every frame, set together by seven looks.
#pragma once

#include "engine/animation/animator.h"
#include "engine/core/component.h"

namespace eng {
class Animator;
}

namespace game {

class FrogEnemyAnim final : public eng::Component {
 public:
  static void Describe(eng::Type<FrogEnemyAnim>& type);

  void ColorRedMove() { Set(true, false, false, true, false, false, 1); }
  void ColorRedAttack() { Set(true, false, false, false, true, true, 1); }
  void ColorRedStop() { Set(true, false, false, false, false, true, 1); }
  void ColorGreenMove() { Set(false, true, false, true, false, false, 1); }
  void ColorGreenStop() { Set(false, true, false, false, false, true, 1); }
  void ColorYellowMove() { Set(false, false, true, true, false, false, kYellowHopSpeed); }
  void ColorYellowStop() { Set(false, false, true, false, false, true, 1); }

  bool is_red = false, is_greed = false, is_yellow = false;
  bool is_move = false, is_attack = false, is_stop = false;

 protected:
  void OnCreate() override;
  void OnUpdate() override { Copy(); }

 private:
  static constexpr float kYellowHopSpeed = 0.8f;  ///< A yellow frog hops a little slower.
  void Set(bool red, bool green, bool yellow, bool move, bool attack, bool stop, float speed);
  void Copy();

  eng::Ref<eng::Animator> animator;
};

}  // namespace game
