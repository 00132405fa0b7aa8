// The power station's chasing wall: once the run trigger sets it going it slides to its end at
// 100 units a second, and its touch kills the hero whatever his health. It has no health; it
// can only be outrun.
#pragma once

#include "engine/core/component.h"
#include "engine/core/tween.h"

namespace eng {
class Collider;
class GameObject;
}  // namespace eng

namespace game {

class FinalBoss final : public eng::Component {
 public:
  static constexpr float kSpeed = 100;  ///< Units per second from startPosX.

  static void Describe(eng::Type<FinalBoss>& type);

  /// Slides the wall's local x from where it is to endPosX, in (endPosX - startPosX) / 100 s.
  void StartMove();
  /// Kills the hero whose object is `go`; nothing without one.
  void AttackPalyer(eng::GameObject* go);

  bool moving() const { return slide_.active(); }

  float startPosX = 0;  ///< The local x the wall starts from.
  float endPosX = 0;    ///< The local x where it stops.

 protected:
  void OnTriggerEnter(eng::Collider& other) override;

 private:
  eng::Tween slide_;
};

}  // namespace game
