// The family of flyers that hunt the hero's head: FlyEnemy guards an area and stings, FlyBatEnemy
// is the same guard resting at home and biting through its clip, FlyBomb hunts anywhere and
// blows up beside him. They steer their own position (no physics), and their deaths give no
// coins and count no kill.
#pragma once

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/resources.h"
#include "engine/render/sprite_renderer.h"
#include "player/base_player.h"
#include "player/i_enemy.h"
#include "services/game_pause.h"

namespace eng {
class Animator;
class AudioSource;
class SpriteRenderer;
}  // namespace eng

namespace game {

class BasePlayer;

class GuardFlyer : public GamePause, public IEnemy {
 public:
  static void Describe(eng::Type<GuardFlyer>& type);
  static constexpr float kStingReach = 4;  ///< Units from the head where it stings.
  static constexpr float kHomeReach = 10;  ///< Units from home that count as home.

  void BeAttack(float attNum, eng::Vec2 hitPoint, float scaleX, int vector) override;
  void BeBomb(float attNum) override;
  void BeSlowVelocity() override {}
  /// The sting: the hero takes attackNum.
  void Attack() override;
  void Die(int pVector) override;
  void Move() override {}
  void Reinit() override;
  float GetCurrentHealth() override { return curHp; }
  void BeFlashBomb(float) override {}
  /// Destroys the flyer (for clips).
  void Recyle();

  bool dying() const { return startDie; }
  bool chasing() const { return is_follwer_palyer; }
  float cruiseSpeed() const { return curMoveSpeed; }

  float hp = 10, curHp = 10;
  float attackNum = 5;
  float attackRate = 1;     ///< Seconds between stings.
  float moveSpeed = 60;     ///< Units per second, spread once at the start.
  float fastMoveSpeed;      ///< The dash, units per second.
  float hateDis = 60;       ///< Units from the head inside which it dashes.
  bool is_follwer_palyer = true;  ///< The hero is in the guarded area.
  eng::Ref<eng::GameObject> flyPointA, flyPointB;  ///< Corners of the area; none: everywhere.
  eng::TemplatePath bloodPs, dieEffectPs;
  eng::Ref<eng::AudioSource> aliveSound;

 protected:
  explicit GuardFlyer(float dashSpeed) : fastMoveSpeed(dashSpeed) {}
  void OnStart() override;
  /// Sent again from the pool: reborn, at home where it is sent.
  void OnSpawn() override;
  void OnUpdate() override;

  // --- what the members do differently ----------------------------------------------------
  virtual void FlyLook();
  virtual void HomeLook();
  virtual void StingStep();
  virtual void Cruise();
  /// Within the chase's reach but not stung yet: flies at the hero's head at its dash speed.
  virtual void Dash();
  /// Within the sting reach: false when the flyer is done with the chase (gone off).
  virtual bool Sting();
  /// After the speeds: the look at home.
  virtual void RestingStart() { HomeLook(); }
  /// A bomb's blood comes fresh; at 0 the member dies its own way.
  virtual void BombedToDeath() { Die(0); }

  /// Puts the home marker (made on first need) where the flyer is.
  void MakeHomeHere();
  void CheckInFlyArea();
  bool FindPlayer();
  eng::Vec2 HeadPosition() const;
  /// A frame of the chase of a found hero: cruise from afar, dash once close, sting within reach;
  /// then it faces him.
  void ChaseStep();
  void FlyHome();
  void StepToward(eng::Vec2 goal, float speed);
  void FacePoint(float x);
  bool AtHome() const;
  void SetTint(eng::Color c);
  void RaiseOnly(std::initializer_list<const char*> flags, const char* chosen);
  eng::GameObject* Fresh(const eng::TemplatePath& what);
  double now() const;
  eng::Animator* animator() const { return animator_.get(); }

  float curMoveSpeed = 0;
  bool isCanBeAttack = false;  ///< Has come within the sting reach since it was last far.
  double startAttackTime = 0;
  bool startDie = false;
  eng::Ref<eng::GameObject> birthPos;
  eng::Ref<BasePlayer> player;

 private:
  void Hurt(float attNum, bool pooledBlood);

  bool gone_ = false;
  eng::Ref<eng::Animator> animator_;
  std::vector<eng::Ref<eng::SpriteRenderer>> sprites_;
};

}  // namespace game
