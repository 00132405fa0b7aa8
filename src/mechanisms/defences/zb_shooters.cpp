// The defence blocks' bow and sling, their arrows and stones.
#include "mechanisms/defences/zb_shooters.h"

#include "engine/animation/animator.h"
#include "engine/content/pool.h"
#include "engine/content/templates.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "player/i_enemy.h"

namespace game {

// Drives the shooting blocks and their projectiles through the object pool. Each shooter looks
// along its detection line in the physics step and sets an animator flag; the clip then calls
// GenerateArrow or OnAttack to launch. The pool's name is read from the projectile's template at
// creation, through this function, which gives an empty name for a missing or unsuitable template.
// A launched projectile gets its strength and speed from the shooter and returns itself to the
// pool.
std::string ProjectilePoolName(eng::World& world, const eng::TemplatePath& projectile) {
  if (projectile.empty()) return {};
  eng::GameObject* t = world.Service<eng::Templates>().Load(projectile.path);
  auto* arrow = t ? t->GetComponent<zbArrow>() : nullptr;
  if (!arrow) {
    eng::log::Error("{}: not a block projectile", projectile.path);
    return {};
  }
  return arrow->PoolName;
}

// --- arrow --------------------------------------------------------------------------------------

void zbArrow::Describe(eng::Type<zbArrow>& type) {
  type.Field("Stregth", &zbArrow::Stregth).Field("MovingSpeed", &zbArrow::MovingSpeed).Field("PoolName", &zbArrow::PoolName);
}

void zbArrow::OnCreate() { rig.Reset(gameObject().GetComponent<eng::Rigidbody2D>()); }

void zbArrow::OnPhysicsStep() {
  // Catches projectiles that fell out of the level without hitting anything; the active check
  // leaves pooled ones alone.
  if (gameObject().activeInHierarchy() && transform().position().y < kFallOutY) OnRecycle();
}

void zbArrow::Fire(float direction, bool changeAngle) {
  // The turn is decided by exact comparison: -1 gives -90 degrees, other values except 0 give 90.
  if (direction != 0 && changeAngle) transform().SetLocalRotation(direction == -1 ? -90.0f : 90.0f);
  // The sign is reversed: direction 1 flies toward negative x and -1 toward positive x. The size
  // counts too, so a direction of 2 doubles the speed and 0 leaves the arrow without any.
  if (rig) rig->SetVelocity({-direction * MovingSpeed, 0});
}

void zbArrow::OnRecycle() { world().Service<eng::Pool>().Despawn(&gameObject()); }

void zbArrow::OnCollisionEnter(const eng::Collision& collision) {
  // OnHit is where a derived projectile puts its own rules, as the stone does.
  if (eng::GameObject* other = collision.gameObject) OnHit(*other);
}

void zbArrow::OnHit(eng::GameObject& other) {
  if (other.CompareTag("Border")) {
    OnRecycle();
  } else if (other.CompareTag("Enemy")) {
    // The arrow returns to the pool even if the tagged object has no IEnemy. Objects with other
    // tags leave it in play.
    if (auto* enemy = other.GetComponent<IEnemy>()) enemy->BeAttack(static_cast<float>(Stregth), {0, 0}, 1, 0);
    OnRecycle();
  }
}

// --- stone --------------------------------------------------------------------------------------

void zbStone::Describe(eng::Type<zbStone>& type) {
  type.Base<zbArrow>().Action("Reset", &zbStone::Reset).Action("RecycleThis", &zbStone::RecycleThis);
}

void zbStone::OnCreate() {
  stoneAnimator_.Reset(gameObject().GetComponent<eng::Animator>());
  zbArrow::OnCreate();
}

void zbStone::OnHit(eng::GameObject& other) {
  eng::log::Debug("collide with o:{}", other.tag());
  if (other.CompareTag("ground")) OnRecycle();
  // This replaces the arrow's rules instead of adding to them: whatever the stone touches sets the
  // explosion flag, with no look at "Border" or "Enemy".
  Explode(&other);
}

void zbStone::Explode(eng::GameObject*) {
  if (stoneAnimator_) stoneAnimator_->SetBool("IsExplode", true);
}

void zbStone::Reset() {
  if (stoneAnimator_) stoneAnimator_->SetBool("IsExplode", false);
}

void zbStone::RecycleThis() {
  // The flag is cleared before despawning, so a reused stone does not start out exploding.
  Reset();
  OnRecycle();
}

// --- bow ----------------------------------------------------------------------------------------

void zbBow::Describe(eng::Type<zbBow>& type) {
  type.Base<zbBlock>()
      .Field("arrowObj", &zbBow::arrowObj)
      .Field("ArrowEntryPoint", &zbBow::ArrowEntryPoint)
      .Field("pre_img", &zbBow::pre_img)
      .Action("GenerateArrow", &zbBow::GenerateArrow)
      .Action("Attack", &zbBow::Attack)
      .Action("Die", &zbBow::Die);
}

void zbBow::OnCreate() {
  ArrowPoolName = ProjectilePoolName(world(), arrowObj);
  // The base's creation step calls Reset, which lands in the bow's version once sprite and
  // animator are found.
  zbBlock::OnCreate();
}

void zbBow::Reset() {
  zbBlock::Reset();
  SetAnimatorBool("IsAttacking", false);
  SetAnimatorBool("IsDead", false);
  ShowWeaponPreImage();
  // Alpha has to be above the recycling limit, or the next physics step would send the block
  // straight back to the pool.
  if (sprite) sprite->color.a = 1;
}

void zbBow::OnPhysicsStep() {
  // A bow that has just gone back to the pool must not go on to detect and attack in the same
  // step.
  if (RecycleWhenFaded()) return;
  if (IsAttackObjectDetected())
    Attack();
  else
    StopAttack();
}

void zbBow::StopAttack() {
  // Runs once per change from attacking to idle, so the resting image is not switched on in each
  // idle step while a clip may have hidden it.
  if (!IsAttacking) return;
  IsAttacking = false;
  ShowWeaponPreImage();
  SetAnimatorBool("IsAttacking", false);
}

void zbBow::HideWeaponPreImage() {
  if (pre_img && pre_img->enabled()) pre_img->SetEnabled(false);
}

void zbBow::ShowWeaponPreImage() {
  if (pre_img && !pre_img->enabled()) pre_img->SetEnabled(true);
}

void zbBow::GenerateArrow() {
  // The resting image goes first, so it disappears even when no arrow can be made.
  HideWeaponPreImage();
  if (ArrowPoolName.empty() || !ArrowEntryPoint) return;
  eng::GameObject* o = world().Service<eng::Pool>().Spawn(ArrowPoolName, ArrowEntryPoint->transform().position());
  auto* arrow = o ? o->GetComponent<zbArrow>() : nullptr;
  if (!arrow) return;
  // Set at each launch, because a pooled arrow still carries the strength of its last shooter.
  arrow->Stregth = Strength;
  // The bow's x scale serves as direction: at 1 the arrow leaves toward negative x, at -1 toward
  // positive x.
  arrow->Fire(transform().localScale().x, true);
}

void zbBow::Die() {
  if (Health > 0) return TakeDamage(1);
  HideWeaponPreImage();
  SetAnimatorBool("IsDead", true);
  FadeOut(zbSling::kDeathFadeSeconds);
}

// --- sling --------------------------------------------------------------------------------------

void zbSling::Describe(eng::Type<zbSling>& type) {
  type.Base<zbBlock>()
      .Field("OverRideAttack", &zbSling::OverRideAttack)
      .Field("arrowObj", &zbSling::arrowObj)
      .Field("ArrowEntryPoint", &zbSling::ArrowEntryPoint)
      .Field("stoneThrowForce", &zbSling::stoneThrowForce)
      .Action("OnAttack", &zbSling::OnAttack)
      .Action("Die", &zbSling::Die);
}

void zbSling::OnCreate() {
  ArrowPoolName = ProjectilePoolName(world(), arrowObj);
  zbBlock::OnCreate();
}

void zbSling::Reset() {
  zbBlock::Reset();
  SetAnimatorBool("IsAttacking", false);
  SetAnimatorBool("IsDead", false);
}

void zbSling::TakeDamage(int damageTaken) {
  // At 0 health the base is passed over, since its hit effect would lift the block and paint it
  // opaque red in the middle of the fade.
  if (Health > 0) return zbBlock::TakeDamage(damageTaken);
  SetAnimatorBool("IsDead", true);
  FadeOut(kDeathFadeSeconds);
}

void zbSling::OnPhysicsStep() {
  if (RecycleWhenFaded()) return;
  // Worked out anew in each step, so it falls back to false as soon as the line is clear.
  // OverRideAttack keeps the sling attacking with no target and skips the line check.
  IsAttacking = OverRideAttack || IsAttackObjectDetected();
  SetAnimatorBool("IsAttacking", IsAttacking);
}

void zbSling::OnAttack() {
  if (!ArrowEntryPoint) return;
  const eng::Vec3 at = ArrowEntryPoint->transform().position();
  eng::GameObject* o = ArrowPoolName.empty() ? nullptr : world().Service<eng::Pool>().Spawn(ArrowPoolName, at);
  // Unlike the bow, the sling falls back to building a stone from the template when the pool has
  // no name or gives nothing.
  if (!o && !arrowObj.empty()) o = world().Service<eng::Templates>().Instantiate(arrowObj.path, at, 0);
  auto* stone = o ? o->GetComponent<zbArrow>() : nullptr;
  if (!stone) return;
  stone->Stregth = Strength;
  // The stone takes over the sling's scale, and with it the sling's mirroring.
  o->transform().SetLocalScale(transform().localScale());
  const float x = transform().localScale().x;
  // Setting the velocity outright wipes any motion left from the stone's last flight. With x = 1
  // and a force of 5 it leaves at (-5, 5), 45 degrees up; x = -1 mirrors that to (5, 5).
  if (auto* body = o->GetComponent<eng::Rigidbody2D>()) body->SetVelocity({-(x * stoneThrowForce), stoneThrowForce});
}

}  // namespace game
