// The bug fight's states, steering, hits, eating and the common part of its death.
#include "bosses/bug/bug_boss_fight.h"

#include "bosses/bug/earn_small_bug.h"
#include "bosses/bug/throw_anim_controller.h"
#include "engine/content/pool.h"
#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/scheduler.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/render/camera_follow.h"
#include "engine/render/particle_system.h"
#include "enemies/bugs/small_bug.h"
#include "enemies/coins/coin_drop.h"
#include "player/base_player.h"
#include "services/event_service.h"
#include "services/events.h"
#include "services/game_manager.h"
#include "services/sound_manager.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {
// Pose writes each of these on every change, so exactly one is true afterwards. A pose flag
// missing from the list would never be set, and no flag at all would then be true.
constexpr const char* kFlags[] = {"move", "ready_roll", "roll", "roll_over", "change", "move2",
                                  "ready_throw", "throw", "throw_over", "eat", "ready_rolling"};

void Show(const eng::Ref<eng::GameObject>& o, bool on) {
  if (o) o->SetActive(on);
}
}  // namespace

// The names given to Action and Routine are keys: StartRoutine and StopRoutine below find
// RollShake and BeAttackEffect by them, so the strings must match. RollShake is virtual, so the
// pointer registered here runs the derived boss's version.
void BugBossFight::Describe(eng::Type<BugBossFight>& type) {
  type.Base<BaseBoss>()
      .Field("hurtEffect", &BugBossFight::hurtEffect)
      .Field("rollTime", &BugBossFight::rollTime)
      .Field("moveSpeed", &BugBossFight::moveSpeed)
      .Field("rollSpeed", &BugBossFight::rollSpeed)
      .Field("maxRollSpeed", &BugBossFight::maxRollSpeed)
      .Field("moveVector", &BugBossFight::moveVector)
      .Field("readyRollingDelayTime", &BugBossFight::readyRollingDelayTime)
      .Field("changeHp", &BugBossFight::changeHp)
      .Field("startPos", &BugBossFight::startPos)
      .Field("randomX", &BugBossFight::randomX)
      .Field("rollEffect", &BugBossFight::rollEffect)
      .Field("bossRbody2d", &BugBossFight::bossRbody2d)
      .Field("smallBugNums", &BugBossFight::smallBugNums)
      .Field("ps1", &BugBossFight::ps1)
      .Field("ps2", &BugBossFight::ps2)
      .Field("ps3", &BugBossFight::ps3)
      .Field("ps4", &BugBossFight::ps4)
      .Field("ps5", &BugBossFight::ps5)
      .Field("psReady", &BugBossFight::psReady)
      .Field("bossContiner", &BugBossFight::bossContiner)
      .Field("rollDelayTime", &BugBossFight::rollDelayTime)
      .Field("eatPointA", &BugBossFight::eatPointA)
      .Field("eatPointB", &BugBossFight::eatPointB)
      .Field("throwTime", &BugBossFight::throwTime)
      .Field("throwDelayTime", &BugBossFight::throwDelayTime)
      .Field("throwGo", &BugBossFight::throwGo)
      .Field("esb", &BugBossFight::esb)
      .Field("changeEffect", &BugBossFight::changeEffect)
      .Field("dieSp", &BugBossFight::dieSp)
      .Field("dieEffect", &BugBossFight::dieEffect)
      .Field("beHitStage1Ps", &BugBossFight::beHitStage1Ps)
      .Field("beHitStage2Ps", &BugBossFight::beHitStage2Ps)
      .Field("pointA", &BugBossFight::pointA)
      .Field("pointB", &BugBossFight::pointB)
      .Field("changePs1", &BugBossFight::changePs1)
      .Field("changePs2", &BugBossFight::changePs2)
      .Field("changePs3", &BugBossFight::changePs3)
      .Field("changePs4", &BugBossFight::changePs4)
      .Field("changePs5", &BugBossFight::changePs5)
      .Field("changePs6", &BugBossFight::changePs6)
      .Field("changePs7", &BugBossFight::changePs7)
      .Field("changePs8", &BugBossFight::changePs8)
      .Action("CallReadyPs", &BugBossFight::CallReadyPs)
      .Action("ReadyRollOverCall", &BugBossFight::ReadyRollOverCall)
      .Action("RollOverCall", &BugBossFight::RollOverCall)
      .Action("PlayChangePs", &BugBossFight::PlayChangePs)
      .Action("ChangeOverCall", &BugBossFight::ChangeOverCall)
      .Action("ReadyThrowOverCall", &BugBossFight::ReadyThrowOverCall)
      .Action("ThrowOverCall", &BugBossFight::ThrowOverCall)
      .Action("EatBugs", &BugBossFight::EatBugs)
      .Action("BearnBugs", &BugBossFight::BearnBugs)
      .Action("ChangeDieSp", &BugBossFight::ChangeDieSp)
      .Action("SHowChangeAnim", &BugBossFight::SHowChangeAnim)
      .Action("ShowChangeAnimOver", &BugBossFight::ShowChangeAnimOver)
      .Action("CallResumeTime", &BugBossFight::CallResumeTime)
      .Action("CallDie", &BugBossFight::CallDie)
      .Action("Reinit", &BugBossFight::Reinit)
      .Routine("RollShake", &BugBossFight::RollShake)
      .Routine("BeAttackEffect", &BugBossFight::BeAttackEffect);
}

