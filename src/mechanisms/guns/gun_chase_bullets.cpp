// The gun-chase shots and breakable boxes.
#include "mechanisms/guns/gun_chase_bullets.h"

#include "enemies/base_enemy.h"
#include "engine/content/pool.h"
#include "engine/content/templates.h"
#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/scheduler.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/physics2d.h"
#include "player/base_player.h"
#include "services/sound_manager.h"

#include <cmath>

namespace game {

// Flies a pooled shot to a place fixed at the start and lets its kind decide what the landing
// does. SetInitData casts the line, keeps what it found in hitObj and starts one tween. A miss
// ends in Remove, a hit in Land, which calls the kind's Hit and then Remove. The two kinds differ
// only in CastMask and Hit, and the boxes at the end are what a heavy shot can break.
void GunChaseShot::Describe(eng::Type<GunChaseShot>& type) {
  type.Field("moveVector", &GunChaseShot::moveVector)
      .Field("moveSpeed", &GunChaseShot::moveSpeed)
      .Field("distance", &GunChaseShot::distance);
}

void GunChaseShot::SetInitData() {
  const eng::Vec3 p = transform().position();
  // moveVector also scales the range, so it has to be 1 or -1. From x = 100 with a right axis of
  // (1, 0), a distance of 500 and -1, the shot ends at x = -400.
  const eng::Vec2 way = transform().right() * static_cast<float>(moveVector) * distance;
  endPos_ = p + eng::Vec3(way, 0);
  const eng::RaycastHit2D hit = eng::Physics2D::Of(world()).Linecast({p.x, p.y}, {endPos_.x, endPos_.y}, CastMask());
  // A pooled shot may be started again, and an older tween would pull it towards its old end.
  flight_.Kill();
  // A speed of 0 or less would never arrive: such a shot lands at once.
  const float speed = moveSpeed > 0 ? moveSpeed : 1e9f;
  auto& scheduler = world().scheduler();
  eng::Ref<GunChaseShot> self(this);
  if (!hit) {
    hitObj.Reset();
    flight_ = scheduler.Move(gameObject(), endPos_, distance / speed).SetEase(eng::Ease::Linear).OnComplete([self] {
      if (self) self->Remove();
    });
    return;
  }
  hitObj.Reset(hit.gameObject);
  // A level shot from x = 100 that meets something at x = 300 takes 200 / 400 = 0.5 s at the
  // default speed; a miss takes 500 / 400 = 1.25 s.
  const double seconds = std::fabs(hit.point.x - p.x) / speed;  // only the horizontal gap counts
  flight_ = scheduler.Move(gameObject(), eng::Vec3(hit.point, p.z), seconds)
                .SetEase(eng::Ease::Linear)
                .OnComplete([self] {
                  if (self) self->Land();
                });
}

void GunChaseShot::Land() {
  // The target may have been destroyed or switched off during the flight, so it is tested again.
  // One that only moved away is still hit, since nothing is cast a second time.
  if (eng::GameObject* target = hitObj.get(); target && target->activeInHierarchy()) Hit(*target);
  Remove();
}

void GunChaseShot::Remove() {
  flight_.Kill();
  // Back to the pool that spawned it; one the pool never made is destroyed by it.
  world().Service<eng::Pool>().Despawn(&gameObject());
}

// Leaves nothing running on a shot that waits in the pool: a live tween would go on moving it and
// then land it.
void GunChaseShot::OnDespawn() {
  flight_.Kill();
  hitObj.Reset();
}

// --- heavy shot ---------------------------------------------------------------------------------

unsigned BigGunBullet::CastMask() const { return eng::Layers::Mask({"player", "enemy", "useless"}); }

// The cast chooses by layer, but the effect is chosen by tag. An object on one of the three layers
// with any other tag stops the shot and takes nothing.
void BigGunBullet::Hit(eng::GameObject& target) {
  if (target.CompareTag("player")) {
    if (auto* hero = target.GetComponentInParent<BasePlayer>()) hero->BeAttack(hero->hp);  // full health: he dies
  } else if (target.CompareTag("enemy")) {
    if (auto* enemy = target.GetComponent<BaseEnemy>()) {
      const eng::Vec3 at = transform().position();
      enemy->BeAttack(enemy->hp, {at.x, at.y}, 1, 1);
    }
  } else if (target.CompareTag(kRockTag)) {
    if (auto* box = target.GetComponent<UselessBox>()) box->BeBossGunFire();
  }
}

// --- laser shot ---------------------------------------------------------------------------------

void SmallGunBullet::Describe(eng::Type<SmallGunBullet>& type) {
  type.Base<GunChaseShot>().Field("slowTime", &SmallGunBullet::slowTime);
}

// Everything outside the "player" layer is ignored, so this shot passes through enemies and boxes.
unsigned SmallGunBullet::CastMask() const { return eng::Layers::Mask({"player"}); }

void SmallGunBullet::Hit(eng::GameObject& target) {
  if (!target.CompareTag("player")) return;
  // The collider that was hit may sit on a child of the hero, so the parents are searched too.
  auto* hero = target.GetComponentInParent<BasePlayer>();
  if (!hero) return;
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayAudio2dEffect(kHitSound);
  hero->BeSlowVelocity(slowTime);
}

// --- boxes --------------------------------------------------------------------------------------

void UselessBox::Describe(eng::Type<UselessBox>& type) {
  type.Field("ps", &UselessBox::ps).Action("BeBossGunFire", &UselessBox::BeBossGunFire);
}

void UselessBox::BeBossGunFire() {
  // The copy stands on its own in the world and stays when the box goes; an empty path just
  // removes the box.
  if (!ps.empty()) world().Service<eng::Templates>().Instantiate(ps.path, transform().position(), 0);
  world().Destroy(&gameObject());
}

void UselessMoodBox::Describe(eng::Type<UselessMoodBox>& type) {
  type.Field("ps", &UselessMoodBox::ps).Action("BeBossGunFire", &UselessMoodBox::BeBossGunFire);
}

void UselessMoodBox::BeBossGunFire() {
  if (eng::GameObject* splinters = ps.get()) {
    splinters->SetActive(true);
    // Has to come before Destroy, because a child would go together with the box. The splinters
    // keep their world place.
    splinters->transform().SetParent(nullptr, true);
  }
  world().Destroy(&gameObject());
}

}  // namespace game
