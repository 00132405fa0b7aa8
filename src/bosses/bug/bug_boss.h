// The church's giant bug: the fight with its health bar, wall slams, slowed death, reward and the
// fight record's end.
#pragma once

#include "bosses/boss_hp_bar.h"
#include "bosses/bug/bug_boss_fight.h"
#include "enemies/bugs/i_bug_boss.h"
#include "services/event_service.h"

namespace game {

class BugBoss final : public BugBossFight, public IBugBoss, public EventOwner {
 public:
  static constexpr float kDeathTimeScale = 0.3f;
  static constexpr int kKeyItemId = 8002;  ///< The key given outside story mode.
  static constexpr int kStoryMission = 8;

  static void Describe(eng::Type<BugBoss>& type);

  eng::Vec2 BugBossPosition() const override;
  /// Shows the bar for good and clears the small bugs of the entrance; runs once.
  void ShowHpBar();
  void PlayeDieEffect() override;
  void DestroySelf();

  eng::Ref<eng::GameObject> psSS, psSS1, psSS2, psSS3;
  eng::Ref<eng::GameObject> missionBlood;
  eng::TemplatePath bossBar;
  eng::Ref<BossHpBar> bosshpBar;

 protected:
  void OnStart() override;
  void OnDestroy() override;
  void ShowHp() override;
  void TakeEffect(const eng::TemplatePath& effect, eng::Vec2 at, eng::Vec3 scale) override;
  void WallImpact() override;
  eng::Routine RollShake() override;
  void BeginDeath() override;
  void ResetBursts() override;
};

}  // namespace game
