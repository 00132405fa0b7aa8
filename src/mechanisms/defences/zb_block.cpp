// The defence block's health, hit effect, death and recycling.
#include "mechanisms/defences/zb_block.h"

#include "engine/animation/animator.h"
#include "engine/content/pool.h"
#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/scheduler.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace game {

// Carries a block from use to death and back to the pool. TakeDamage starts a short hit effect,
// lowers health and the bar, and at 0 begins a fade that runs in the scheduler. Nothing here waits
// for the fade to end: a derived block has to call RecycleWhenFaded regularly, which watches the
// sprite's alpha, resets the block and despawns it. Reset is virtual and also runs on creation and
// on enabling, so a reused block starts with full health.
void zbBlock::Describe(eng::Type<zbBlock>& type) {
  type.Field("Request_Wood", &zbBlock::Request_Wood)
      .Field("Request_Rock", &zbBlock::Request_Rock)
      .Field("Request_Gold", &zbBlock::Request_Gold)
      .Field("Request_Diamond", &zbBlock::Request_Diamond)
      .Field("MaxHealth", &zbBlock::MaxHealth)
      .Field("Strength", &zbBlock::Strength)
      .Field("Level", &zbBlock::Level)
      .Field("PoolName", &zbBlock::PoolName)
      .Field("HealthBar", &zbBlock::HealthBar)
      .Field("HealthBarComponent", &zbBlock::HealthBarComponent)
      .Field("ShowDamageNumber", &zbBlock::ShowDamageNumber)
      .Field("ground_offset", &zbBlock::ground_offset)
      .Field("Rador_Start", &zbBlock::Rador_Start)
      .Field("Rador_End", &zbBlock::Rador_End)
      .Action("Anim_Attacking", &zbBlock::Anim_Attacking)
      .Action("Anim_StopAttacking", &zbBlock::Anim_StopAttacking)
      .Action("Anim_Die", &zbBlock::Anim_Die);
}

void zbBlock::OnCreate() {
  // Sprite and animator are found before Reset, which writes to them; for a derived block the call
  // reaches its own override.
  sprite.Reset(gameObject().GetComponent<eng::SpriteRenderer>());
  animator.Reset(gameObject().GetComponent<eng::Animator>());
  AdjustHealthBarDirection();
  Reset();
}

void zbBlock::OnEnable() {
  Reset();
  // A block coming back from the pool may still have the death flag of its last use.
  SetAnimatorBool("IsDead", false);
  AdjustHealthBarDirection();
}

void zbBlock::SetAnimatorBool(const char* name, bool value) {
  if (animator) animator->SetBool(name, value);
}

void zbBlock::AdjustHealthBarDirection() {
  if (!HealthBar) return;
  auto* rect = HealthBar->gameObject().GetComponent<eng::ui::RectTransform>();
  // The comparison is exact: a scale of 1 counts as facing right, while -1 and also 2 take the
  // other branch.
  const bool facingRight = transform().localScale().x == 1;
  // The pivot is the edge that stays put when TakeDamage shrinks the bar: x = 0 holds the left
  // edge and x = 1 the right one. The height of the pivot is kept.
  if (rect) rect->SetPivot({facingRight ? 0.0f : 1.0f, rect->pivot().y});
  eng::Vec3 p = HealthBar->transform().localPosition();
  p.x = facingRight ? -0.5f : 0.5f;
  HealthBar->transform().SetLocalPosition(p);
}

void zbBlock::Reset() {
  // MaxHealth is read, not restored, so points gained through LevelUp survive a reset while Level
  // returns to 1.
  Health = MaxHealth;
  Level = 1;
  if (sprite) sprite->color = eng::Color::White();
  if (HealthBar) HealthBar->transform().SetLocalScale(eng::Vec3(1, 1, 1));
}

void zbBlock::LevelUp() {
  ++MaxHealth;
  ++Strength;
}

void zbBlock::Attack() {
  IsAttacking = true;
  SetAnimatorBool("IsAttacking", true);
}

void zbBlock::StopAttacking() {
  IsAttacking = false;
  SetAnimatorBool("IsAttacking", false);
}

// These three change just the animator, for use by clips; IsAttacking and Health stay as they are.
void zbBlock::Anim_Attacking() { SetAnimatorBool("IsAttacking", true); }
void zbBlock::Anim_StopAttacking() { SetAnimatorBool("IsAttacking", false); }
void zbBlock::Anim_Die() { SetAnimatorBool("IsDead", true); }

