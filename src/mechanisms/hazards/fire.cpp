// Flames, spouts, torches and the burning ring.
#include "mechanisms/hazards/fire.h"

#include "engine/animation/animator.h"
#include "engine/content/templates.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/core/transform.h"
#include "engine/physics/collider2d.h"
#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"

namespace game {

void FlashLightFire::Describe(eng::Type<FlashLightFire>& type) {
  type.Base<ShowHideHazard>().Field("isBeSlow", &FlashLightFire::isBeSlow);
}

void FlashLightFire::Prepare() {
  animator.Reset(gameObject().GetComponent<eng::Animator>());
  coll.Reset(gameObject().GetComponent<eng::Collider>());
  sp.Reset(gameObject().GetComponent<eng::SpriteRenderer>());
}

// Switches the three parts rather than the object, which stays active together with this
// component. A flame may lack any of them.
void FlashLightFire::SetShown(bool on) {
  if (animator) animator->SetEnabled(on);
  if (coll) coll->SetEnabled(on);
  if (sp) sp->SetEnabled(on);
}

void FlashLightFire::AttackPalyer(eng::GameObject* go) {
  if (!go) return;
  auto* hero = go->GetComponentInParent<BasePlayer>();
  if (!hero) return;
  hero->BeAttack(attackNum);
  hero->BeSlowVelocity(kSlowSeconds);
}

// Burns on entry only: standing in the flame costs nothing more until the hero leaves and enters
// again.
void FlashLightFire::OnTriggerEnter(eng::Collider& other) {
  if (isShow && HurtPlayerIn(other)) AttackPalyer(&other.gameObject());
}

void FlashLightFire::OnTriggerStay(eng::Collider& other) {
  if (!isBeSlow) return;
  // Written anew at each call while he stays, whether or not the flame is shown; a factor of 0.3
  // turns a walking speed of 10 into 3.
  if (BasePlayer* hero = HurtPlayerIn(other)) hero->slowVelocity = kStaySlow;
}

void FlashLightFire::OnTriggerExit(eng::Collider& other) {
  if (!isBeSlow) return;
  // Sets full speed outright instead of restoring an earlier factor, so a slowing that something
  // else had put in this field ends here too.
  if (BasePlayer* hero = HurtPlayerIn(other)) hero->slowVelocity = 1;
}

void GearSpoutFire::Describe(eng::Type<GearSpoutFire>& type) {
  type.Field("ps", &GearSpoutFire::ps)
      .Field("psHurt", &GearSpoutFire::psHurt)
      .Field("fireRate", &GearSpoutFire::fireRate)
      .Field("delayTime", &GearSpoutFire::delayTime)
      .Action("StartBurn", &GearSpoutFire::StartBurn)
      .Action("RemuseStopPs", &GearSpoutFire::RemuseStopPs);
}

void GearSpoutFire::OnEnable() { StartBurn(); }

void GearSpoutFire::StartBurn() {
  // The first burst comes at once, which is why Repeat waits before its own first one. Stopping
  // the old routine keeps a single rhythm when StartBurn is called again, as it is at every
  // enable.
  Burst();
  StopRoutine("Repeat");
  StartRoutine(Repeat(), "Repeat");
}

void GearSpoutFire::Burst() {
  if (ps) ps->Play();
  if (psHurt) psHurt->Play();
  // Each burst books its own stop. With a fireRate of 5 and a delayTime of 2 the flame blows from
  // 0 to 2 s and from 5 to 7 s; there is a pause only while delayTime is the shorter of the two.
  world().scheduler().DelayedCall(*this, delayTime, [self = eng::Ref<GearSpoutFire>(this)] {
    if (self) self->RemuseStopPs();
  });
}

eng::Routine GearSpoutFire::Repeat() {
  for (;;) {
    co_await eng::Seconds(fireRate);
    Burst();
  }
}

void GearSpoutFire::RemuseStopPs() {
  if (ps) ps->Stop();
  if (psHurt) psHurt->Stop();
}

void FlameEffect::Describe(eng::Type<FlameEffect>& type) {
  type.Field("light", &FlameEffect::light)
      .Field("lightIntenstity", &FlameEffect::lightIntenstity)
      .Field("Down", &FlameEffect::Down)
      .Field("obj", &FlameEffect::obj)
      .Action("Show", &FlameEffect::Show)
      .Action("ShowObj", &FlameEffect::ShowObj);
}

void FlameEffect::OnStart() {
  if (light) light->intensity = 0;
}

void FlameEffect::OnUpdate() {
  if (!light) return;
  // With a gain of 5 a second the light reaches an intensity of 1 in about 0.2 s. The last step
  // may overshoot for one frame, and the other branch then sets the exact value, which also makes
  // a lowered lightIntenstity take effect at once.
  if (light->intensity < lightIntenstity) {
    light->intensity += Down * static_cast<float>(world().time().deltaTime);
  } else {
    light->intensity = lightIntenstity;
  }
}

void FlameEffect::Show() {
  // The flame is put out first, so Show on a burning torch gives half a second of dark before it
  // is lit again.
  if (obj) obj->SetActive(false);
  world().scheduler().DelayedCall(*this, kShowObjSeconds, [self = eng::Ref<FlameEffect>(this)] {
    if (self) self->ShowObj();
  });
}

void FlameEffect::ShowObj() {
  if (obj) obj->SetActive(true);
}

void GearBurnCircle::Describe(eng::Type<GearBurnCircle>& type) {
  type.Field("burnEffect", &GearBurnCircle::burnEffect)
      .Field("gameOverPrefab", &GearBurnCircle::gameOverPrefab)
      .Field("isOver", &GearBurnCircle::isOver)
      .Action("ShowGameOver", &GearBurnCircle::ShowGameOver);
}

void GearBurnCircle::Burn(eng::GameObject& dog) {
  eng::GameObject* fire =
      world().Service<eng::Templates>().Instantiate(burnEffect.path, dog.transform().position(), 0);
  if (!fire) {
    eng::log::Error("{}: no burn effect '{}' to put on the dog", Path(), burnEffect.path);
    return;
  }
  fire->SetActive(true);
  // Parented to the dog so that the fire moves with it. Nothing here removes an earlier fire, so
  // every call adds one.
  fire->transform().SetParent(&dog.transform(), true);
}

void GearBurnCircle::OnTriggerStay(eng::Collider& other) {
  if (isOver || other.gameObject().tag() != kPetTag) return;
  // Set before Burn because this handler repeats while the dog stays: without it each call would
  // add a fire. It also stays set when the effect cannot be made, so that error is logged once.
  isOver = true;
  Burn(other.gameObject());
}

void GearBurnCircle::OnCollisionEnter(const eng::Collision& collision) {
  eng::GameObject* other = collision.gameObject;
  // Neither reads nor sets isOver, so a solid ring adds a fire at each new collision, even after
  // the dog has been lit in the area.
  if (other && other->tag() == kPetTag) Burn(*other);
}

void GearBurnCircle::ShowGameOver() {
  if (!world().Service<eng::Templates>().Instantiate(gameOverPrefab.path))
    eng::log::Error("{}: no game-over layer '{}'", Path(), gameOverPrefab.path);
  // The hero is removed even when the layer could not be made. Nothing in this class calls
  // ShowGameOver; it is offered as an action.
  if (BasePlayer* hero = world().FindObjectOfType<BasePlayer>()) world().Destroy(&hero->gameObject());
}

}  // namespace game