double BugBossFight::Now() const { return world().time().time; }

void BugBossFight::OnCreate() {
  BaseBoss::OnCreate();
  anim = gameObject().GetComponent<eng::Animator>();
  sp = gameObject().GetComponent<eng::SpriteRenderer>();
}

// Puts the fight in its first stage and keeps the starting health in _tempHp, which Reinit
// restores.
void BugBossFight::OnStart() {
  HideRollVisuals();
  Show(psReady, false);
  bStatus = BossStatus::Moving;
  bStage = BossStage::First;
  _tempHp = static_cast<float>(Hp());
}

void BugBossFight::HideRollVisuals() {
  Show(rollEffect, false);
  for (auto* p : {&ps1, &ps2, &ps3, &ps4, &ps5}) Show(*p, false);
}

// --- state setters ----------------------------------------------------------------------------

void BugBossFight::Pose(BossStatus status, float speed, BossStage stage, const char* flag) {
  // The status is stored before the animator check, so the logic moves on even without an
  // animator. The stage argument sets only the animator's parameter; bStage is changed elsewhere.
  bStatus = status;
  if (!anim) return;
  anim->speed = speed;
  anim->SetInteger("stage", stage == BossStage::Second ? 2 : 1);
  for (const char* f : kFlags) anim->SetBool(f, std::string_view(f) == flag);
}

void BugBossFight::Moving(BossStage stage) { Pose(BossStatus::Moving, 1, stage, "move"); }
void BugBossFight::ReadyRoll(BossStage stage) { Pose(BossStatus::ReadyRoll, 0.8f, stage, "ready_roll"); }

void BugBossFight::ReadyRolling() {
  Pose(BossStatus::ReadyRolling, 1, BossStage::First, "ready_rolling");
  // OnUpdate measures the spin-up from this moment and starts the real roll once
  // readyRollingDelayTime has passed.
  readyRollingStartTime = static_cast<float>(Now());
  PlaySoundEffect("ChongZiXingTai1FangGun");
}

// The shake runs as a named routine so that RollOver can stop it. The start time limits the roll
// to rollTime.
void BugBossFight::Rolling(BossStage stage) {
  Pose(BossStatus::Rolling, 1, stage, "roll");
  StartRoutine("RollShake");
  startRollTime = static_cast<float>(Now());
}

void BugBossFight::RollOver(BossStage stage) {
  for (auto* p : {&ps1, &ps2, &ps3, &ps4, &ps5}) Show(*p, false);
  StopRoutine("RollShake");
  Show(rollEffect, false);
  // Walk allows the next roll only when rollDelayTime has passed since this moment.
  endRollTime = static_cast<float>(Now());
  // Undoes the spin that RollMotion built up, so the boss does not walk on tilted.
  transform().SetLocalRotation(0);
  Pose(BossStatus::RollOver, 1, stage, "roll_over");
}

