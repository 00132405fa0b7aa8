// The spitting plant, its bullet, the plant row, the biting flower and the plant wall.
#include "mechanisms/hazards/plants.h"

#include "engine/animation/animator.h"
#include "engine/content/templates.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "services/angles.h"
#include "services/particle_auto_destruction.h"

#include <cmath>

namespace game {

// --- spitting plant -----------------------------------------------------------------------------

void GearPlantEnemy::Describe(eng::Type<GearPlantEnemy>& type) {
  type.Field("bullet", &GearPlantEnemy::bullet)
      .Field("fireRate", &GearPlantEnemy::fireRate)
      .Field("attackNum", &GearPlantEnemy::attackNum)
      .Field("mv", &GearPlantEnemy::mv)
      .Field("firePos", &GearPlantEnemy::firePos)
      .Field("startDelay", &GearPlantEnemy::startDelay)
      .Field("isOtherControll", &GearPlantEnemy::isOtherControll)
      .Action("Fire", &GearPlantEnemy::Fire)
      .Action("AnimCallFireBullet", &GearPlantEnemy::AnimCallFireBullet)
      .Action("CallBeAttack", &GearPlantEnemy::CallBeAttack);
}

void GearPlantEnemy::OnStart() {
  animator_.Reset(gameObject().GetComponent<eng::Animator>());
  // The delay moves the reference time forward and `fireRate` still has to pass after it: started
  // at 10 s with a delay of 2 and a rate of 3, the plant first spits just after 15 s.
  startFireTime_ = world().time().time + startDelay;
}

void GearPlantEnemy::OnUpdate() {
  if (isOtherControll) return;
  const double now = world().time().time;
  if (now - startFireTime_ <= fireRate) return;
  // Restarts from the current time, not from the time the spit was due, so lateness carries over:
  // a spit at 15.02 puts the next one after 18.02.
  startFireTime_ = now;
  Fire();
}

// Only raises the animator flag; the bullet is made in `AnimCallFireBullet`. A plant without an
// animator does nothing here.
void GearPlantEnemy::Fire() {
  if (animator_) animator_->SetBool(kAttack, true);
}

void GearPlantEnemy::AnimCallFireBullet() {
  // Lowered ahead of the early returns, so a plant without a bullet does not keep its attack flag
  // up.
  if (animator_) animator_->SetBool(kAttack, false);
  if (bullet.empty()) {
    eng::log::Error("{}: the plant has no bullet", Path());
    return;
  }
  const eng::Vec3 at = firePos ? firePos->transform().position() : gameObject().transform().position();
  eng::GameObject* shot = world().Service<eng::Templates>().Instantiate(bullet.path, at, 0);
  if (!shot) return;
  // Direction, damage and rotation are set before the shot is activated, so it does not start out
  // with the template's values.
  if (auto* b = shot->GetComponent<PlantBullet>()) b->InitData(mv, attackNum);
  shot->SetActive(true);
}

void GearPlantEnemy::CallBeAttack() { world().Destroy(&gameObject()); }

// --- bullet -------------------------------------------------------------------------------------

void PlantBullet::Describe(eng::Type<PlantBullet>& type) {
  type.Field("hitPs", &PlantBullet::hitPs)
      .Field("attackNum", &PlantBullet::attackNum)
      .Field("moveSpeed", &PlantBullet::moveSpeed);
}

// The plant's damage replaces the bullet's own `attackNum`. The rotation set here is what
// `OnUpdate` derives its flight axes from, so turning the bullet later would also bend its path.
void PlantBullet::InitData(int mv, float attack) {
  mv_ = mv;
  attackNum = attack;
  gameObject().transform().SetRotation(static_cast<float>(mv) * 45.0f);
  isChangeVector_ = false;
}

void PlantBullet::OnUpdate() {
  // Its own left (or right) axis before the bounce, its own up axis after it.
  const float a = gameObject().transform().rotation() * kRadiansPerDegree;
  // With `mv` 1 the rotation is 45 degrees, right is (0.71, 0.71) and the bullet flies along its
  // negative, down-left; after the bounce it follows up, (-0.71, 0.71). With -1 it flies
  // down-right along (0.71, -0.71), then up-right. The bounce thus flips the vertical part and
  // keeps the horizontal one.
  const eng::Vec2 right{std::cos(a), std::sin(a)}, up{-std::sin(a), std::cos(a)};
  const eng::Vec2 dir = isChangeVector_ ? up : (mv_ > 0 ? -right : right);
  const float step = moveSpeed * static_cast<float>(world().time().deltaTime);
  eng::Transform& t = gameObject().transform();
  t.SetPosition(t.position() + eng::Vec3(dir * step, 0));
}

// The order of the tests matters: a marker named `kBound` bounces the bullet even if it is tagged
// as ground. Touching a second marker changes nothing, since the flag is already set.
void PlantBullet::OnTriggerEnter(eng::Collider& other) {
  eng::GameObject& o = other.gameObject();
  if (PlayerTagged(o)) {
    AttackPalyer(&o, attackNum);
    Burst();
  } else if (o.name() == kBound) {
    isChangeVector_ = true;
  } else if (o.tag() == "ground" || o.tag() == "bulletWall") {
    Burst();
  } else if (o.name() == kBug) {
    world().Destroy(&o);
    Burst();
  }
}

// The effect is created first, while the bullet's position is at hand. An empty path or a failed
// creation skips only the effect; the bullet is destroyed in every case.
void PlantBullet::Burst() {
  if (!hitPs.empty())
    if (eng::GameObject* ps =
            world().Service<eng::Templates>().Instantiate(hitPs.path, gameObject().transform().position(), 0)) {
      ps->SetActive(true);
      if (auto* gone = ps->GetComponent<ParticleAutoDestruction>()) gone->SetEnabled(true);
    }
  world().Destroy(&gameObject());
}

// --- row ----------------------------------------------------------------------------------------

void GearControlPlant::Describe(eng::Type<GearControlPlant>& type) {
  type.Field("objs", &GearControlPlant::objs).Routine("Sweep", &GearControlPlant::Sweep);
}

void GearControlPlant::OnStart() { StartRoutine(Sweep(), "Sweep"); }

// The index is checked here because `objs` is public and may change while the routine waits. An
// empty slot, or an object that is no spitting plant, fires nothing but still takes its step in
// the rhythm.
void GearControlPlant::FirePlant(size_t i) {
  if (i < objs.size() && objs[i])
    if (auto* plant = objs[i]->GetComponent<GearPlantEnemy>()) plant->Fire();
}

eng::Routine GearControlPlant::Sweep() {
  for (;;) {
    // Three plants spit at about 0.3, 0.6 and 0.9 s, then in reverse at 1.5, 1.8 and 2.1 s, and
    // the next round opens at 3.4 s. An empty row still waits 1.3 s a round, so the endless loop
    // always yields.
    for (size_t i = 0; i < objs.size(); ++i) {
      co_await eng::Seconds(kStepSeconds);
      FirePlant(i);
    }
    co_await eng::Seconds(kTurnSeconds);
    // The index is unsigned, so it is tested before it is lowered: three plants give 2, 1, 0 and
    // an empty row gives no step. A test for `i >= 0` would never fail.
    for (size_t i = objs.size(); i-- > 0;) {
      co_await eng::Seconds(kStepSeconds);
      FirePlant(i);
    }
    co_await eng::Seconds(kRestSeconds);
  }
}

// --- flower -------------------------------------------------------------------------------------

void GearPlantFlower::Describe(eng::Type<GearPlantFlower>& type) {
  type.Field("attackRate", &GearPlantFlower::attackRate)
      .Field("attackNum", &GearPlantFlower::attackNum)
      .Action("AnimCallAttack", &GearPlantFlower::AnimCallAttack);
}

void GearPlantFlower::OnStart() {
  animator_.Reset(gameObject().GetComponent<eng::Animator>());
  // The first bite needs `attackRate` seconds from the flower's start, however late the hero
  // arrives.
  startFireTime_ = world().time().time;
}

void GearPlantFlower::SetAttack(bool on) {
  if (animator_) animator_->SetBool(GearPlantEnemy::kAttack, on);
}

void GearPlantFlower::OnTriggerStay(eng::Collider& other) {
  // Any other body in the area turns the bite off in its own step, as the lab's flowers do.
  SetAttack(PlayerTagged(other.gameObject()) && world().time().time - startFireTime_ > attackRate);
}

void GearPlantFlower::OnTriggerExit(eng::Collider& other) {
  if (PlayerTagged(other.gameObject())) SetAttack(false);
}

// Takes the hero from the world, not from the contact, so he is pulled in from wherever he stands
// when the clip calls this.
void GearPlantFlower::AnimCallAttack() {
  BasePlayer* hero = world().FindObjectOfType<BasePlayer>();
  if (!hero) return;
  const eng::Vec3 at = gameObject().transform().position();
  hero->gameObject().transform().SetPosition(eng::Vec3(at.x, at.y, 0));
  hero->BeFlowerAttack(attackNum, kHoldSeconds);
  // The interval runs from the bite itself, not from the moment the flag went up: after a bite at
  // 10 s, the flag can rise again only after 12.5 s with the default rate. Without a hero the
  // clock is left alone.
  startFireTime_ = world().time().time;
}

// --- wall ---------------------------------------------------------------------------------------

void GearPlantWall::Describe(eng::Type<GearPlantWall>& type) {
  type.Action("StartDestory", &GearPlantWall::StartDestory)
      .Action("AnimCallDestoryOver", &GearPlantWall::AnimCallDestoryOver);
}

void GearPlantWall::OnStart() {
  animator_.Reset(gameObject().GetComponent<eng::Animator>());
  // Kept off so that the tearing clip does not play before `StartDestory` turns the animator on.
  if (animator_) animator_->SetEnabled(false);
}

void GearPlantWall::StartDestory() {
  if (animator_) {
    animator_->SetEnabled(true);
  } else {
    AnimCallDestoryOver();  // nothing to play: it goes at once
  }
}

void GearPlantWall::AnimCallDestoryOver() { world().Destroy(&gameObject()); }

}  // namespace game
