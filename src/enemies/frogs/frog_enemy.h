// The colour frog: green, yellow, red like a traffic light. Only while red does it look for the
// hero, and it shoots when the hero in its reach is moving or has fired. It stands still or
// hops, turn about, every 3 to 5 seconds, unless placed fixed.
#pragma once

#include "enemies/shared/ground_enemy.h"

namespace game {

class FrogEnemyAnim;

class FrogEnemy final : public GroundEnemy {
 public:
  static void Describe(eng::Type<FrogEnemy>& type);
  enum class ColorStatus { Red = 1, Green = 2, Yellow = 3 };
  /// Units/s of the target's body above which it counts as moving.
  static constexpr float kMovingSpeed = 3;

  void Attack() override { BaseEnemy::Attack(); }
  void BeAttack(float attNum, eng::Vec2 hitPoint, float scaleX, int pVector) override;
  void Move() override;
  /// The base rebirth, then green (the colour clocks run on).
  void Reinit() override;
  /// The attack clip's key frame: one bullet.
  void Anim_Call_Attack() override;
  /// The attack clip's end.
  void AnimAttackOver();
  /// The hero has fired a gun (the event FireAlertForg).
  void PlayerFired() { playerFireing = true; }

  ColorStatus color() const { return colorStatus; }
  bool attacking() const { return is_attacking; }
  bool heardFire() const { return playerFireing; }

  float delayRedTime = 3, delayGreenTime = 3, delayYellowTime = 1.5f;  ///< Seconds of each colour.
  bool isFixedPos = false;  ///< Stands still; toggled every 3 to 5 s unless set at the start.
  eng::TemplatePath bulletTemplate;  ///< A GodEnemyBullet, copied fresh for every shot.

 protected:
  void OnStart() override;
  void OnUpdate() override;
  eng::GameObject* SearchPlayer() override;
  void AttackPlayer() override;
  void RandomMove() override;
  void Anim_Die(int pVector) override { BaseEnemy::Anim_Die(pVector); }

 private:
  static constexpr float kFixShortest = 3, kFixLongest = 5;  ///< Seconds between toggles.

  eng::Routine ChangeFixeStatus();
  void CycleColour();
  void MoveLook();
  void StopLook();
  /// Standing: in red it turns to the hero and faces him; the stop look of its colour.
  void StandLook();
  void Face();

  ColorStatus colorStatus = ColorStatus::Green;
  double startRedTime = 0, startGreenTime = 0, startYellowTime = 0;
  bool is_attacking = false;
  bool playerFireing = false;
  eng::Ref<FrogEnemyAnim> fAnim;
};

}  // namespace game
