// A mounted machine gun: it turns to the hero inside its watch area and fires at him; with him
// away but an enemy in its line of fire it fires along that line too. Its bullets hurt the hero
// and enemies alike. The hero's weapons hit it (IEnemy), and so do enemies, through its hit box.
#pragma once

#include "engine/animation/animator.h"
#include "engine/core/resources.h"
#include "engine/render/sprite_renderer.h"
#include "player/i_be_attatck.h"
#include "player/i_enemy.h"
#include "services/game_pause.h"

#include <vector>

namespace eng {
class Animator;
class SpriteRenderer;
}  // namespace eng

namespace game {

class MachineGun final : public GamePause, public IEnemy, public IBeAttatck {
 public:
  static void Describe(eng::Type<MachineGun>& type);
  static constexpr float kTurnDeadZone = 2;  ///< Units right of it before it turns right.
  static constexpr const char* kFireSound = "AkQiangSheng";

  /// An enemy's blow (through the hit box).
  void BeAttack(float attackNum) override;
  /// A blow of the hero's weapons: the same, by `attNum`.
  void BeAttack(float attNum, eng::Vec2 hitPoint, float scaleX, int vector) override;
  void BeBomb(float) override {}
  void BeSlowVelocity() override {}
  void Attack() override {}
  void Die(int pVector) override;
  void Move() override {}
  void Reinit() override {}
  /// Always 0, so the bow tower does not aim at it.
  float GetCurrentHealth() override { return 0; }
  void BeFlashBomb(float flashTime) override;

  int facing() const { return moveVector; }
  bool firing() const;
  bool stunned() const { return isDizzy; }

  float hp = 100;
  float attackNum = 5;
  float attackRate = 0.3f;  ///< Seconds between bullets.
  eng::Ref<eng::GameObject> fireStartPos;
  eng::Ref<eng::GameObject> checkPointA, checkPointB;  ///< The watch area; B also ends the line of fire.
  eng::TemplatePath bulletTemplate;  ///< A MachineGunBullet.
  int moveVector = 1;
  eng::TemplatePath dieEffectPs;

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  eng::GameObject* SearchPlayer();
  void SetGunVector(eng::GameObject& target);
  bool GoHeadHasEnemy();
  void AttackPlayer();
  void BulletSigleGenerator();
  void SetFiring(bool on);
  void Hurt(float damage);
  eng::Routine BeAttackEffect();
  eng::Routine StartFlash(float seconds);
  eng::Vec2 PointOf(const eng::Ref<eng::GameObject>& p) const;

  double startAttackTime = 0;
  bool isDizzy = false;
  bool gone_ = false;
  eng::Ref<eng::Animator> anim;
  std::vector<std::pair<eng::Ref<eng::SpriteRenderer>, eng::Color>> sprite;
  eng::RoutineHandle stunWait_;
};

/// The turret's hit box: an object named "player" on the layer "player" that passes enemies'
/// blows (and the moving blade's) to its turret.
class MachineGunPlayer final : public eng::Component, public IBeAttatck {
 public:
  static void Describe(eng::Type<MachineGunPlayer>& type);
  void BeAttack(float attackNum) override;
  eng::Ref<MachineGun> mg;
};

void RegisterTurret();

}  // namespace game