// Sets the status directly instead of through Pose, so the animator keeps its current clip for two
// seconds while the camera turns to the boss. The Change status makes OnUpdate hold the boss still
// until Move2 replaces it.
void BugBossFight::ChangeFasion() {
  bStatus = BossStatus::Change;
  if (auto* follow = world().FindObjectOfType<eng::CameraFollow>()) {
    follow->RemoveAllCameraTargets();
    follow->AddCameraTarget(gameObject());
  }
  world().scheduler().DelayedCall(*this, 2, [this] { SHowChangeAnim(); });
}

void BugBossFight::SHowChangeAnim() {
  bStage = BossStage::Second;
  // The status stays Change and the animator's stage stays 1, although bStage is already Second;
  // Move2 raises the animator's stage to 2 when the change is over.
  Pose(bStatus, 0.6f, BossStage::First, "change");
  Show(changeEffect, true);
  PlaySoundEffect("ChongZi2XingTaiBianShenYin");
}

void BugBossFight::Move2() {
  Pose(BossStatus::Moving_2, 1, BossStage::Second, "move2");
  startThrowTime = static_cast<float>(Now());
}

void BugBossFight::ReadyThrow() { Pose(BossStatus::ReadyThrow, 1, BossStage::Second, "ready_throw"); }

// Starts the throw clip, the throwing object and the small bug source together. OnUpdate ends the
// throw after throwTime, counted from the time stored here.
void BugBossFight::Throw() {
  Pose(BossStatus::Throwing, 0.5f, BossStage::Second, "throw");
  startThrowTime = static_cast<float>(Now());
  if (throwGo)
    if (auto* t = throwGo->GetComponent<ThrowAnimController>()) t->StartThrow();
  if (esb) {
    // The direction is handed over before the start, so the first bug already goes the way the
    // boss faces.
    esb->moveVector = moveVector;
    esb->StartEarn();
  }
}

void BugBossFight::ThrowOver() {
  Pose(BossStatus::ThrowOver, 1, BossStage::Second, "throw_over");
  if (throwGo)
    if (auto* t = throwGo->GetComponent<ThrowAnimController>()) t->CallThrowOver();
}

void BugBossFight::Eat() { Pose(BossStatus::Eat, 1, BossStage::Second, "eat"); }

// --- key-frame calls ---------------------------------------------------------------------------

void BugBossFight::CallReadyPs() {
  if (psReady) {
    psReady->SetActive(true);
    // moveVector is 1 or -1, so using it as the x scale mirrors the effect with the boss's facing.
    psReady->transform().SetLocalScale(eng::Vec3(static_cast<float>(moveVector), 1, 1));
    if (auto* ps = psReady->GetComponent<eng::ParticleSystem>()) ps->Play();
  }
  PlaySoundEffect("ChongZiXingTai1PaoXiao");
}

void BugBossFight::ReadyRollOverCall(int) { ReadyRolling(); }

// Level 1 returns to the first stage's walk, any other value to the second stage. The walk is what
// allows another roll or the change of form.
void BugBossFight::RollOverCall(int level) { Moving(level == 1 ? BossStage::First : BossStage::Second); }

void BugBossFight::PlayChangePs(int num) {
  const eng::Ref<eng::GameObject>* effects[] = {&changePs1, &changePs2, &changePs3, &changePs4,
                                                &changePs5, &changePs6, &changePs7, &changePs8};
  // Numbers 1 to 8 map to indexes 0 to 7. Any other number shows no effect, but the shake event
  // below is still published.
  if (num >= 1 && num <= 8) Show(*effects[num - 1], true);
  world().Service<EventService>().GetEvent<BugBossRollShakeEvent>().Publish();
}

// Ends the change of form: the game resumes at once and is told so again a second later, and the
// camera returns to the player after 1.2 s. Move2 clears the Change status that kept the boss
// still.
void BugBossFight::ChangeOverCall() {
  if (GameManager* game = GameManager::Instance()) game->ResumeGame();
  world().scheduler().DelayedCall(*this, 1, [] {
    if (GameManager* game = GameManager::Instance()) game->ResumeGame();
  });
  world().scheduler().DelayedCall(*this, 1.2, [this] { ShowChangeAnimOver(); });
  Move2();
  // Counts as the end of a throw, so the first real one has to wait throwDelayTime.
  endThrowTime = static_cast<float>(Now());
}

