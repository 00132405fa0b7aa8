// Rigidbody2D: its description and the motion calls, in world units over Box2D's metres.
#include "engine/physics/rigidbody2d.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/box2d_state.h"
#include "engine/physics/shape_builder.h"

namespace eng {

using namespace physics_detail;

void Rigidbody2D::Describe(Type<Rigidbody2D>& type) {
  type.Enum("bodyType", &Rigidbody2D::bodyType,
            {{"Dynamic", BodyType::Dynamic}, {"Kinematic", BodyType::Kinematic}, {"Static", BodyType::Static}})
      .Field("gravityScale", &Rigidbody2D::gravityScale)
      .Field("mass", &Rigidbody2D::mass)
      .Field("linearDrag", &Rigidbody2D::linearDrag)
      .Field("angularDrag", &Rigidbody2D::angularDrag)
      .Field("freezePositionX", &Rigidbody2D::freezePositionX)
      .Field("freezePositionY", &Rigidbody2D::freezePositionY)
      .Field("freezeRotation", &Rigidbody2D::freezeRotation)
      .Field("simulated", &Rigidbody2D::simulated)
      .Action("WakeUp", &Rigidbody2D::WakeUp)
      .Action("Sleep", &Rigidbody2D::Sleep);
}

// The state exists from construction on, so the methods below test state_->body and not state_
// itself.
Rigidbody2D::Rigidbody2D() : state_(std::make_unique<BodyState>()) {}

// Covers a body that is still registered at destruction, through the stored physics pointer
// instead of a lookup in the world.
Rigidbody2D::~Rigidbody2D() {
  if (state_->body && state_->physics) state_->physics->RemoveBody(*this);
}

void Rigidbody2D::OnEnable() { Physics2D::Of(world()).AddBody(*this); }

void Rigidbody2D::OnDisable() {
  // Without a physics service there is nothing to remove.
  if (auto* p = world().FindService<Physics2D>()) p->RemoveBody(*this);
}

void Rigidbody2D::OnDespawn() {
  // Pooled objects keep their fields, never their motion.
  SetVelocity({0, 0});
  // Both setters do nothing when the body is gone or static.
  SetAngularVelocity(0);
}

// Motion lives in the Box2D body alone. Without one this reads zero, and a velocity set then is
// not remembered.
Vec2 Rigidbody2D::velocity() const {
  return state_->body ? ToUnits(state_->body->GetLinearVelocity()) : Vec2(0, 0);
}

void Rigidbody2D::SetVelocity(Vec2 v) {
  // A NaN or infinite value is ignored and the old velocity stays.
  if (!state_->body || !Finite(v) || state_->body->GetType() == b2_staticBody) return;
  state_->body->SetLinearVelocity(ToB2(Clamped(v)));
  // Setting zero does not wake a sleeping body, so stopping it costs no simulation.
  if (v != Vec2(0, 0)) state_->body->SetAwake(true);
}

float Rigidbody2D::angularVelocity() const {
  return state_->body ? state_->body->GetAngularVelocity() * kRadToDeg : 0;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  if (!state_->body || !std::isfinite(degreesPerSecond) || state_->body->GetType() == b2_staticBody) return;
  // Angles have no length in them, so only degrees become radians: 180 per second is pi.
  state_->body->SetAngularVelocity(degreesPerSecond * kDegToRad);
}

void Rigidbody2D::AddForce(Vec2 force) {
  // Box2D keeps forces until its next step, then clears them. Mass is the same in both scales,
  // so only the length converts.
  if (state_->body && Finite(force)) state_->body->ApplyForceToCenter(ToB2(Clamped(force)), true);
}

void Rigidbody2D::AddImpulse(Vec2 impulse) {
  // The length scale cancels out when the velocity is read back: an impulse of 6 on a mass of 2
  // adds 3 units per second.
  if (state_->body && Finite(impulse)) state_->body->ApplyLinearImpulseToCenter(ToB2(Clamped(impulse)), true);
}

void Rigidbody2D::AddTorqueImpulse(float impulse) {
  // Inertia is mass x length²: two length conversions.
  if (state_->body && std::isfinite(impulse))
    state_->body->ApplyAngularImpulse(impulse / (kUnitsPerMetre * kUnitsPerMetre), true);
}

// Only stores the request. PreStepBody turns it into a velocity for the next step, so position()
// does not change at once, and a second call before that step replaces the first.
void Rigidbody2D::MovePosition(Vec2 p) {
  if (!Finite(p)) return;
  state_->hasMovePosition = true;
  state_->movePosition = ToB2(Clamped(p));
}

void Rigidbody2D::MoveRotation(float degrees) {
  if (!std::isfinite(degrees)) return;
  // Has its own flag, so a position and a rotation can be requested for the same step.
  state_->hasMoveRotation = true;
  state_->moveRotation = degrees * kDegToRad;
}

// Reads the body, so a move of the transform by code shows here only after a step or query has
// synced it.
Vec2 Rigidbody2D::position() const {
  return state_->body ? ToUnits(state_->body->GetPosition()) : Vec2(transform().position());
}

// The field is set in any case; without a live body there is nothing more to update.
void Rigidbody2D::SetBodyType(BodyType type) {
  bodyType = type;
  if (auto* p = state_->body ? world().FindService<Physics2D>() : nullptr) p->ApplyBodySettings(*this);
}

// Passing false makes the body dynamic even if it was static before.
void Rigidbody2D::SetIsKinematic(bool kinematic) { SetBodyType(kinematic ? BodyType::Kinematic : BodyType::Dynamic); }

void Rigidbody2D::SetSimulated(bool on) {
  simulated = on;
  if (auto* p = state_->body ? world().FindService<Physics2D>() : nullptr) p->ApplyBodySettings(*this);
}

void Rigidbody2D::SetMass(float m) {
  // Stored unchecked. MassOf later raises zero, negative or non-finite values to kMinMass, so 0
  // counts as 0.0001.
  mass = m;
  if (auto* p = state_->body ? world().FindService<Physics2D>() : nullptr) p->ApplyBodySettings(*this);
}

void Rigidbody2D::Sleep() {
  // Box2D also clears velocity and pending forces when it puts a body to sleep.
  if (state_->body) state_->body->SetAwake(false);
}
void Rigidbody2D::WakeUp() {
  if (state_->body) state_->body->SetAwake(true);
}
// A missing body counts as not sleeping.
bool Rigidbody2D::IsSleeping() const { return state_->body && !state_->body->IsAwake(); }

}  // namespace eng