void zbBlock::TakeDamage(int damageTaken) {
  // The id is taken first because the routine runs up to its wait inside StartRoutine, before its
  // handle is in the list. It is how an effect later tells its own entry from the others.
  const int id = nextHitEffect_++;
  hitEffects_.emplace_back(id, StartRoutine(ApplyHitEffect(id), kHitEffect));  // its first half runs now
  // Subtracted after the effect has begun, so the effect's health check sees the value from before
  // this blow.
  Health -= damageTaken;
  // The casts avoid integer division: 5 of 20 gives 0.25, not 0. At 10 of 20 the next line
  // replaces 0.5 with 0.48.
  float ratio = MaxHealth != 0 ? static_cast<float>(Health) / static_cast<float>(MaxHealth) : 0;
  if (ratio == 0.5f) ratio = kHalfShownAs;
  if (HealthBar) HealthBar->transform().SetLocalScale(eng::Vec3(ratio, 1, 1));
  if (Health > 0) return;
  if (HealthBarComponent) HealthBarComponent->SetActive(false);
  // A hit effect still waiting would otherwise wake during the fade and write a whole new colour
  // over the one being faded.
  StopHitEffects();
  if (auto* box = gameObject().GetComponent<eng::BoxCollider2D>())
    box->SetEnabled(false);
  else if (auto* edge = gameObject().GetComponent<eng::EdgeCollider2D>())
    edge->SetEnabled(false);
  // A blow can go below 0, such as 3 - 5 = -2; health is brought back to 0 once the bar has been
  // set.
  Health = 0;
  SetAnimatorBool("IsDead", true);
  FadeOut(kDeathFadeSeconds);
}

void zbBlock::StopHitEffects() {
  for (auto& [id, handle] : hitEffects_) handle.Stop();
  hitEffects_.clear();
}

eng::Routine zbBlock::ApplyHitEffect(int id) {
  if (Health < 0) co_return;
  transform().Translate(eng::Vec3(0, kHitLift, 0));
  if (sprite) sprite->color = eng::Color{1, 0, 0, 1};
  co_await eng::Seconds(kHitSeconds);
  // Both moves are relative, so a block shifted by something else during the wait keeps that
  // shift.
  transform().Translate(eng::Vec3(0, -kHitLift, 0));
  if (sprite) sprite->color = eng::Color::White();
  // It ends by stopping every hit effect of the block: one begun during its wait stops there,
  // leaving the block lifted.
  for (auto& [other, handle] : hitEffects_)
    if (other != id) handle.Stop();
  // Drops handles that no longer run, so the list does not grow with the number of blows.
  std::erase_if(hitEffects_, [](auto& e) { return !e.second.running(); });
}

void zbBlock::OnRecycle() {
  // Stopped before despawning, so no effect finishes its second half on a block lying in the pool.
  StopHitEffects();
  world().Service<eng::Pool>().Despawn(&gameObject());
}

bool zbBlock::RecycleWhenFaded() {
  // The active check keeps a block that is already back in the pool from being returned twice.
  if (!sprite || sprite->color.a > kRecycleAlpha || !gameObject().activeInHierarchy()) return false;
  // Reset goes first so that the block enters the pool restored. On true the caller should end its
  // step, as the block is no longer in play.
  Reset();
  OnRecycle();
  return true;
}

void zbBlock::FadeOut(double seconds) {
  if (!sprite) return;
  // The callback holds its own reference and tests it on each call, so it does not depend on the
  // block's member. It lowers alpha alone and starts from the present value, leaving the tint as
  // it is.
  eng::Ref<eng::SpriteRenderer> look = sprite;
  world().scheduler().Value(sprite->color.a, 0, seconds, [look](float a) {
    if (look) look->color.a = a;
  }, &gameObject());
}

namespace {

eng::GameObject* FirstOnLine(eng::World& world, const eng::GameObject* start, const eng::GameObject* end,
                             std::string_view layer) {
  // A missing end means nothing is detected, so a block without a detection line simply stays
  // idle.
  if (!start || !end) return nullptr;
  const eng::Vec3 a = start->transform().position(), b = end->transform().position();
  const eng::RaycastHit2D hit = eng::Physics2D::Of(world).Linecast({a.x, a.y}, {b.x, b.y}, eng::Layers::Mask({layer}));
  return hit ? hit.gameObject : nullptr;
}

}  // namespace

eng::GameObject* zbBlock::IsAttackObjectDetected() const {
  return FirstOnLine(world(), Rador_Start.get(), Rador_End.get(), "player");
}

eng::GameObject* zbBlock::IsAttackObjectDetectedAdvance(const eng::GameObject* start, const eng::GameObject* end) const {
  return FirstOnLine(world(), start, end, "Enemy");
}

}  // namespace game