void BugBossFight::ShowChangeAnimOver() {
  auto* follow = world().FindObjectOfType<eng::CameraFollow>();
  auto* player = world().FindObjectOfType<BasePlayer>();
  // Checked before the targets are cleared, so the camera stays on the boss if the player cannot
  // be found.
  if (!follow || !player) return;
  follow->RemoveAllCameraTargets();
  follow->AddCameraTarget(player->gameObject());
}

// Closes the throw: the wait for the next one starts now, the small bug source stops, and the boss
// walks again.
void BugBossFight::ThrowOverCall() {
  endThrowTime = static_cast<float>(Now());
  if (esb) esb->StopEarn();
  Move2();
}

void BugBossFight::EatBugs() {
  PlaySoundEffect("ChongZiChiChongZiYin");
  // Looked up again at the bite, because the bugs Walk2 saw may have moved away since. If none is
  // left the boss walks on and the loop does nothing.
  const auto bugs = CheckHaveBugs();
  if (bugs.empty()) Move2();
  for (eng::GameObject* bug : bugs) {
    // Each bug heals on its own, with the result capped at kMostHp after every step.
    SetHp(std::min(Hp() + kEatHeal, kMostHp));
    if (auto* small = bug->GetComponent<SmallBug>()) small->BeEat();
  }
  // Called once after all bugs, so the bar receives a single update with the summed healing.
  ShowHp();
}

void BugBossFight::ChangeDieSp() {
  if (sp && !dieSp.path.empty()) sp->SetPicture(dieSp.path);
}

void BugBossFight::CallResumeTime() { world().SetTimeScale(1); }

// BugBossCut comes here directly and BugBoss after its delay. The boss is stopped first, then the
// derived class plays its own ending.
void BugBossFight::CallDie() {
  if (bossRbody2d) bossRbody2d->SetVelocity(eng::Vec2(0, 0));
  PlayeDieEffect();
}

// The part both bosses share. Each derived PlayeDieEffect calls it first and then adds its own
// removal.
void BugBossFight::PlayeDieEffectCommon() {
  if (esb) esb->StopEarn();
  PlaySoundEffect("ChongZiSiWangYin");
  Show(throwGo, false);
  if (anim) anim->SetEnabled(false);
  Show(dieEffect, true);
}

// --- queries -----------------------------------------------------------------------------------

eng::GameObject* BugBossFight::SearchPlayer() {
  // The two points are opposite corners of the sight area; without either, the boss sees nobody
  // and falls back to FollowUnseenHero.
  if (!pointA || !pointB) return nullptr;
  const eng::Vec3 a = pointA->transform().position(), b = pointB->transform().position();
  eng::Collider* hit = eng::Physics2D::Of(world()).OverlapArea(eng::Vec2(a.x, a.y), eng::Vec2(b.x, b.y),
                                                              eng::Layers::Mask({"player"}));
  return hit ? &hit->gameObject() : nullptr;
}

std::vector<eng::GameObject*> BugBossFight::CheckHaveBugs() {
  std::vector<eng::GameObject*> bugs;
  if (!eatPointA || !eatPointB) return bugs;
  const eng::Vec3 a = eatPointA->transform().position(), b = eatPointB->transform().position();
  for (eng::Collider* c : eng::Physics2D::Of(world()).OverlapAreaAll(eng::Vec2(a.x, a.y), eng::Vec2(b.x, b.y),
                                                                    eng::Layers::Mask({"enemy"}))) {
    eng::GameObject* o = &c->gameObject();
    // The enemy layer can hold other things, so the object's name decides. The name is lowered
    // first, which requires kPoolName to be lower case.
    if (eng::ToLower(o->name()).find(SmallBug::kPoolName) == std::string::npos) continue;
    // A bug with several colliders is reported once per collider; without this test it would heal
    // the boss several times.
    if (std::find(bugs.begin(), bugs.end(), o) == bugs.end()) bugs.push_back(o);
  }
  return bugs;
}

int BugBossFight::CountSmallBugs() const { return static_cast<int>(world().FindObjectsOfType<SmallBug>().size()); }

