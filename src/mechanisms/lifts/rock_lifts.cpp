// The rock-fall lifts.
#include "mechanisms/lifts/rock_lifts.h"

#include "engine/content/templates.h"
#include "engine/core/game_object.h"
#include "engine/core/scheduler.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "mechanisms/player_zone.h"
#include "services/event_service.h"
#include "services/events.h"

namespace game {

void RockRainLift::Describe(eng::Type<RockRainLift>& type) {
  type.Field("dropAlert", &RockRainLift::dropAlert)
      .Field("needTime", &RockRainLift::needTime)
      .Field("downPos", &RockRainLift::downPos)
      .Field("isMoving", &RockRainLift::isMoving)
      .Action("StartDrop", &RockRainLift::StartDrop)
      .Action("CallMoveOver", &RockRainLift::CallMoveOver)
      .Routine("StartDropTrap", &RockRainLift::StartDropTrap);
}

eng::Routine RockRainLift::StartDropTrap() {
  StartDrop();
  co_await eng::Seconds(world().random().Range(kMinGap, kMaxGap));
  StartRoutine("StartDropTrap");
}

void RockRainLift::StartRain() { StartRoutine("StartDropTrap"); }
void RockRainLift::StopRain() { StopRoutine("StartDropTrap"); }
void RockRainLift::Shake() { EventService::Instance().GetEvent<LiftShakeEvent>().Publish(); }

float RockRainLift::DropX() {
  const float x = transform().position().x;
  eng::Vec2 lo, hi;
  auto* sprite = gameObject().GetComponent<eng::SpriteRenderer>();
  if (!sprite || !sprite->Bounds(lo, hi)) return x;
  const float half = (hi.x - lo.x) / 2;
  return world().random().Range(x - half, x + half);
}

void RockRainLift::Alert(float x) {
  if (dropAlert.empty()) return;
  eng::GameObject* sign = world().Service<eng::Templates>().Instantiate(dropAlert.path, &gameObject());
  if (!sign) return;
  sign->transform().SetPosition(eng::Vec3(x, transform().position().y + kAlertAbove, 0));
  sign->SetActive(true);
  if (auto* sprite = sign->GetComponent<eng::SpriteRenderer>()) {
    eng::Ref<eng::SpriteRenderer> look(sprite);
    world()
        .scheduler()
        .Value(1, 0, kAlertBlinkSeconds, [look](float a) { if (look) look->color.a = a; }, sign)
        .SetLoops(-1, eng::LoopType::PingPong);
  }
  world().Destroy(sign, kAlertSeconds);
}

void RockRainLift::Ride(float y, void (RockRainLift::*done)()) {
  world()
      .scheduler()
      .LocalMoveY(gameObject(), y, needTime)
      .OnComplete([self = eng::Ref<RockRainLift>(this), done] {
        if (self) ((*self).*done)();
      });
}

// --- the lift that rides up ------------------------------------------------------------------

void GearLift::Describe(eng::Type<GearLift>& type) {
  type.Base<RockRainLift>()
      .Field("dropGos", &GearLift::dropGos)
      .Field("leftWhell", &GearLift::leftWhell)
      .Field("rightWhell", &GearLift::rightWhell)
      .Field("upPos", &GearLift::upPos)
      .Field("walls", &GearLift::walls)
      .Field("particlesStone", &GearLift::particlesStone)
      .Field("isUp", &GearLift::isUp)
      .Action("StartUp", &GearLift::StartUp)
      .Action("StartDown", &GearLift::StartDown);
}

void GearLift::OnStart() {
  if (walls) walls->SetActive(false);
  if (particlesStone) particlesStone->SetActive(false);
}

void GearLift::OnCollisionEnter(const eng::Collision& collision) {
  if (!collision.collider || !PlayerTagged(collision.collider->gameObject()) || isMoving || isUp) return;
  if (walls) walls->SetActive(true);
  isMoving = true;
  if (particlesStone) {
    particlesStone->SetActive(true);
    if (auto* ps = particlesStone->GetComponent<eng::ParticleSystem>()) ps->Play();
  }
  StartRain();
  Shake();
  world().scheduler().DelayedCall(*this, kStartSeconds, [self = eng::Ref<GearLift>(this)] {
    if (self) self->StartUp();
  });
}

void GearLift::SpinWheels(float torque) {
  for (const eng::Ref<eng::GameObject>* w : {&leftWhell, &rightWhell}) {
    if (!*w) continue;
    if (auto* body = (*w)->GetComponent<eng::Rigidbody2D>()) {
      if (torque == 0)
        body->SetAngularVelocity(0);
      else
        body->AddTorqueImpulse(w == &leftWhell ? torque : -torque);
    }
  }
}

void GearLift::StartUp() {
  isUp = true;
  Ride(upPos.y, static_cast<void (RockRainLift::*)()>(&GearLift::CallMoveOver));
  SpinWheels(kWheelTorque);
}

void GearLift::StartDown() {
  isUp = false;
  Shake();
  Ride(downPos.y, static_cast<void (RockRainLift::*)()>(&GearLift::CallMoveOver));
  SpinWheels(kWheelTorque);
}

void GearLift::CallMoveOver() {
  SpinWheels(0);
  if (walls) walls->SetActive(false);
  StopRain();
  SetEnabled(false);
}

void GearLift::StartDrop() {
  if (dropGos.empty()) return;
  const eng::TemplatePath& pick = dropGos[world().random().Range(0, static_cast<int>(dropGos.size()))];
  const float x = DropX();
  const float y = particlesStone ? particlesStone->transform().position().y : transform().position().y;
  if (eng::GameObject* rock = world().Service<eng::Templates>().Instantiate(pick.path, eng::Vec3(x, y, 0), 0)) {
    if (auto* body = rock->GetComponent<eng::Rigidbody2D>())
      body->gravityScale = static_cast<float>(world().random().Range(1, 5));
    world().Destroy(rock, kRockSeconds);
  }
  Alert(x);
}

// --- the lift that rides down ----------------------------------------------------------------

void GearDownLift::Describe(eng::Type<GearDownLift>& type) {
  type.Base<RockRainLift>()
      .Field("dropGo", &GearDownLift::dropGo)
      .Field("dropPos", &GearDownLift::dropPos)
      .Field("isDown", &GearDownLift::isDown)
      .Field("posLeft", &GearDownLift::posLeft)
      .Field("posRight", &GearDownLift::posRight)
      .Action("StartDown", &GearDownLift::StartDown);
}

void GearDownLift::OnTriggerEnter(eng::Collider& other) {
  if (!PlayerTagged(other.gameObject()) || isMoving || isDown) return;
  isMoving = true;
  Shake();
  world().scheduler().DelayedCall(*this, kStartSeconds, [self = eng::Ref<GearDownLift>(this)] {
    if (self) self->StartDown();
  });
  StartRain();
}

void GearDownLift::StartDown() {
  isDown = true;
  Shake();
  Ride(downPos.y, static_cast<void (RockRainLift::*)()>(&GearDownLift::CallMoveOver));
}

void GearDownLift::CallMoveOver() { StopRain(); }

void GearDownLift::StartDrop() {
  if (dropGo.empty()) return;
  const float x = DropX();
  const float y = dropPos ? dropPos->transform().position().y : transform().position().y;
  if (eng::GameObject* rock = world().Service<eng::Templates>().Instantiate(dropGo.path, eng::Vec3(x, y, 0), 0)) {
    rock->SetActive(true);
    if (auto* ps = rock->GetComponent<eng::ParticleSystem>()) ps->Play();
  }
  Alert(x);
}

}  // namespace game
