// The shared steps of the shooting, crawling and hopping ground enemies.
#include "enemies/shared/ground_enemy.h"

#include "enemies/bullets/god_enemy_bullet.h"
#include "engine/animation/animator.h"
#include "engine/content/templates.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"

namespace game {

// Supplies building blocks that the ground enemies call from their own overrides: taking a hit,
// starting a frame, switching animator flags, and making bullets and flashes. TakeHit and
// HeldOrDying share the work of dying through startDie, so a death begun by a hit is not begun
// again by the next frame.
void GroundEnemy::Describe(eng::Type<GroundEnemy>& type) { type.Base<BaseEnemy>(); }

void GroundEnemy::TakeHit(float attNum, eng::Vec2 hitPoint, float scaleX, int pVector, const HitStyle& style) {
  // A body already at 0 only loses its speed: no more blood, flash or second death.
  if (!alive()) {
    curMoveSpeed = 0;
    return;
  }
  curHp -= attNum;
  eng::GameObject* blood = style.blood == HitBlood::Pooled  ? SpawnEffect(bloodPs, hitPoint)
                           : style.blood == HitBlood::Fresh ? Fresh(bloodPs, hitPoint)
                                                            : nullptr;
  // A positive scaleX always gives size 1; -1 gives (-1, -1, 1), mirrored on both axes.
  if (blood) blood->transform().SetLocalScale(scaleX > 0 ? eng::Vec3(1, 1, 1) : eng::Vec3(scaleX, scaleX, 1));
  if (!alive()) {
    StopMoving();
    LayDown();
    // With 5 health, a hit of 5 and push 1 starts the death here; with push 0 the body lies until
    // HeldOrDying calls Anim_Die(0).
    if (pVector != 0 && style.killing == KillingHit::EndsAtOnceWithPush) {
      startDie = true;
      Anim_Die(pVector);
    }
  }
  if (style.flinches) StartHitFlash();  // not once it has gone back to the pool
}

bool GroundEnemy::HeldOrDying() {
  // Pause is tested before health, so a body emptied during a pause waits for its end to die.
  if (paused) {
    StopMoving();
    return true;
  }
  if (!alive()) {
    if (!startDie) Anim_Die(0);
    return true;
  }
  return false;
}

void GroundEnemy::RaiseOnly(std::initializer_list<const char*> flags, std::string_view chosen) {
  eng::Animator* a = animator();
  if (!a) return;
  // Compares the text, not the pointers; a name outside the list lowers every flag in it.
  for (const char* f : flags) a->SetBool(f, chosen == f);
}

bool GroundEnemy::InState(std::string_view state) const {
  return animator() && animator()->GetCurrentStateName() == state;
}

eng::GameObject* GroundEnemy::Fresh(const eng::TemplatePath& what, eng::Vec2 at) {
  if (what.empty()) return nullptr;
  eng::GameObject* o = world().Service<eng::Templates>().Instantiate(what.path);
  if (!o) return nullptr;
  const float z = o->transform().position().z;
  o->transform().SetPosition(eng::Vec3(at, z));
  return o;
}

void GroundEnemy::OnCreate() {
  BaseEnemy::OnCreate();
  reachStart_.Reset(gameObject().FindChild(kReachStart));
  reachEnd_.Reset(gameObject().FindChild(kReachEnd));
}

eng::Vec2 GroundEnemy::PointOf(const eng::Ref<eng::GameObject>& point) const {
  if (!point) return position2();  // without the point, from the middle of the body
  const eng::Vec3 p = point->transform().position();
  return {p.x, p.y};
}

void GroundEnemy::FireGodBullet(const eng::TemplatePath& bullet, float distance) {
  eng::GameObject* shot = Fresh(bullet, reachStart());
  if (!shot) return;
  auto* b = shot->GetComponent<GodEnemyBullet>();
  if (!b) return;
  // A gunner's 60 replaces the bullet's range, while the default 0 keeps it.
  if (distance > 0) b->distance = distance;
  b->SetInitData(moveVector, attackNum);
}

void GroundEnemy::FlashMuzzle(const eng::TemplatePath& flash, const eng::Ref<eng::GameObject>& muzzle) {
  if (flash.empty()) return;
  eng::GameObject* o = world().Service<eng::Templates>().Instantiate(flash.path, gameObject().parent());
  if (!o) return;
  if (auto* sprite = o->GetComponent<eng::SpriteRenderer>()) sprite->flipX = !sprite->flipX;
  // Copying local scale and rotation matches the shooter because both hang under the same parent;
  // the position is then set in world space, keeping the flash's own depth.
  o->transform().SetLocalScale(transform().localScale());
  o->transform().SetLocalRotation(transform().localRotation());
  const eng::Vec2 at = PointOf(muzzle);
  o->transform().SetPosition(eng::Vec3(at, o->transform().position().z));
}

double GroundEnemy::now() const { return world().time().time; }

}  // namespace game