void BugBossFight::SetMoveToTargetDircetion(eng::Vec3 target) {
  const float x = bossContiner ? bossContiner->transform().position().x : transform().position().x;
  // Gives -1 when the target is to the left and 1 otherwise, including when both are at the same
  // x.
  moveVector = x > target.x ? -1 : 1;
  if (esb) esb->moveVector = moveVector;
}

void BugBossFight::RollAttack(eng::GameObject& player) {
  if (auto* hero = player.GetComponent<BasePlayer>()) hero->BeAttack(attackNum);
}

// --- the frame ---------------------------------------------------------------------------------

void BugBossFight::SetVelocityX(float vx) {
  // The vertical speed is passed through unchanged, so walking and rolling do not cancel a fall.
  if (bossRbody2d) bossRbody2d->SetVelocity(eng::Vec2(vx, bossRbody2d->velocity().y));
}

void BugBossFight::FaceByVector() {
  eng::Vec3 s = transform().localScale();
  // The absolute value makes repeated calls harmless: a scale of 1.2 facing left becomes -1.2 and
  // stays there instead of flipping every frame.
  s.x = static_cast<float>(moveVector) * std::abs(s.x);
  transform().SetLocalScale(s);
}

// Decides mostly by the animator's current state name, not by bStatus, so a pose requested by a
// setter takes effect here once the animator has entered its clip. Death is tested first, then the
// change of form, and both leave the frame early.
void BugBossFight::OnUpdate() {
  // Runs through game pauses: the change of form animates while the rest of the level is frozen.
  if (Hp() < 1) {
    if (!isDie) {
      // Set before BeginDeath so that later frames, with health still below 1, do not start the
      // death again.
      isDie = true;
      BeginDeath();
    }
    return;
  }
  if (!_playerTransform)
    if (auto* player = world().FindObjectOfType<BasePlayer>()) _playerTransform = &player->gameObject();
  // Stands before the state tests because the animator may still be in the walking clip, whose
  // branch would move the boss.
  if (bStatus == BossStatus::Change) {
    if (bossRbody2d) bossRbody2d->SetVelocity(eng::Vec2(0, 0));
    return;
  }
  if (!anim) return;
  const std::string& state = anim->GetCurrentStateName();
  auto still = [this] {
    if (bossRbody2d) bossRbody2d->SetVelocity(eng::Vec2(0, 0));
  };
  if (state == "stage_1_rolling") {
    if (Now() - startRollTime > rollTime) {
      still();
      RollOver(bStage);
    } else {
      RollMotion(true);
    }
  } else if (state == "stage_1_roll_over" || state == "stage_1_ready_roll" || state == "stage_change" ||
             state == "stage_2_throw_ready" || state == "stage_2_throw_over" || state == "stage_2_eat") {
    still();
  } else if (state == "stage_1_move") {
    Walk();
    // Hits never change the form: health at the threshold changes it at the next walk.
    if (Hp() <= changeHp && bStage == BossStage::First && bStatus != BossStatus::Change) {
      // The game is paused before the change begins, and ChangeOverCall resumes it. This method
      // keeps running in the pause, which lets it hold the boss still.
      if (GameManager* game = GameManager::Instance()) game->PauseGame();
      ChangeFasion();
    }
  } else if (state == "stage_1_ready_rolling") {
    still();
    // Until the delay has passed the boss spins on the spot, and its roll speed already climbs, so
    // the roll begins with some speed.
    if (Now() - readyRollingStartTime > readyRollingDelayTime)
      Rolling(BossStage::First);
    else
      RollMotion(false);
  } else if (state == "stage_2_move") {
    Walk2();
  } else if (state == "stage_2_throw") {
    if (Now() - startThrowTime > throwTime) {
      still();
      ThrowOver();
    }
  }
}

