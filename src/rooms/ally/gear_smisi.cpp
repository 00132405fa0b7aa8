// The cavern ally: his search, aim, shots, health and fall.
#include "rooms/ally/gear_smisi.h"

#include "engine/animation/animator.h"
#include "engine/content/pool.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/physics2d.h"
#include "engine/render/sprite_renderer.h"
#include "player/bullets/base_bullet.h"
#include "services/angles.h"
#include "ui/game_over_layer.h"

#include <cmath>

namespace game {

void GearSmisi::Describe(eng::Type<GearSmisi>& type) {
  type.Implements<IBeAttatck>();
  type.Base<BaseNet>()
      .Required("gameOverPrefab", &GearSmisi::gameOverPrefab)
      .Field("hp", &GearSmisi::hp)
      .Field("curHp", &GearSmisi::curHp)
      .Field("fireRate", &GearSmisi::fireRate)
      .Field("attackNum", &GearSmisi::attackNum)
      .Required("hpBar", &GearSmisi::hpBar)
      .Required("pointA", &GearSmisi::pointA)
      .Required("pointB", &GearSmisi::pointB)
      .Required("jade", &GearSmisi::jade)
      .Field("jadeArraw", &GearSmisi::jadeArraw)
      .Field("isFighting", &GearSmisi::isFighting)
      .Field("bulletPoolName", &GearSmisi::bulletPoolName)
      .Required("bulletPos", &GearSmisi::bulletPos)
      .Field("tipLayerPreafab", &GearSmisi::tipLayerPreafab)
      .Field("startFireTime", &GearSmisi::startFireTime)
      .Field("isDie", &GearSmisi::isDie)
      .Routine("BeAttackEffect", &GearSmisi::BeAttackEffect);
}

// Gives the gun's turn in degrees for a body that FireEnemy has already mirrored towards the
// target. A target at (1, 1) gives 45; one at (-1, 1) gives 135 - 180 = -45, which the mirrored
// body shows as up and to the left. A target level with the pivot gives 0 on either side.
float GearSmisi::GunAngle(float dx, float dy) {
  if (dx == 0 || dy == 0) return 0;
  const float a = std::atan2(dy, dx) * kDegreesPerRadian;
  if (dx > 0) return a;                // to the right: as computed, within -90 .. 90
  return dy > 0 ? a - 180 : a + 180;   // to the left: turned back across, the mirror does the rest
}

// The shot timer starts here, not when the fight begins, so a fight that starts later than
// `fireRate` seconds from now allows a shot at once.
void GearSmisi::OnStart() {
  curHp = hp;
  animator_ = gameObject().GetComponent<eng::Animator>();
  sprite_ = gameObject().GetComponentInChildren<eng::SpriteRenderer>();
  startFireTime = world().time().time;
  if (animator_) animator_->Play(kWaitState);
}

void GearSmisi::OnUpdate() {
  if (!isFighting) {
    if (animator_) animator_->Play(kWaitState);
    return;
  }
  if (animator_) animator_->Play(kFightState);
  // Checked before the search, so a fallen ally no longer fires. This branch is taken on each
  // update from then on, and Die itself makes sure it acts once.
  if (curHp <= 0) {
    Die();
    return;
  }
  // `fireRate` is the pause between shots in seconds, not shots per second. Until it has passed no
  // search is made; after that the search repeats on each update until it finds an enemy.
  eng::GameObject* target = world().time().time - startFireTime > fireRate ? SearchEnemys() : nullptr;
  if (target)
    FireEnemy(*target);
  else if (jadeArraw)
    jadeArraw->SetActive(true);
  KeepBarUnmirrored();
  if (hpBar) hpBar->SetFillAmount(curHp / hp);
}

void GearSmisi::KeepBarUnmirrored() {
  eng::Transform* holder = hpBar ? hpBar->transform().parent() : nullptr;
  if (!holder) return;
  // Compared on each update because FireEnemy may just have turned the ally. Equal signs leave the
  // holder alone, so it flips once a turn.
  const bool selfMirrored = transform().localScale().x < 0;
  const bool holderMirrored = holder->localScale().x < 0;
  if (selfMirrored != holderMirrored) holder->SetLocalScale(holder->localScale() * -1.0f);
}

// The two points are opposite corners of the searched area, in world space. The first enemy the
// query returns is taken, which need not be the nearest.
eng::GameObject* GearSmisi::SearchEnemys() {
  if (!pointA || !pointB) return nullptr;
  const eng::Vec3 a = pointA->transform().position(), b = pointB->transform().position();
  const auto found = eng::Physics2D::Of(world()).OverlapAreaAll({a.x, a.y}, {b.x, b.y}, eng::Layers::Mask({kEnemyLayer}));
  return found.empty() ? nullptr : &found.front()->gameObject();
}

void GearSmisi::FireEnemy(eng::GameObject& target) {
  // Restarted before anything can fail, so a pool that gives no bullet is logged once an interval,
  // not on each update.
  startFireTime = world().time().time;
  if (jadeArraw) jadeArraw->SetActive(false);
  const eng::Vec3 self = transform().position(), at = target.transform().position();
  eng::Vec3 scale = transform().localScale();
  const int direction = at.x > self.x ? 1 : -1;
  scale.x = direction * std::abs(scale.x);
  // Must come before the pivot is worked out: TransformPoint uses this scale, and the gun's pivot
  // changes sides with the mirroring.
  transform().SetLocalScale(scale);
  float angle = 0;
  if (jade) {
    const eng::Vec2 pivot = transform().TransformPoint({jade->transform().localPosition().x, jade->transform().localPosition().y});
    angle = GunAngle(at.x - pivot.x, at.y - pivot.y);
    jade->transform().SetRotation(angle);
  }
  if (!bulletPos) return;
  eng::GameObject* shot = world().Service<eng::Pool>().Spawn(bulletPoolName, bulletPos->transform().position(), angle);
  auto* bullet = shot ? shot->GetComponent<BaseBullet>() : nullptr;
  if (!bullet) {
    eng::log::Error("{}: the pool \"{}\" gives no bullet", Path(), bulletPoolName);
    return;
  }
  bullet->SetInitData(direction, attackNum);
}

// With 10 health, 12 damage gives -2, held at 0 with no flash, while exactly 10 gives 0 and still
// flashes. The fall itself is left to OnUpdate, which tests for `<= 0`.
void GearSmisi::BeAttack(float damage) {
  curHp -= damage;
  if (curHp < 0) {
    curHp = 0;
    return;
  }
  // Started by name, which must match the one given to Routine in Describe.
  StartRoutine("BeAttackEffect");
}

eng::Routine GearSmisi::BeAttackEffect() {
  if (sprite_) sprite_->color = eng::Color(1, 0, 0);
  co_await eng::Seconds(kFlashSeconds);
  if (sprite_) sprite_->color = eng::Color::White();
}

void GearSmisi::Die() {
  if (isDie) return;
  isDie = true;
  OpenMissionFailed(world(), gameOverPrefab, Path());
}

}  // namespace game
