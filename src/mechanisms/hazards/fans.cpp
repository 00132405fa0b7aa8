// Wind rectangles and areas, the boss room's fan, its blades and the spinner.
#include "mechanisms/hazards/fans.h"

#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/particle_system.h"
#include "mechanisms/hazards/contact_damage.h"

namespace game {

// A blade has no settings of its own: it only reports touches, and the damage is kept by the fan
// found on its parent.
void Fanvane::Describe(eng::Type<Fanvane>& type) { (void)type; }

void Fanvane::OnCollisionEnter(const eng::Collision& collision) {
  if (collision.gameObject) Touch(*collision.gameObject);
}

// Blades in the shipped fans are triggers, so the hero passes through them as he is cut.
void Fanvane::OnTriggerEnter(eng::Collider& other) { Touch(other.gameObject()); }

// Runs on entry only, so a hero who stays in a blade is not hit again until he leaves and comes
// back. The fan is sought on the direct parent alone; a blade nested one level deeper ends in the
// error below.
void Fanvane::Touch(eng::GameObject& other) {
  if (!PlayerTagged(other, PlayerTag::Exact)) return;
  auto* hero = other.GetComponentInParent<BasePlayer>();
  eng::Transform* parent = transform().parent();
  IFan* fan = parent ? parent->gameObject().GetComponent<IFan>() : nullptr;
  if (!fan) {
    eng::log::Error("{}: a fan blade whose parent carries no fan", Path());
    return;
  }
  if (hero) fan->AttackPlayer(*hero);
}

bool PushFirstPlayerIn(eng::World& world, const eng::GameObject& a, const eng::GameObject& b, float force) {
  const eng::Vec3 pa = a.transform().position(), pb = b.transform().position();
  eng::Collider* found =
      eng::Physics2D::Of(world).OverlapArea({pa.x, pa.y}, {pb.x, pb.y}, eng::Layers::Mask({"player"}));
  // Only the one collider the query returns is tested: if it is on the layer but not tagged as the
  // player, nobody is pushed this frame.
  if (!found || !PlayerTagged(found->gameObject())) return false;
  eng::Rigidbody2D* body = found->gameObject().GetComponentInParent<eng::Rigidbody2D>();
  if (!body) return false;
  body->AddForce({force, 0});
  return true;
}

void AirFan::Describe(eng::Type<AirFan>& type) {
  type.Field("addVelocity", &AirFan::addVelocity).Field("eareA", &AirFan::eareA).Field("eareB", &AirFan::eareB);
}

void AirFan::OnUpdate() {
  if (eareA && eareB) PushFirstPlayerIn(world(), *eareA, *eareB, addVelocity);
}

void GearInBlet::Describe(eng::Type<GearInBlet>& type) { type.Field("addVelocity", &GearInBlet::addVelocity); }

void GearInBlet::OnTriggerStay(eng::Collider& other) {
  if (!PlayerTagged(other.gameObject())) return;
  if (auto* body = other.gameObject().GetComponentInParent<eng::Rigidbody2D>()) body->AddForce({addVelocity, 0});
}

void GearBossFan::Describe(eng::Type<GearBossFan>& type) {
  // Fanvane::Touch looks for an IFan rather than for this class, so the interface is registered
  // here.
  type.Implements<IFan>();
  type.Field("addVelocity", &GearBossFan::addVelocity)
      .Field("rotationSpeed", &GearBossFan::rotationSpeed)
      .Field("changeWIndRate", &GearBossFan::changeWIndRate)
      .Field("changeTime", &GearBossFan::changeTime)
      .Field("startRight", &GearBossFan::startRight)
      .Field("attackNum", &GearBossFan::attackNum)
      .Field("eareA", &GearBossFan::eareA)
      .Field("eareB", &GearBossFan::eareB)
      .Field("ps", &GearBossFan::ps)
      .Action("StopAttack", &GearBossFan::StopAttack)
      .Action("ShowPs", &GearBossFan::ShowPs)
      .Routine("ChangeWind", &GearBossFan::ChangeWind);
}

void GearBossFan::OnStart() {
  // The signs must turn before ShowPs, which reads the spin's sign. With the default values,
  // startRight gives a spin of -1, a force of -2000 and particles at -200 to -250.
  if (startRight) {
    rotationSpeed = -rotationSpeed;
    addVelocity = -addVelocity;
  }
  ShowPs();
  StartRoutine(ChangeWind(), "ChangeWind");
}

void GearBossFan::OnUpdate() {
  if (isStop) return;
  if (eareA && eareB) PushFirstPlayerIn(world(), *eareA, *eareB, addVelocity);
  transform().Rotate(rotationSpeed * static_cast<float>(world().time().deltaTime));
}

eng::Routine GearBossFan::ChangeWind() {
  co_await eng::Seconds(changeWIndRate);
  if (ps) ps->Stop();
  StartRoutine(ChangeWind(), "ChangeWind");  // The next turn counts from this one's start.
  eng::Scheduler& tweens = world().scheduler();
  const eng::Ref<GearBossFan> self(this);
  // The end value is the negative of the value at this moment, so a reversal has to finish before
  // the next begins. With 6 s and 1 s, the wind turns from 6 to 7 s, holds for 5 s and turns again
  // at 12 s.
  tweens.Value(rotationSpeed, -rotationSpeed, changeTime, [self](float v) { if (self) self->UpdateRotationSpeed(v); }, &gameObject())
      .OnComplete([self] {
        // The particles restart only now because the spin has its new sign only at the end of the
        // tween.
        if (self) self->ShowPs();
      });
  tweens.Value(addVelocity, -addVelocity, changeTime, [self](float v) { if (self) self->UpdateVelocitySpeed(v); }, &gameObject());
}

void GearBossFan::ShowPs() {
  if (!ps) return;
  const float speed = world().random().Range(kParticleSpeedMin, kParticleSpeedMax);
  // The direction comes from the spin, not from the force, so addVelocity and rotationSpeed need
  // matching signs for the particles to follow the push.
  ps->velocityOverLifetime.x = rotationSpeed > 0 ? speed : -speed;
  ps->Play();
}

void GearBossFan::StopAttack() {
  // Nothing in the class clears this flag. It ends the push, the spin and the blades' damage,
  // while ChangeWind goes on turning the two values unseen.
  isStop = true;
  if (ps) ps->gameObject().SetActive(false);
}

void GearBossFan::AttackPlayer(BasePlayer& bp) {
  if (!isStop) bp.BeAttack(attackNum);
}

void rotate::Describe(eng::Type<rotate>& type) { type.Routine("Spin", &rotate::Spin); }

void rotate::OnStart() { StartRoutine(Spin(), "Spin"); }

// The angle is read again after the end of each frame, so turns made by other code after the write
// are carried into the next step. The step is per frame, not per second: 60 frames a second give
// 120 degrees.
eng::Routine rotate::Spin() {
  for (;;) {
    const float angle = transform().localRotation();
    co_await eng::NextFrame();
    transform().SetLocalRotation(angle + kDegreesPerFrame);
    co_await eng::EndOfFrame();
  }
}

}  // namespace game