void BugBossFight::RollMotion(bool move) {
  // The turn is a fixed angle per call, and its sign follows the direction of the roll.
  transform().SetLocalRotation(transform().localRotation() + static_cast<float>(moveVector) * kSpinDegrees);
  if (rollEffect) {
    if (auto* r = rollEffect->GetComponent<eng::SpriteRenderer>()) r->flipX = moveVector < 1;
    rollEffect->SetActive(true);
  }
  // Zero means not started yet and takes the walking speed. After that the speed grows by
  // kRollRamp per second until it reaches maxRollSpeed and is held there.
  if (rollSpeed == 0)
    rollSpeed = moveSpeed;
  else if (rollSpeed >= maxRollSpeed)
    rollSpeed = maxRollSpeed;
  else
    rollSpeed += kRollRamp * static_cast<float>(world().time().deltaTime);
  // The dust sits on the far side of the movement: rolling right (1) puts it at x -10, rolling
  // left (-1) at 10.
  const float dustX = moveVector >= 1 ? -10.0f : 10.0f;
  // The first three dust objects share the height and depth of ps1, so moving ps1 moves all three.
  const float dustY = ps1 ? ps1->transform().localPosition().y : 0;
  const float dustZ = ps1 ? ps1->transform().localPosition().z : 0;
  for (auto* p : {&ps1, &ps2, &ps3})
    if (*p) {
      // The dust trails behind the roll: mirrored with the facing (a side view has no yaw).
      (*p)->transform().SetLocalPosition(eng::Vec3(dustX, dustY, dustZ));
      (*p)->transform().SetLocalScale(eng::Vec3(static_cast<float>(-moveVector), 1, 1));
    }
  for (auto* p : {&ps1, &ps2, &ps3, &ps4, &ps5}) Show(*p, true);
  FaceByVector();
  // Skipped during the spin-up, where only the look of the roll is wanted.
  if (move) SetVelocityX(rollSpeed * static_cast<float>(moveVector));
}

void BugBossFight::Wander() {
  const float x = bossContiner ? bossContiner->transform().position().x : transform().position().x;
  const float d = x - startPos.x;
  // Turns back only outside the range and otherwise keeps its direction. With startPos.x at 100
  // and randomX at 30, the boss turns left past 130 and walks on until it is below 70.
  if (std::abs(d) > randomX) moveVector = d > 0 ? -1 : 1;
  if (esb) esb->moveVector = moveVector;
}

// A seen player is rolled at once the wait since the last roll is over; before that the boss just
// walks towards him. Starting a roll returns early, so no new walking speed is set in that frame.
void BugBossFight::Walk() {
  if (eng::GameObject* player = SearchPlayer()) {
    if (Now() - endRollTime > rollDelayTime) {
      ReadyRoll(bStage);
      return;
    }
    SetMoveToTargetDircetion(player->transform().position());
  } else {
    FollowUnseenHero();
  }
  SetVelocityX(moveSpeed * static_cast<float>(moveVector));
  FaceByVector();
}

void BugBossFight::FollowUnseenHero() {
  // Out of sight but not far above: head his way; else wander.
  if (_playerTransform && _playerTransform->transform().position().y - transform().position().y < kFollowRise) {
    const float x = bossContiner ? bossContiner->transform().position().x : transform().position().x;
    // Heads left only when the hero is more than kFollowDeadZone to the left, and right in every
    // other case.
    moveVector = x - _playerTransform->transform().position().x > kFollowDeadZone ? -1 : 1;
  } else {
    Wander();
  }
}

void BugBossFight::Walk2() {
  // Eating comes before everything else, so a bug within reach delays both walking and throwing.
  if (!CheckHaveBugs().empty()) {
    Eat();
    return;
  }
  if (eng::GameObject* player = SearchPlayer()) {
    SetMoveToTargetDircetion(player->transform().position());
    // A throw needs the wait to be over and fewer than smallBugNums small bugs in the world, which
    // limits how many the fight can pile up.
    if (Now() - endThrowTime > throwDelayTime && CountSmallBugs() < smallBugNums) {
      // The early return skips the call at the end, so the boss must be turned here or it could
      // throw facing the old way.
      FaceByVector();
      ReadyThrow();
      return;
    }
    SetVelocityX(moveSpeed * static_cast<float>(moveVector));
  } else {
    FollowUnseenHero();
    SetVelocityX(moveSpeed * static_cast<float>(moveVector));
  }
  FaceByVector();
}

// --- hits --------------------------------------------------------------------------------------

