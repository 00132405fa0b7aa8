// The defence blocks' bow tower, its range, its turning bow and their arrows.
#include "mechanisms/defences/zb_tower_bow.h"

#include "engine/animation/animator.h"
#include "engine/content/pool.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "player/i_enemy.h"

#include <algorithm>
#include <cmath>

namespace game {

// --- tower --------------------------------------------------------------------------------------

void zbTowerBow::Describe(eng::Type<zbTowerBow>& type) {
  type.Implements<IRador>();
  type.Base<zbBlock>().Field("Bow", &zbTowerBow::Bow).Field("rador", &zbTowerBow::rador).Action("Die", &zbTowerBow::Die);
}

// Creation starts with an empty target list and the range picture hidden; only the renderer is
// disabled here, so the picture's state has no part in finding targets.
void zbTowerBow::OnCreate() {
  Enemies.clear();
  if (rador) rador->SetEnabled(false);
  zbBlock::OnCreate();
}

// The list holds an object at most once and keeps the order of arrival, which decides who is aimed
// at. Inactive objects are refused, and a repeated report of a listed one changes nothing.
void zbTowerBow::AddEnemyInRange(eng::GameObject& gameobj) {
  if (!gameobj.activeInHierarchy()) return;
  if (std::any_of(Enemies.begin(), Enemies.end(), [&](const auto& e) { return e.get() == &gameobj; })) return;
  eng::log::Debug("new enemy added to the list");
  Enemies.emplace_back(&gameobj);
}

// An object that is not listed is normal here: the physics step drops dead targets itself, so
// their later exit from the range finds nothing to erase. Erasing keeps the order of the others.
void zbTowerBow::RemoveEnemyInRange(eng::GameObject& gameobj) {
  auto it = std::find_if(Enemies.begin(), Enemies.end(), [&](const auto& e) { return e.get() == &gameobj; });
  if (it == Enemies.end()) return;
  Enemies.erase(it);
  eng::log::Debug("Enemi is removed, current count:{}", Enemies.size());
}

// Serves only the front of the list and drops at most one entry a step. With three targets and the
// first one dead, this step erases it and the next step aims at the second.
void zbTowerBow::OnPhysicsStep() {
  if (!Enemies.empty()) {
    eng::GameObject* first = Enemies.front().get();
    // The reference gives null once its object is gone, so the entry is dropped before anything is
    // read through it.
    if (!first) {
      Enemies.erase(Enemies.begin());
      IsAttacking = false;
      return;
    }
    auto* foe = first->GetComponent<IEnemy>();
    // A listed object without an IEnemy component is treated like a dead one and leaves the list.
    if (foe && foe->GetCurrentHealth() > 0) {
      IsAttacking = true;
      // Called again on every step while the target lives, so the bow's aim and its attack
      // animation are renewed each time.
      if (Bow) Bow->AttackOnObject(*first);
    } else {
      IsAttacking = false;
      Enemies.erase(Enemies.begin());
    }
  }
  // Covers the target that walks out of range: RemoveEnemyInRange only shortens the list, so the
  // step that finds it empty with IsAttacking still set tells the bow to stop.
  if (Enemies.empty() && IsAttacking) {
    if (Bow) Bow->CancelAttack();
    IsAttacking = false;
  }
  RecycleWhenFaded();
}

void zbTowerBow::TakeDamage(int damageTaken) {
  // Damage that arrives when Health is already 0 or below no longer reaches zbBlock; it sets the
  // death animation and starts the fade that RecycleWhenFaded follows up.
  if (Health <= 0) {
    SetAnimatorBool("IsDead", true);
    FadeOut(kDeathFadeSeconds);
  } else {
    zbBlock::TakeDamage(damageTaken);
  }
  // Health is read a second time because the call above may have changed it; the bow is a separate
  // object and has to be hidden apart from the tower.
  if (Health <= 0 && Bow) Bow->gameObject().SetActive(false);
}

// Undoes what TakeDamage did, so the tower can serve again: the death flag is cleared and the bow,
// switched off at death, is shown.
void zbTowerBow::Reset() {
  zbBlock::Reset();
  SetAnimatorBool("IsAttacking", false);
  SetAnimatorBool("IsDead", false);
  if (Bow) Bow->gameObject().SetActive(true);
}

// --- range --------------------------------------------------------------------------------------

void zbRador::Describe(eng::Type<zbRador>& type) { type.Field("forPlayer", &zbRador::forPlayer); }

void zbRador::OnCreate() {
  eng::GameObject* parent = gameObject().parent();
  container_ = parent ? parent->GetComponent<IRador>() : nullptr;
  // container_ is a bare interface pointer that cannot tell when its owner is destroyed. This
  // reference to the same component can, so both trigger handlers test it before they use
  // container_. It stays empty when there is no parent or the parent has no IRador.
  containerRef_.Reset(dynamic_cast<eng::Component*>(container_));
}

// With forPlayer set only "Enemy" counts; without it the range serves the other side and reports
// "Player" and "Block_Air".
bool zbRador::Reports(const eng::GameObject& o) const {
  return forPlayer ? o.CompareTag("Enemy") : o.CompareTag("Player") || o.CompareTag("Block_Air");
}

void zbRador::OnTriggerEnter(eng::Collider& other) {
  if (containerRef_ && Reports(other.gameObject())) container_->AddEnemyInRange(other.gameObject());
}

void zbRador::OnTriggerExit(eng::Collider& other) {
  if (containerRef_ && Reports(other.gameObject())) container_->RemoveEnemyInRange(other.gameObject());
}

// --- turning bow --------------------------------------------------------------------------------

void zbBowFollow::Describe(eng::Type<zbBowFollow>& type) {
  type.Base<zbBow>().Field("MovingSpeed", &zbBowFollow::MovingSpeed).Action("Attack", &zbBowFollow::Attack);
}

void zbBowFollow::OnStart() {
  const eng::Vec2 p = transform().TransformPoint(eng::Vec2(transform().localPosition()));
  eng::log::Debug("world pos:({}, {})", p.x, p.y);
}

// The tower calls this on every physics step, so it must stay harmless when repeated with the same
// target.
void zbBowFollow::AttackOnObject(eng::GameObject& obj) {
  currentObj_.Reset(&obj);
  IsAttacking = true;
  SetAnimatorBool("IsAttacking", true);
  HideWeaponPreImage();
}

void zbBowFollow::CancelAttack() {
  currentObj_.Reset();
  SetAnimatorBool("IsAttacking", false);
  ShowWeaponPreImage();
}

void zbBowFollow::OnUpdate() {
  eng::GameObject* target = currentObj_.get();
  if (!target) {
    // An aim that was never set and a target that was destroyed both give null; only the second
    // needs the animation stopped and the waiting arrow shown again.
    if (currentObj_.IsDestroyed()) CancelAttack();  // it went away under the aim
    return;
  }
  if (!target->activeInHierarchy()) return CancelAttack();
  const eng::Vec2 from = transform().TransformPoint(eng::Vec2(transform().localPosition()));
  const eng::Vec3 at = target->transform().position();
  const eng::Vec2 v{at.x - from.x, at.y - from.y};
  // The bow points along its own up direction, while atan2 measures from the x axis, hence the 90
  // taken off. A target straight above gives 90 - 90 = 0, no turn; one straight to the right gives
  // 0 - 90 = -90.
  transform().SetRotation(std::atan2(v.y, v.x) * kDegreesPerRadian - 90);
}

// Registered as an action under the name "Attack", and apart from AttackOnObject, which only aims
// and starts the animation. Without a pool name or an entry point no arrow is spawned.
void zbBowFollow::Attack() {
  if (ArrowPoolName.empty() || !ArrowEntryPoint) return;
  eng::GameObject* o = world().Service<eng::Pool>().Spawn(ArrowPoolName, ArrowEntryPoint->transform().position());
  auto* arrow = o ? o->GetComponent<zbArrow_WithAngle>() : nullptr;
  if (!arrow) return;
  o->transform().SetPosition(eng::Vec3(transform().TransformPoint(eng::Vec2(ArrowEntryPoint->transform().localPosition())), 0));
  // The arrow flies along its own up direction, so copying the bow's rotation is what sends it
  // toward the target.
  o->transform().SetLocalRotation(transform().rotation());
  // The speed is set on every shot, replacing whatever value the pooled arrow carried.
  arrow->MovingSpeed = MovingSpeed;
  arrow->FireFreely();
}

// --- angled arrow -------------------------------------------------------------------------------

void zbArrow_WithAngle::Describe(eng::Type<zbArrow_WithAngle>& type) { type.Base<zbArrow>(); }

void zbArrow_WithAngle::OnCreate() {
  zbArrow::OnCreate();
  WeaponRootSlot_.Reset(world().FindWithTag("WeaponSlot"));
  fireMode_ = FireMode::YOnly;
}

// Both arguments are ignored: this arrow's course comes from its rotation. Until one of the two
// fire methods has set isAttacking_, the physics step leaves the arrow where it is.
void zbArrow_WithAngle::Fire(float, bool) {
  fireMode_ = FireMode::YOnly;
  isAttacking_ = true;
}

void zbArrow_WithAngle::FireFreely() {
  fireMode_ = FireMode::TowardsDirection;
  isAttacking_ = true;
}

void zbArrow_WithAngle::OnPhysicsStep() {
  if (!isAttacking_) return;
  zbArrow::OnPhysicsStep();
  // The height is local, so it depends on the arrow's parent. The base step runs first and may
  // already have put the arrow away; the active check keeps it from being recycled a second time.
  if (transform().localPosition().y >= kReturnLocalY && gameObject().activeInHierarchy()) {
    if (WeaponRootSlot_) transform().SetParent(&WeaponRootSlot_->transform(), true);
    OnRecycle();
    return;
  }
  // No step time is multiplied in: at MovingSpeed 4 the offset is 4 units a step, so changing the
  // physics rate changes the arrow's speed.
  transform().Translate(eng::Vec3(transform().up() * MovingSpeed, 0));  // per step, whatever its length
}

}  // namespace game
