// The straight-flying bullet of the mechanism guns, also dropped by the bee: it flies right, left,
// up or down at a fixed speed, hurts the hero or the allied fighter it touches, and bursts on the
// ground, on a bullet wall or when its time is up.
#pragma once

#include "engine/core/component.h"

namespace eng {
class Collider;
struct Collision;
}  // namespace eng

namespace game {

class GearEnemyBullet final : public eng::Component {
 public:
  static void Describe(eng::Type<GearEnemyBullet>& type);

  /// The pooled burst it leaves.
  static constexpr const char* kHitPsPool = "hitPs";
  /// The allied fighter, hurt through IBeAttatck.
  static constexpr const char* kAllyName = "史密斯";

  // Set by the shooter before the bullet's first frame.
  bool isHorizontal = true;  ///< Along world x; false: along world y.
  bool isNormal = true;      ///< Right (horizontal) or up (vertical); false: left or down.
  float aliveTime = 3;       ///< Seconds before it bursts by itself.
  float attackNum = 0;       ///< Damage to the hero.
  float moveSpeed = 120;     ///< Units per second.

  bool burst() const { return state_ == State::Burst; }

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void OnTriggerEnter(eng::Collider& other) override;
  void OnCollisionEnter(const eng::Collision& c) override;

 private:
  enum class State { Flying, Burst };
  void Touch(eng::GameObject& other);
  void Explode();

  State state_ = State::Flying;
  eng::Vec2 direction_{1, 0};
  double bornAt_ = 0;
};

}  // namespace game