bool BugBossFight::Vulnerable() const {
  // In the second stage damage counts only around a throw; while walking or eating the boss loses
  // no health.
  return bStatus == BossStatus::ReadyThrow || bStatus == BossStatus::Throwing || bStatus == BossStatus::ThrowOver;
}

void BugBossFight::BeAttack(float Num, eng::Vec2 hitPoint, float scaleX) {
  // A positive scaleX gives the plain effect; otherwise its value is used as it is, so -1 mirrors
  // the effect.
  const eng::Vec3 scale = scaleX > 0 ? eng::Vec3(1, 1, 1) : eng::Vec3(scaleX, 1, 1);
  if (bStage == BossStage::First) {
    // At or below the threshold further hits do nothing, not even a flash or a coin, until the
    // walk has started the change. With changeHp 500 and health 520, a hit of 50 leaves 470 and
    // the next is ignored.
    if (Hp() <= changeHp) return;
    SetHp(Hp() - static_cast<int>(Num));
    TakeEffect(beHitStage1Ps, hitPoint, scale);
    TakeEffect(hurtEffect, hitPoint, eng::Vec3(1, 1, 1));
  } else if (bStage == BossStage::Second && Vulnerable()) {
    SetHp(Hp() - static_cast<int>(Num));
    TakeEffect(beHitStage2Ps, hitPoint, scale);
    TakeEffect(hurtEffect, hitPoint, eng::Vec3(1, 1, 1));
  }
  // Reached in the second stage even when the hit did no damage, so the boss still flashes and
  // drops a coin then.
  ShowHp();
  Flash();
  if (eng::GameObject* coin = world().Service<eng::Pool>().Spawn(kCoinPool, eng::Vec3(hitPoint, 0)))
    if (auto* drop = coin->GetComponent<CoinDrop>()) drop->Reset();
}

// Follows the same stage rules as BeAttack, but the effect appears at the boss's own position, the
// flash comes only with real damage, and no coin drops.
void BugBossFight::BeBombed(float attackNum_) {
  const eng::Vec3 at = transform().position();
  if (bStage == BossStage::First) {
    if (Hp() <= changeHp) return;
    SetHp(Hp() - static_cast<int>(attackNum_));
    Flash();
    TakeEffect(beHitStage1Ps, eng::Vec2(at.x, at.y), eng::Vec3(1, 1, 1));
  } else if (bStage == BossStage::Second && Vulnerable()) {
    SetHp(Hp() - static_cast<int>(attackNum_));
    Flash();
    TakeEffect(beHitStage2Ps, eng::Vec2(at.x, at.y), eng::Vec3(1, 1, 1));
  }
  ShowHp();
}

void BugBossFight::Flash() { StartRoutine("BeAttackEffect"); }

eng::Routine BugBossFight::BeAttackEffect() {
  if (sp) sp->color = eng::Color(1, 0, 0, 1);
  co_await eng::Seconds(0.1);
  if (sp) sp->color = eng::Color::White();
  // Only the newest flash may run on.
  StopRoutine("BeAttackEffect");
}

void BugBossFight::OnCollisionEnter(const eng::Collision& collision) {
  // Contacts matter only during the real roll; touching the boss while it walks or spins up has no
  // effect here.
  if (!collision.gameObject || bStatus != BossStatus::Rolling) return;
  // Lowered so that the comparison does not depend on how the tag is capitalised. Anything not
  // tagged player or ground counts as a wall.
  const std::string tag = eng::ToLower(collision.gameObject->tag());
  if (tag == "player")
    RollAttack(*collision.gameObject);
  else if (tag != "ground")
    WallImpact();
}

void BugBossFight::Reinit() {
  // Comes first so that a flash or shake still waiting cannot act on the state restored below.
  StopAllRoutines();
  HideRollVisuals();
  Show(psReady, false);
  ResetBursts();
  bStatus = BossStatus::Moving;
  bStage = BossStage::First;
  SetHp(static_cast<int>(_tempHp));
  transform().SetLocalRotation(0);
  // A flash cut off by the stop above would otherwise leave the boss red.
  if (sp) sp->color = eng::Color::White();
  // Makes OnUpdate search for the player again, in case the old object is no longer the right one.
  _playerTransform = nullptr;
  ShowHp();
}

}  // namespace game
