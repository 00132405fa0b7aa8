// The three guard flyers: the wasp, the roosting bat and the flying mine.
#include "enemies/flyers/fly_enemy.h"

#include "enemies/flyers/bee.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail.h"
#include "player/base_player.h"
#include "services/anim_flags.h"
#include "services/event_service.h"
#include "services/events.h"

#include <cmath>

namespace game {

namespace {
// Adapts the shared hunt of GuardFlyer to three flyers by overriding its hooks. The wasp adds a
// wake that runs while it cruises and stops at home. The bat swaps exclusive animator flags and
// leaves its bite and its bombed death to clips, which call back through registered actions. The
// mine skips the area test, chases whatever hero exists and explodes in place of stinging.
constexpr eng::Color kResting{1, 1, 1, 0.4f};
constexpr const char* kFly = "is_fly";
constexpr const char* kRest = "is_rest";
constexpr float kBombSpeedBelow = 15, kBombSpeedAbove = 5;  ///< Units/s of a mine's spread.
constexpr float kClipSpeedLeast = 0.7f, kClipSpeedMost = 1.1f;
}  // namespace

// --- FlyEnemy ---------------------------------------------------------------------------------

void FlyEnemy::Describe(eng::Type<FlyEnemy>& type) { type.Base<GuardFlyer>().Field("flyPs", &FlyEnemy::flyPs); }

void FlyEnemy::OnStart() {
  // Its wake is drawn with its body.
  if (auto* trail = gameObject().GetComponent<eng::TrailRenderer>())
    if (auto* sprite = gameObject().GetComponentInChildren<eng::SpriteRenderer>(true)) {
      trail->sortingLayer = sprite->sortingLayer;
      trail->sortingOrder = sprite->sortingOrder;
    }
  GuardFlyer::OnStart();
}

void FlyEnemy::HomeLook() {
  GuardFlyer::HomeLook();
  if (flyPs) flyPs->Stop();
}

void FlyEnemy::Cruise() {
  // Cruise runs every frame of a chase, so the wake is started only when it is not already
  // playing.
  if (flyPs && !flyPs->isPlaying()) flyPs->Play();
  GuardFlyer::Cruise();
}

// --- FlyBatEnemy ------------------------------------------------------------------------------

void FlyBatEnemy::Describe(eng::Type<FlyBatEnemy>& type) {
  // The clip's "Die" event is bound to DeathClipOver, which takes no argument and calls Die(0).
  type.Base<GuardFlyer>().Action("Die", &FlyBatEnemy::DeathClipOver);
}

void FlyBatEnemy::OnUpdate() {
  if (paused || startDie) return;  // dying: its death clip ends it
  GuardFlyer::OnUpdate();
}

void FlyBatEnemy::RestLook() { RaiseOnly({kFly, kIsDie, kRest}, kRest); }

void FlyBatEnemy::RestingStart() {
  RestLook();
  SetTint(kResting);
}

void FlyBatEnemy::FlyLook() { RaiseOnly({kFly, kIsDie, kRest}, kFly); }

void FlyBatEnemy::HomeLook() {
  if (!backIng) {
    backIng = true;
    return;
  }
  RestLook();
  SetTint(kResting);
}

void FlyBatEnemy::StingStep() {
  if (now() - startAttackTime <= attackRate) return;
  startAttackTime = now();
  // ChaseStep does not call FlyLook within sting reach, so the lowered flags last while the hero
  // stays that close.
  RaiseOnly({kFly, kIsDie, kRest}, nullptr);  // the bite clip, which calls Attack
}

// Hurt has already set startDie, so the bat stops moving and ignores hits until the clip's end
// calls Die. Ordinary blows skip this and call Die at once.
void FlyBatEnemy::BombedToDeath() { RaiseOnly({kFly, kIsDie, kRest}, kIsDie); }

void FlyBatEnemy::Reinit() {
  GuardFlyer::Reinit();
  backIng = false;
}

void FlyBatEnemy::Die(int pVector) {
  // The home marker is a separate object beside the bat and would outlive it. A later spawn makes
  // a new one in MakeHomeHere.
  if (birthPos) world().Destroy(birthPos.get());
  GuardFlyer::Die(pVector);
}

// --- FlyBomb ----------------------------------------------------------------------------------

void FlyBomb::Describe(eng::Type<FlyBomb>& type) { type.Base<GuardFlyer>(); }

// The base start is not called, so no home marker is made here; the mine's OnUpdate has no flight
// home that would need one. A moveSpeed of 40 becomes 25 to 45.
void FlyBomb::OnStart() {
  auto& random = world().random();
  if (auto* a = animator()) a->speed = random.Range(kClipSpeedLeast, kClipSpeedMost);
  moveSpeed = random.Range(moveSpeed - kBombSpeedBelow, moveSpeed + kBombSpeedAbove);
}

void FlyBomb::OnUpdate() {
  if (startDie) return;
  if (!FindPlayer()) {
    FlyLook();
    return;
  }
  ChaseStep();
}

// False tells ChaseStep to stop at once, because the mine has just been destroyed and must not be
// turned toward the hero.
bool FlyBomb::Sting() {
  PlayAttackAnim();
  return false;
}

void FlyBomb::Dash() { StepToward(HeadPosition(), fastMoveSpeed); }

void FlyBomb::PlayAttackAnim() {
  curHp = 0;
  startDie = true;
  Die(0);
  isCanBeAttack = true;
}

void FlyBomb::Cruise() { StepToward(HeadPosition(), moveSpeed); }

void FlyBomb::Die(int) {
  // startDie cannot serve as this guard: PlayAttackAnim and Hurt set it before they call Die, and
  // the blast would then be skipped.
  if (blown_) return;
  blown_ = true;
  startDie = true;
  Fresh(dieEffectPs);
  Attack();
  EventService::Instance().GetEvent<ShowLeiShakeEvent>().Publish();
  world().Destroy(&gameObject());
}

void FlyBomb::Attack() {
  const eng::Vec3 p = transform().position();
  eng::Collider* c = eng::Physics2D::Of(world()).OverlapCircle({p.x, p.y}, kBlastRadius, eng::Layers::Mask({"player"}));
  if (!c) return;
  eng::GameObject* owner = &c->bodyObject();
  // The collider found may sit on a child of the hero, so the tag is accepted on either object,
  // while BasePlayer is looked up on the body's owner.
  if (c->gameObject().tag() != "player" && owner->tag() != "player") return;
  if (auto* hero = owner->GetComponent<BasePlayer>()) hero->BeAttack(attackNum);
}

void RegisterFlyers() {
  eng::Register<Bee>();
  eng::Register<GuardFlyer>();
  eng::Register<FlyEnemy>();
  eng::Register<FlyBatEnemy>();
  eng::Register<FlyBomb>();
}

}  // namespace game
