// The power station's giant: it walks after the hero and strikes him in reach, stamps a line of
// smoke along the floor when he stands in its stamp area and quakes stones down from above the
// screen, the first aimed at him. Every hit hurts it while it lives; its health is a guarded
// counter on its own bar. Its death stops the station (spawners, enemies, fans, stick heads and
// blades), drops the key box, opens the exit lift's left wall and, after the result, has the level
// store the way on.
#pragma once

#include "engine/core/handle.h"
#include "engine/core/resources.h"
#include "engine/core/routine.h"
#include "engine/render/picture.h"
#include "enemies/base_enemy.h"
#include "services/records/guarded.h"

#include <vector>

namespace eng {
class SpriteRenderer;
}  // namespace eng

namespace game {

class BossHpBar;

class HurgeBossEnemy final : public BaseEnemy {
 public:
  static constexpr int kSmokePuffs = 8;
  static constexpr float kSmokeStep = 22;           ///< Units between two puffs.
  static constexpr float kSmokeMirroredScale = 0.8f;
  static constexpr double kSmokeGapSeconds = 0.2;
  static constexpr float kSearchBelow = 20, kSearchAbove = 280;
  static constexpr float kDeathTimeScale = 0.3f;
  static constexpr double kDieClipDelay = 0.5, kResumeDelay = 1, kRemoveDelay = 1;
  static constexpr float kStoneFirstDx = -75, kStoneFirstDy = 130;  ///< From the hero.
  static constexpr float kStoneSpreadX = 220, kStoneAboveCamera = 130;
  static constexpr float kStoneTilt = 30;
  static constexpr float kStoneCastLength = 1500;
  static constexpr double kStoneGapMin = 0.1, kStoneGapMax = 0.5;
  static constexpr int kStoryMission = 17;  ///< Its defeat moves the chain on (main_chain.yaml).
  static constexpr const char* kStationMusic = "FaDianShi_Bg";
  static constexpr const char* kGroundStone = "groundStone";

  static void Describe(eng::Type<HurgeBossEnemy>& type);

  // --- IEnemy -------------------------------------------------------------------------------
  void BeAttack(float attNum, eng::Vec2 hitPoint, float scaleX, int pVector) override;
  void BeBomb(float attNum) override;
  void Move() override;
  void Reinit() override;

  // --- clip events --------------------------------------------------------------------------
  void Anim_Call_Attack() override;
  void Anim_Call_Quake();
  void Anim_Call_Stamp();
  void AnimCallDieEffect();
  void AnimCallDieOver();

  void CallDie();
  void CallResumeTime();
  void ShowResult();
  /// The result with the level script's store as its close; the giant may be gone by then.
  static void CloseFight(eng::World& world);
  eng::Routine DropStone();

  int Bosshp() const { return Bosshp_.Get(); }
  int Bosscurhp() const { return Bosscurhp_.Get(); }
  void SetBosscurhp(int value) { Bosscurhp_.Set(value); }
  /// The last shower's stone count.
  int lastStoneCount() const { return lastStones_; }

  eng::TemplatePath hurtEffectPs;
  float quakeRate = 0;  ///< Least seconds between two quakes.
  float stampRate = 0;  ///< Least seconds between two stamps.
  eng::Ref<eng::GameObject> minStampPosA, maxStampPosB;
  eng::TemplatePath smoke;
  eng::Ref<eng::GameObject> smokeStartPos;
  eng::Ref<eng::GameObject> keyBox;  ///< A child until the death.
  eng::TemplatePath stoneObje;
  int minStoneNum = 0, maxStoneNum = 0;  ///< Upper bound excluded.
  eng::TemplatePath stoneFlag;
  eng::TemplatePath bossBar;
  eng::Ref<BossHpBar> bosshpBar;
  bool attacking = false;  ///< The fight has started.

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void AttackPlayer() override;
  eng::GameObject* SearchPlayer() override;
  void Anim_Die(int pVector) override;
  void RandomMove() override;

 private:
  enum class Pose { Move, Attack, Stop, Quake, Stamp };
  void SetPose(Pose pose);
  bool InStampArea();
  void Stamp();
  void StopAtDeath();
  eng::Routine ShowSmokeEffect(std::vector<eng::Ref<eng::GameObject>> smokes);
  void StopTheStation();

  int sceneBosshp_ = 0;
  GuardedInt Bosshp_, Bosscurhp_;
  double startStampTime = 0, startQukeTime = 0;
  int lastStones_ = 0;
};

/// A falling stone of the quake: tilted 30°, it falls along its own down axis ever faster, hurts
/// the hero it passes and bursts on the object named "groundStone" or after 5 s.
class HurgStone final : public eng::Component {
 public:
  static constexpr double kLifeSeconds = 5;
  static constexpr float kSpeedSpread = 20;
  static constexpr double kBlastSeconds = 1.5;

  static void Describe(eng::Type<HurgStone>& type);

  void Explodestone();

  std::vector<eng::PicturePath> sps;
  eng::Ref<eng::SpriteRenderer> sp;
  eng::TemplatePath explodePs;
  float attackNum = 0;
  float addSpeed = 10;   ///< Growth of the falling speed, per second.
  float moveSpeed = 100;  ///< Units per second.

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void OnTriggerEnter(eng::Collider& other) override;

 private:
  double startTime = 0;
  bool gone_ = false;
};

}  // namespace game
