// The sand cavern's flying boss: a large flyer hurt only through five holes in its body. Its wing
// cycle runs from its clips (rest, flood, open the wings, open up, close the wings); once the
// fight is on, opening the wings plants cacti around it and opening up lets bees out. At 0 health
// every enemy of the level dies with it, time slows for a moment, side mission 43 is settled and
// the fight record closes with the level script's story.
#pragma once

#include "bosses/boss_hp_bar.h"
#include "engine/core/handle.h"
#include "engine/core/resources.h"
#include "engine/core/routine.h"
#include "services/game_pause.h"
#include "services/records/guarded.h"

#include <array>

namespace eng {
class Animator;
class SpriteRenderer;
}  // namespace eng

namespace game {

class FlyBoss final : public GamePause {
 public:
  static constexpr int kHoles = 5;
  static constexpr int kDesktopHp = 4000;
  static constexpr int kPhoneHp = 2000;
  static constexpr int kPhoneMaxCacti = 1;
  static constexpr float kCactusSpread = 100;  ///< Units either side of the boss a cactus may root.
  static constexpr double kCactusStep = 0.2;   ///< Game seconds between two planted cacti.
  static constexpr int kMostFlyers = 20;       ///< No release that would bring more flyers than this.
  static constexpr int kSideMission = 43;
  static constexpr float kDeathTimeScale = 0.3f;
  static constexpr const char* kAfterMusic = "Sui_Dao_Bg";

  static void Describe(eng::Type<FlyBoss>& type);

  /// Makes the bar from `bossBar`, full and shown; its starter fills it.
  void ShowHpBar();
  /// A hit of `attackNum` through hole `holeId` (1 to 5); only the holes call it.
  void BeAttack(float attackNum, int holeId);

  // The clips' calls: each step of the wing cycle.
  void AnimCallFlood();
  void AnimCallWingPs();
  void AnimCallOpenWing();
  void AnimCallOpen();
  void AnimCallCloseWing();
  void AnimCallStop();

  // The death, step by step.
  void Anim_Die();
  void ShowDieAnim();
  void RemuseTimeScale();
  void ShowFightResult();

  int Hp() const { return hp_.Get(); }
  int CurHp() const { return curHp_.Get(); }
  /// What is left of hole `holeId` (1 to 5).
  float HoleHp(int holeId) const { return holeHp_.at(static_cast<size_t>(holeId - 1)); }
  bool HoleBroken(int holeId) const;

  eng::TemplatePath hurtEffectPs;      ///< The hit effect; its template name is its pool name.
  eng::Ref<eng::GameObject> flyEnemy;  ///< A hidden bee: the template of the release and where it starts.
  eng::Ref<eng::GameObject> openWingPs, openIngPs;  ///< Wing particles, stopped at the start.
  float stopTime = 3;  ///< Game seconds of rest in "stop" before "flood".
  float openTime = 4;  ///< Game seconds in "open" before "closeWing".
  eng::Ref<eng::GameObject> dieEffectPs;  ///< Shown in place at the death.
  /// The destroyed holes' pictures; each sits on its hole's object, with its collider.
  eng::Ref<eng::SpriteRenderer> dieHole1Sp, dieHole2Sp, dieHole3Sp, dieHole4Sp, dieHole5Sp;
  bool startDie = false;
  eng::TemplatePath bossBar;
  eng::Ref<BossHpBar> bosshpBar;
  eng::Ref<eng::SpriteRenderer> colorSp;  ///< Tinted by the hit flash.
  bool attacking = false;                 ///< Set by the boss trigger when the fight starts.
  int maxNum = 4;                         ///< Most cacti at once.
  eng::Ref<eng::GameObject> cacti;        ///< A hidden cactus: the template, and the height they root at.

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  eng::Routine ReleaseBees();
  eng::Routine PlantCacti();
  eng::Routine HitFlash();
  const eng::Ref<eng::SpriteRenderer>& HoleSprite(int holeId) const;
  void Play(const char* state);
  void PlayParticles(const eng::Ref<eng::GameObject>& holder, bool on);
  void KillLevelEnemies();
  void SetCurHp(int value) { curHp_.Set(value); }
  double Now() const;

  GuardedInt hp_;
  GuardedInt curHp_;
  std::array<float, kHoles> holeHp_{};
  eng::Ref<eng::Animator> animator;
  double startStopTime = 0;
  double startOpenTime = 0;
};

}  // namespace game
