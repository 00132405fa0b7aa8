// The snakes of the tunnel pit: each sits in a hole, turns to the hero, attacks in turns while he
// is near, flees into its hole every third turn and asks the pit to bring it out again 5 s
// later. At 100 health or less it flees slowly and heals to full over 5 s while hidden; at that
// health only a stunned snake is hurt, so a snake is finished while a flash bomb holds it, or by
// one hit large enough to empty it. `SnakeBody` is a hit box on a snake that passes hits on.
#pragma once

#include "engine/core/handle.h"
#include "engine/core/resources.h"
#include "engine/core/routine.h"
#include "player/i_enemy.h"
#include "services/game_pause.h"

namespace eng {
class Animator;
class SpriteRenderer;
}  // namespace eng

namespace game {

class BossHpBar;
class SnakeBossContiner;

class BaseSnake : public GamePause, public IEnemy {
 public:
  static constexpr int kSummonType = 1, kFireType = 2, kFrozenType = 3;
  static constexpr double kReturnSeconds = 5;       ///< From a flight by turn to the next try.
  static constexpr float kLowFleeSpeed = 0.2f;      ///< Clip speed of the flight at low health.
  static constexpr double kFlashSeconds = 0.1;      ///< The red of a hit.
  static constexpr float kDeathTimeScale = 0.3f;
  static constexpr double kResumeSeconds = 0.5;     ///< Slowed game seconds after a death.
  static constexpr double kRemoveSeconds = 1;       ///< From the death to the object's removal.
  static constexpr float kFacingMargin = 2;         ///< Units the hero must be right of it to face right.

  static void Describe(eng::Type<BaseSnake>& type);

  // --- the pit --------------------------------------------------------------------------------
  /// The bar shown full and filling.
  void InitHp();
  /// Out of the hole again: shown, "appear" played, no longer fleeing.
  void ShowSnake();

  // --- IEnemy ---------------------------------------------------------------------------------
  void BeAttack(float attNum, eng::Vec2 hitPoint, float scaleX, int moveVector) final;
  void BeBomb(float attackNum) final;
  void BeSlowVelocity() final {}
  void Attack() override {}
  void Die(int _pv) final;
  void Move() final {}
  void Reinit() final;
  float GetCurrentHealth() final { return 0; }
  void BeFlashBomb(float flashTime) final;

  // --- clip events ----------------------------------------------------------------------------
  void AnimCallEscape() { isEscape = true; }
  void EscapeOver();
  void ResetAnim();
  void StartGo() { Reinit(); }

  void Escape();
  void UpdateCurHp(float value);
  void RecoverHpOver();
  void OnceAginShow();
  void RemuseTime();

  eng::Ref<BossHpBar> bosshpBar;
  eng::Ref<SnakeBossContiner> sbc;
  float recoverHpTime = 5;  ///< Seconds of the full heal.
  int recoverCount = 0;     ///< Heals since the last Reinit.
  int recoverHp = 100;      ///< At or below: flee and heal.
  bool isDizzy = false;
  bool isEscape = false;
  double startDizzyTime = 0;
  float flashTime = 0;
  eng::TemplatePath bloodPs;
  eng::Ref<eng::GameObject> dieEffectPs;  ///< A child until the death.
  float hp = 0;          ///< Full health.
  float attackNum = 0;   ///< Handed to the missiles.
  float attackRate = 0;  ///< Seconds between two turns.
  float hatedDis = 100;  ///< Half the side of the square it sees the hero in.
  eng::Ref<eng::GameObject> player;
  float curHp = 0;
  double startAttackTime = 0;
  int beEscapeNum = 2;  ///< The turn count (mod 3) at which a turn becomes a flight.
  int snakeType = 0;    ///< 1 summon, 2 fire, 3 frozen.

  int attackCount() const { return _attackNum; }

 protected:
  void OnCreate() override;
  void OnUpdate() override;

  eng::GameObject* SearchPlayer();
  eng::Animator* animator() const;

 private:
  enum class Pose { Dizzy, Idle, Attack, Escape };
  void SetPose(Pose pose);
  void StatusCheck();
  void Face();
  void StartFlash();
  eng::Routine BeAttackEffect();

  eng::Ref<eng::SpriteRenderer> sprite_;
  eng::Ref<eng::Animator> animator_;
  int _attackNum = 0;
};

/// A hit box on a snake's body: hits go to the snake unchanged.
class SnakeBody final : public eng::Component, public IEnemy {
 public:
  static void Describe(eng::Type<SnakeBody>& type);

  void BeAttack(float attNum, eng::Vec2 hitPoint, float scaleX, int vector) override;
  void BeBomb(float attNum) override;
  void BeSlowVelocity() override {}
  void Attack() override {}
  void Die(int) override {}
  void Move() override {}
  void Reinit() override {}
  float GetCurrentHealth() override { return 0; }
  void BeFlashBomb(float flashTime) override;

  eng::Ref<eng::GameObject> parentObj;  ///< The snake.

 protected:
  void OnStart() override;

 private:
  IEnemy* parent_ = nullptr;
  eng::Ref<eng::Component> parentComponent_;  ///< Keeps `parent_` from outliving the snake.
};

}  // namespace game
