// The beast's timers, charge, hits, death and bullet.
#include "bosses/final/train_boss.h"

#include "bosses/boss_hp_bar.h"
#include "bosses/final/plant_glass.h"
#include "engine/animation/animator.h"
#include "engine/content/pool.h"
#include "engine/content/templates.h"
#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "services/mission_service.h"
#include "mechanisms/player_zone.h"
#include "player/base_player.h"
#include "services/angles.h"

#include <cmath>

namespace game {

namespace {
// Names of the animator's bools. SetPose turns one on and clears the rest, so a new pose has to
// join its loop or it would stay set beside the others.
constexpr const char* kIdle = "is_idel";
constexpr const char* kReady = "is_readypower";
constexpr const char* kFire = "is_fire";
constexpr const char* kSprint = "is_sprint";
constexpr const char* kHitPs = "hitPs";
}  // namespace

// The scene's "Bosshp" goes into the plain sceneHp_. OnStart copies it into the guarded values
// that the fight reads.
void TrainBoss::Describe(eng::Type<TrainBoss>& type) {
  type.Base<BaseEnemy>()
      .Field("hurtEffectPs", &TrainBoss::hurtEffectPs)
      .Field("fireRate", &TrainBoss::fireRate)
      .Field("sprintRate", &TrainBoss::sprintRate)
      .Field("Bosshp", &TrainBoss::sceneHp_)
      .Field("isStartFire", &TrainBoss::isStartFire)
      .Field("bullet", &TrainBoss::bullet)
      .Field("bulletPos", &TrainBoss::bulletPos)
      .Field("bossBar", &TrainBoss::bossBar)
      .Action("ShowHpBar", &TrainBoss::ShowHpBar)
      .Action("CallFireBullent", &TrainBoss::CallFireBullent)
      .Action("CallFireOver", &TrainBoss::CallFireOver)
      .Action("CallSprintAnim", &TrainBoss::CallSprintAnim)
      .Action("AnimCallDieOver", &TrainBoss::AnimCallDieOver);
}

// The comparison is by pointer, not by text, so callers must pass one of the constants above.
// Another string with the same letters could leave all four bools off.
void TrainBoss::SetPose(const char* on) {
  eng::Animator* a = animator();
  if (!a) return;
  for (const char* p : {kIdle, kReady, kFire, kSprint}) a->SetBool(p, p == on);
}

void TrainBoss::Reinit() { SetPose(kIdle); }

// The base Reinit is called by name because this class's override only resets the pose. Current
// health is set last, from the guarded maximum.
void TrainBoss::OnStart() {
  bosshp_.Set(sceneHp_);
  BaseEnemy::Reinit();
  Reinit();
  bosscurhp_.Set(bosshp_.Get());
}

void TrainBoss::ShowHpBar() {
  if (bosshpBar || bossBar.empty()) return;
  eng::GameObject* bar = world().Service<eng::Templates>().Instantiate(bossBar.path);
  bosshpBar.Reset(bar ? bar->GetComponent<BossHpBar>() : nullptr);
  if (!bosshpBar) {
    eng::log::Error("{}: \"{}\" gives no boss bar", Path(), bossBar.path);
    return;
  }
  // The scene value stands in while the guarded maximum is not above zero, as when the bar is
  // asked for before OnStart has filled it.
  const int full = bosshp_.Get() > 0 ? bosshp_.Get() : sceneHp_;
  bosshpBar->Init(static_cast<float>(full), static_cast<float>(full));
  bar->SetActive(true);
  bosshpBar->UpdateHPBar(static_cast<float>(full));
}

void TrainBoss::ShowHp() {
  if (bosshpBar) bosshpBar->UpdateHPBar(static_cast<float>(bosscurhp_.Get()));
}

// Nothing runs until isStartFire is set. After that the animator's state decides what the boss may
// do, and health at zero starts the death once, guarded by startDie.
void TrainBoss::OnUpdate() {
  if (!isStartFire) return;
  if (!hero) hero.Reset(world().FindObjectOfType<BasePlayer>());
  if (bosscurhp_.Get() <= 0) {
    if (!startDie) Anim_Die(0);
    return;
  }
  eng::Animator* a = animator();
  // Without an animator the state is an empty string, which falls to the last branch, so the
  // attack timers still run.
  const std::string state = a ? a->GetCurrentStateName() : std::string();
  if (state == "fire") {
    SetMoveDircetion();
    StopMoving();
  } else if (state == "readypower") {
    SetMoveDircetion();
  } else {
    // Only a running charge can touch the hero. The wind-up state above merely keeps facing him
    // and starts no new attack.
    if (state == "sprint") TestChargeHit();
    SetMoveDircetion();
    AttackPlayer();
  }
}

void TrainBoss::SetMoveDircetion() {
  if (!hero) return;
  eng::Vec3 s = transform().localScale();
  // The absolute value keeps the sprite's size while the sign gives the side. A boss at x 200 with
  // the hero at 120 gets a negative scale; equal positions give a positive one.
  s.x = transform().position().x > hero->transform().position().x ? -std::fabs(s.x) : std::fabs(s.x);
  transform().SetLocalScale(s);
}

// The shot is tested first, so when both timers are due it wins and the charge waits for a later
// call. Each timer restarts when its wind-up begins, not when the attack ends.
void TrainBoss::AttackPlayer() {
  const double t = world().time().time;
  if (t - startFireTime > fireRate) {
    startFireTime = t;
    SetPose(kFire);
  } else if (t - startSprintTime > sprintRate) {
    startSprintTime = t;
    SetPose(kReady);
  } else if (!(animator() && animator()->GetCurrentStateName() == "sprint")) {
    // Skipped during a sprint, since clearing that bool each frame would work against the charge.
    // CallFireOver brings the idle pose back when the move ends.
    SetPose(kIdle);
  }
}

void TrainBoss::CallFireBullent() {
  const eng::Vec3 at = bulletPos ? bulletPos->transform().position() : transform().position();
  eng::GameObject* o = bullet.empty() ? nullptr : world().Service<eng::Templates>().Instantiate(bullet.path, at, 0);
  if (!o) {
    eng::log::Error("{}: no bullet \"{}\"", Path(), bullet.path);
    return;
  }
  // The place must be set before Init, which works out the aim from the bullet's own position.
  o->transform().SetPosition(at);
  if (auto* b = o->GetComponent<TrainBossBullet>()) b->Init();
  o->SetActive(true);
}

// Shared end of a shot and of a charge: it forces the idle state and also clears the bools, so no
// old pose stays requested.
void TrainBoss::CallFireOver() {
  if (eng::Animator* a = animator()) a->Play("idel");
  SetPose(kIdle);
}

// Clears the once-per-charge flag, then runs to the x the hero has at this moment. He can step
// away, as the target is not updated. With no hero the charge ends at once.
void TrainBoss::CallSprintAnim() {
  isHitPlayer = false;
  SetPose(kSprint);
  if (!hero) hero.Reset(world().FindObjectOfType<BasePlayer>());
  if (!hero) {
    CallFireOver();
    return;
  }
  const float x = transform().position().x, to = hero->transform().position().x;
  // Guards the division below. At moveSpeed 50 a distance of 200 takes 4 seconds; a zero or
  // negative speed counts as 1.
  const float speed = moveSpeed > 0 ? moveSpeed : 1;
  world()
      .scheduler()
      .MoveX(gameObject(), to, std::fabs(x - to) / speed)
      .SetTarget(&gameObject())
      .OnComplete([this] { CallFireOver(); });
}

void TrainBoss::TestChargeHit() {
  if (isHitPlayer) return;
  const eng::Vec3 p = transform().position();
  // The circle's centre is 10 below the boss and its radius 30, so it reaches from 40 below to 20
  // above his position.
  eng::Collider* c = eng::Physics2D::Of(world()).OverlapCircle({p.x, p.y - kChargeHitBelow}, kChargeHitRadius,
                                                               eng::Layers::Mask({"player"}));
  if (!c) return;
  if (auto* bp = c->gameObject().GetComponentInParent<BasePlayer>()) bp->BeAttack(attackNum);
  isHitPlayer = true;
}

void TrainBoss::BeAttack(float attNum, eng::Vec2 hitPoint, float scaleX, int pVector) {
  if (bosscurhp_.Get() <= 0) {
    curMoveSpeed = 0;
    return;
  }
  // The cast drops fractions: a hit of 2.9 takes 2 and one of 0.9 takes nothing.
  bosscurhp_.Set(bosscurhp_.Get() - static_cast<int>(attNum));
  eng::log::Debug(" Bosscurhp = {}   attNum = {}", bosscurhp_.Get(), attNum);
  eng::Pool& pool = world().Service<eng::Pool>();
  if (!bloodPs.empty())
    if (eng::GameObject* blood = pool.Spawn(bloodPs.path)) {
      // A scaleX of zero or less goes to both axes, so -1 turns the blood over horizontally and
      // vertically.
      blood->transform().SetLocalScale(scaleX > 0 ? eng::Vec3(1, 1, 1) : eng::Vec3(scaleX, scaleX, 1));
      blood->transform().SetPosition(eng::Vec3(hitPoint, blood->transform().position().z));
    }
  if (!hurtEffectPs.empty())
    if (eng::GameObject* hurt = pool.Spawn(hurtEffectPs.path))
      hurt->transform().SetPosition(eng::Vec3(hitPoint, hurt->transform().position().z));
  if (bosscurhp_.Get() <= 0) {
    StopMoving();
    LayDown();
    bosscurhp_.Set(0);
    // With a direction the death starts here. With 0 it is left to OnUpdate, which finds the
    // health at zero and startDie still false.
    if (pVector != 0) {
      startDie = true;
      Anim_Die(pVector);
    }
  }
  ShowHp();
  if (gameObject().activeInHierarchy()) StartHitFlash();
}

// A bomb brings no hit point, so the blood appears at the boss's own position. A fatal one starts
// the death directly, without waiting for OnUpdate.
void TrainBoss::BeBomb(float attNum) {
  if (bosscurhp_.Get() <= 0) return;
  bosscurhp_.Set(bosscurhp_.Get() - static_cast<int>(attNum));
  if (!bloodPs.empty()) world().Service<eng::Templates>().Instantiate(bloodPs.path, transform().position(), 0);
  if (bosscurhp_.Get() <= 0) {
    StopMoving();
    LayDown();
    bosscurhp_.Set(0);
    Anim_Die(0);
  }
  ShowHp();
}

// Setting startDie keeps OnUpdate from starting the death again. At a time scale of 0.3, the half
// game second before the clip lasts about 1.7 real seconds.
void TrainBoss::Anim_Die(int) {
  startDie = true;
  world().SetTimeScale(kDeathTimeScale);
  world().scheduler().DelayedCall(*this, kDieClipDelay, [this] {
    if (eng::Animator* a = animator()) a->Play("die");
  });
  // Captures the world and not the boss, because AnimCallDieOver destroys him and the normal time
  // scale must return regardless.
  world().scheduler().FreeDelayedCall(kTimeBackDelay, [w = &world()] { w->SetTimeScale(1); });
}

// Completes the side mission and calls the glass before removing the boss. Without a PlantGlass in
// the world the removal still happens, but nothing is called.
void TrainBoss::AnimCallDieOver() {
  MissionService::CompleteSide(kTrainSideMission);
  if (eng::Animator* a = animator()) a->SetEnabled(false);
  if (auto* glass = world().FindObjectOfType<PlantGlass>()) glass->CallSadaFire();
  world().Destroy(&gameObject());
}

// --- bullet ----------------------------------------------------------------------------------

void TrainBossBullet::Describe(eng::Type<TrainBossBullet>& type) {
  type.Base<GamePause>()
      .Field("aliveTime", &TrainBossBullet::aliveTime)
      .Field("attackNum", &TrainBossBullet::attackNum)
      .Field("moveSpeed", &TrainBossBullet::moveSpeed);
}

// Takes the aim once, so the bullet doesn't follow the hero. If he is 30 to the right and 30 up,
// the rotation is 45 degrees, and OnUpdate then flies along the turned right axis.
void TrainBossBullet::Init() {
  fireTime_ = world().time().time;
  bp.Reset(world().FindObjectOfType<BasePlayer>());
  if (!bp) {
    world().Destroy(&gameObject());
    return;
  }
  const eng::Vec3 from = transform().position(), to = bp->transform().position();
  transform().SetRotation(std::atan2(to.y - from.y, to.x - from.x) * kDegreesPerRadian);
}

void TrainBossBullet::OnUpdate() {
  if (world().time().time - fireTime_ > aliveTime) {
    world().Destroy(&gameObject());
    return;
  }
  const eng::Vec2 step = transform().right() * (moveSpeed * static_cast<float>(world().time().deltaTime));
  transform().Translate(eng::Vec3(step, 0));
}

// Only the hero and objects named "groundStone" stop the bullet; it passes through others.
// isAttack makes the first such contact the last, so touching two colliders can't hurt twice.
void TrainBossBullet::OnTriggerEnter(eng::Collider& other) {
  if (isAttack) return;
  eng::GameObject& o = other.gameObject();
  const bool hero = PlayerTagged(o);
  if (!hero && o.name() != "groundStone") return;
  if (hero)
    if (auto* p = o.GetComponentInParent<BasePlayer>()) p->BeAttack(attackNum);
  isAttack = true;
  world().Service<eng::Pool>().Spawn(kHitPs, transform().position());
  world().Destroy(&gameObject());
}

}  // namespace game
