// The snake's gob of venom: it arcs through the air, splashes on the hero (once), or lies where
// it lands and still burns a hero who steps in it before it dries.
#pragma once

#include "engine/animation/animator.h"
#include "engine/core/component.h"
#include "engine/physics/rigidbody2d.h"

namespace eng {
class Animator;
class Collider;
class Rigidbody2D;
struct Collision;
}  // namespace eng

namespace game {

class SnakeBullet final : public eng::Component {
 public:
  static void Describe(eng::Type<SnakeBullet>& type);

  /// The end of the splash and dry-up clips: gone.
  void OnRecycle();
  bool used() const { return isUsed; }

  float attackNum = 0;  ///< Damage, set by the snake.

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnTriggerEnter(eng::Collider& other) override;
  void OnCollisionEnter(const eng::Collision& c) override;

 private:
  void Touch(eng::GameObject& other);
  void Halt(const char* flag);

  bool isUsed = false;  ///< It has hurt the hero.
  eng::Ref<eng::Animator> animator;
  eng::Ref<eng::Rigidbody2D> rbody;
};

}  // namespace game
