// The steps every boss start shares.
#include "rooms/triggers/boss_start_sequence.h"

#include "bosses/boss_fingh_record.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/render/camera_follow.h"
#include "player/base_player.h"
#include "services/game_manager.h"
#include "world/camera/camer_ctrol_move.h"

#include <utility>

namespace game {

void BossStartSequence::Describe(eng::Type<BossStartSequence>& type) {
  type.Field("bossTarget", &BossStartSequence::bossTarget)
      .Field("bossCameraPos", &BossStartSequence::bossCameraPos)
      .Field("isShow", &BossStartSequence::isShow)
      .Action("ShowBoss", &BossStartSequence::ShowBoss)
      .Action("ShowHpBar", &BossStartSequence::ShowHpBar)
      .Action("RemuseBoss", &BossStartSequence::RemuseBoss)
      .Action("RemuseBossAttack", &BossStartSequence::RemuseBossAttack);
}

// Setting the flag before the steps run means a second entry during the sequence finds it set and
// returns, so two chains of pans never overlap. With the default wait of 0, ShowBoss runs inside
// this call and needs no timer.
void BossStartSequence::OnTriggerEnter(eng::Collider& other) {
  if (isShow || other.gameObject().tag() != kPlayerTag) return;
  isShow = true;
  EntrySteps();
  if (const double wait = ShowBossSeconds(); wait > 0) {
    After(wait, [this] { ShowBoss(); });
  } else {
    ShowBoss();
  }
}

void BossStartSequence::ShowBoss() {
  if (!bossCameraPos) eng::log::Error("{}: no boss camera point; the camera stays where it is", Path());
  // A missing camera point becomes a null target. Pan then only waits, so the bar step still
  // follows.
  Pan(bossCameraPos ? bossCameraPos.get() : nullptr, [this] { ShowHpBar(); });
}

void BossStartSequence::ShowHpBar() {
  if (bossTarget) {
    FillHpBar();
  } else {
    eng::log::Error("{}: no boss to start", Path());
  }
  // The wait starts with or without a boss, so the chain still reaches RemuseBossAttack, where the
  // paused game is resumed.
  After(HpBarSeconds(), [this] { RemuseBoss(); });
}

void BossStartSequence::RemuseBoss() {
  auto* hero = world().FindObjectOfType<BasePlayer>();
  if (!hero) eng::log::Error("{}: no hero to give the camera back to", Path());
  Pan(hero ? &hero->gameObject() : nullptr, [this] { RemuseBossAttack(); });
}

// Each part has its own null check, so a missing camera, boss or record does not keep the game
// paused. The boss is let go before the game resumes, and AfterRecordStarts comes last.
void BossStartSequence::RemuseBossAttack() {
  if (eng::CameraFollow* follow = eng::CameraFollow::Main()) CamerCtrolMove::RestoreFollowSmoothing(*follow);
  if (bossTarget) ReleaseBoss();
  if (GameManager* game = GameManager::Instance()) game->ResumeGame();
  if (auto* record = world().FindObjectOfType<BossFinghtRecord>()) {
    record->StartRecordFight();
  } else {
    eng::log::Error("{}: no fight record in the scene; the fight goes ungraded", Path());
  }
  AfterRecordStarts();
}

void BossStartSequence::PauseGame() {
  if (GameManager* game = GameManager::Instance()) game->PauseGame();
}

void BossStartSequence::DestroyShop(eng::Ref<eng::GameObject>& shop) {
  if (shop) world().Destroy(shop.get());
}

// The steps handed in capture a bare `this`. The handle is tested when the time is up, so a step
// is dropped if the trigger has been destroyed meanwhile.
void BossStartSequence::After(double seconds, Step step) {
  eng::Ref<BossStartSequence> self(this);
  world().scheduler().DelayedCall(*this, seconds, [self, step = std::move(step)] {
    if (self && step) step();
  });
}

void BossStartSequence::Pan(eng::GameObject* target, Step then) {
  CamerCtrolMove* pan = CamerCtrolMove::Main();
  if (!pan || !target) {
    if (!pan) eng::log::Error("{}: no camera pan on the main camera; the fight starts without it", Path());
    // The pan's time is kept even without a pan. With no camera pan and an HpBarSeconds of 4,
    // RemuseBossAttack comes 1.5 + 4 + 1.5 = 7 seconds after ShowBoss.
    After(kPanSeconds, std::move(then));
    return;
  }
  pan->MoveTo(kPanSeconds, target->transform().position(), std::move(then), target);
}

}  // namespace game
