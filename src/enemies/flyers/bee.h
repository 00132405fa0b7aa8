// A bee that the fly boss sends across the screen: it bobs up and down toward one of two die
// points, drops a bullet now and then, and is gone when it gets there.
#pragma once

#include "engine/animation/animator.h"
#include "engine/core/resources.h"
#include "engine/core/tween.h"
#include "player/i_enemy.h"
#include "services/game_pause.h"

namespace eng {
class Animator;
}

namespace game {

class Bee final : public GamePause, public IEnemy {
 public:
  static void Describe(eng::Type<Bee>& type);
  static constexpr float kArrival = 10;  ///< Units from the die point (along x) where it ends.

  void BeAttack(float attNum, eng::Vec2 hitPoint, float scaleX, int vector) override;
  void BeBomb(float attNum) override;
  void BeSlowVelocity() override {}
  void Attack() override {}
  void Die(int pVector) override;
  void Move() override {}
  void Reinit() override {}
  float GetCurrentHealth() override { return curHp; }
  void BeFlashBomb(float) override {}

  /// Whether the first thing straight below, down to 1000 units, is the hero (asked at every
  /// shot; the bee drops its bullet either way).
  bool CheckInPlayerUp();
  bool dying() const { return startDie; }

  float curHp = 10;  ///< Health; nothing restores it.
  float attackNum = 5;
  float attackRate = 2;  ///< Seconds between bullets, spread by ±1 at the start.
  float moveSpeed = 40;  ///< Units per second.
  float fastMoveSpeed = 200;
  eng::Ref<eng::GameObject> diePosLeft, diePosRight;
  eng::TemplatePath bullet;  ///< A GearEnemyBullet.
  eng::TemplatePath bloodPs, dieEffectPs;

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  void Bob(bool down);
  void FireBullet();
  void Hurt(float attNum);
  eng::GameObject* Fresh(const eng::TemplatePath& what);

  eng::Ref<eng::GameObject> diePos;
  double startAttackTime = 0;
  bool startDie = false;
  bool gone_ = false;
  eng::Ref<eng::Animator> animator;
  eng::Tween bob_;
};

}  // namespace game
