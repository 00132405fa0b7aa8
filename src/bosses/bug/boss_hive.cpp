// The birth sequence, each step the delayed continuation of the one before.
#include "bosses/bug/boss_hive.h"

#include "bosses/boss_hp_bar.h"
#include "bosses/bug/bug_boss.h"
#include "engine/animation/animator.h"
#include "engine/content/templates.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/camera_follow.h"
#include "services/mission_service.h"
#include "player/base_player.h"
#include "services/event_service.h"
#include "services/events.h"
#include "services/game_manager.h"
#include "services/game_settings.h"
#include "services/scene_effect_manager.h"

namespace game {

void BossHive::Describe(eng::Type<BossHive>& type) {
  type.Field("bugPos", &BossHive::bugPos)
      .Field("flyTime", &BossHive::flyTime)
      .Field("bugPrefab", &BossHive::bugPrefab)
      .Field("forceY", &BossHive::forceY)
      .Field("growUpBoss", &BossHive::growUpBoss)
      .Field("bigBugBoss", &BossHive::bigBugBoss)
      .Field("isDebug", &BossHive::isDebug)
      .Field("mainUi", &BossHive::mainUi)
      .Action("StartBuildeBugBoss", &BossHive::StartBuildeBugBoss)
      .Action("ShowBigBugBossOver", &BossHive::ShowBigBugBossOver);
}

void BossHive::OnUpdate() {
  if (!isDebug) return;
  // Cleared before the developer check, so the switch fires once and is used up even where the
  // birth is not allowed.
  isDebug = false;
  // A test switch: players never start the birth without the fight's trigger.
  if (GameSettings::Current().developer) StartBuildeBugBoss();
}

// First link of the chain. The small bug's flight ends in ShowScaleAnim, and each later step
// schedules or triggers the next, so a step that returns early ends the sequence there.
void BossHive::StartBuildeBugBoss() {
  const eng::Vec3 at = bugPos ? bugPos->transform().position() : transform().position();
  eng::GameObject* bug = world().Service<eng::Templates>().Instantiate(bugPrefab.path, at, 0);
  if (!bug) {
    eng::log::Error("{}: no small bug to hatch the boss from", gameObject().Path());
    return;
  }
  // Kept for ShowScaleAnim, which needs the place where the flight ended.
  _bugSmallBoss = bug;
  bug->transform().SetLocalScale(eng::Vec3(kBugStartScale, kBugStartScale, 1));
  if (auto* body = bug->GetComponent<eng::Rigidbody2D>()) body->AddImpulse(eng::Vec2(0, forceY));
  auto& scheduler = world().scheduler();
  scheduler.Scale(*bug, 1.0f, 0.1).SetTarget(bug);
  // Only x is tweened, which leaves the height to the impulse above; together they make the bug's
  // flight path.
  scheduler.LocalMoveX(*bug, bug->transform().localPosition().x - kFlyLeft, flyTime)
      .SetTarget(bug)
      .OnComplete([this] { ShowScaleAnim(); });
}

// Swaps the small bug for the growing one at the same spot. From here GrowUpBoss drives the
// sequence, and its RemuseScale returns control through ShowBigBugBossOver.
void BossHive::ShowScaleAnim() {
  if (!growUpBoss || !_bugSmallBoss) return;
  growUpBoss->transform().SetPosition(_bugSmallBoss->transform().position());
  growUpBoss->SetActive(true);
  // Called after activation; Show switches the animator on and sets its speed.
  if (auto* grow = growUpBoss->GetComponent<GrowUpBoss>()) grow->Show();
  _bugSmallBoss->SetActive(false);
}

void BossHive::ShowBigBugBossOver() {
  if (bigBugBoss && growUpBoss) {
    const eng::Vec3 own = bigBugBoss->transform().position();
    // The big boss takes over the growing bug's x but keeps its own height, so differently sized
    // bodies need not share an origin.
    bigBugBoss->transform().SetPosition(eng::Vec3(growUpBoss->transform().position().x, own.y, 0));
  }
  if (growUpBoss) growUpBoss->SetActive(false);
  if (bigBugBoss) bigBugBoss->SetActive(true);
  world().scheduler().DelayedCall(*this, kShowBarDelay, [this] { ShowOver(); });
}

// The bar exists only once BugBoss::OnStart has created it, which is why it is looked up here,
// after the big boss has been activated. If no boss or bar is found, the sequence still goes on.
void BossHive::ShowOver() {
  if (mainUi) mainUi->SetActive(true);
  if (auto* boss = world().FindObjectOfType<BugBoss>())
    if (boss->bosshpBar) {
      // Activated before PlayFillHp, because BugBoss created the bar inactive and the entrance
      // runs a routine and tweens on it.
      boss->bosshpBar->gameObject().SetActive(true);
      boss->bosshpBar->PlayFillHp();
    }
  world().scheduler().DelayedCall(*this, kCoverDelay, [this] { ShowHpOver(); });
}

void BossHive::ShowHpOver() {
  if (SceneEffectManager* effects = SceneEffectManager::Find(world())) effects->PlayOutEffect();
  world().scheduler().DelayedCall(*this, kCoveredSeconds, [this] { OpenOver(); });
}

// Runs between the out effect and the in effect, so the camera changes its target from the scene
// of the birth to the player during the transition.
void BossHive::OpenOver() {
  auto* follow = world().FindObjectOfType<eng::CameraFollow>();
  // Both must be found before the targets are cleared; otherwise the camera would be left with
  // nothing to follow.
  if (auto* player = world().FindObjectOfType<BasePlayer>(); follow && player) {
    follow->RemoveAllCameraTargets();
    follow->AddCameraTarget(player->gameObject());
  }
  if (SceneEffectManager* effects = SceneEffectManager::Find(world())) effects->PlayInEffect();
  if (GameManager* game = GameManager::Instance()) game->ResumeGame();
  world().scheduler().DelayedCall(*this, kSmoothDelay, [this] { ResumeCameSmooth(); });
}

void BossHive::ResumeCameSmooth() {
  if (auto* follow = world().FindObjectOfType<eng::CameraFollow>()) {
    follow->horizontalFollowSmoothness = eng::CameraFollow::kGameSmoothness;
    follow->verticalFollowSmoothness = eng::CameraFollow::kGameSmoothness;
  }
  // BugBoss::ShowHpBar answers this event: it makes sure the bar is visible and destroys the
  // remaining small bugs.
  world().Service<EventService>().GetEvent<ShowBossHpBarEvent>().Publish();
  GameManager* game = GameManager::Instance();
  // Missions belong to story mode only; elsewhere the sequence ends here.
  if (!game || !game->isStory) return;
  MissionService::CompleteSide(kMetTheBossMission);
  world().scheduler().DelayedCall(*this, kNextTipDelay, [this] { ShowNextSysTip(); });
}

void BossHive::ShowNextSysTip() { MissionService::AcceptSide(kBeatTheBossMission); }

void GrowUpBoss::Describe(eng::Type<GrowUpBoss>& type) {
  type.Field("continer", &GrowUpBoss::continer)
      .Action("Show", &GrowUpBoss::Show)
      .Action("ScaleBugBoss", &GrowUpBoss::ScaleBugBoss)
      .Action("GrowUpOver", &GrowUpBoss::GrowUpOver)
      .Action("RemuseScale", &GrowUpBoss::RemuseScale);
}

void GrowUpBoss::OnCreate() {
  if (auto* anim = gameObject().GetComponent<eng::Animator>()) anim->speed = kPlaySpeed;
}

void GrowUpBoss::Show() {
  if (auto* anim = gameObject().GetComponent<eng::Animator>()) {
    // Repeats the speed set in OnCreate and enables the animator, which GrowUpOver may have
    // switched off.
    anim->speed = kPlaySpeed;
    anim->SetEnabled(true);
  }
}

// The argument is ignored. Six round trips of 0.2 s make the pulse last 1.2 s, after which
// RemuseScale takes over.
void GrowUpBoss::ScaleBugBoss(int) {
  world()
      .scheduler()
      .Scale(gameObject(), kPulseScale, 0.1)
      .SetLoops(kPulses, eng::LoopType::PingPong)
      .SetTarget(this)
      .OnComplete([this] { RemuseScale(); });
}

void GrowUpBoss::GrowUpOver() {
  // The last pose stays: a disabled animator leaves what it last wrote.
  if (auto* anim = gameObject().GetComponent<eng::Animator>()) anim->SetEnabled(false);
}

void GrowUpBoss::RemuseScale() {
  // Puts the scale back to exactly 1 before the hand-back. Without a hive in continer the birth
  // stops here and the big boss is not shown.
  transform().SetLocalScale(eng::Vec3(1, 1, 1));
  if (continer)
    if (auto* hive = continer->GetComponent<BossHive>()) hive->ShowBigBugBossOver();
}

}  // namespace game
