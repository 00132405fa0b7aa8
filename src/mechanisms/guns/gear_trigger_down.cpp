// The sinking platform among the beams.
#include "mechanisms/guns/gear_trigger_down.h"

#include "engine/content/templates.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "mechanisms/hazards/rebot_bass_laser_light.h"
#include "mechanisms/player_zone.h"
#include "services/event_service.h"
#include "services/events.h"

namespace game {

// Sinks a platform once and fires beams around it on the way. The first touch by the player starts
// two things side by side: the StartFireLaser chain, which picks a beam at random intervals, and a
// delayed Descend. The end of the descent stops the chain. With the default needTime of 6 the
// platform moves from second 1 to second 7 after the touch.
void GearTriggerDown::Describe(eng::Type<GearTriggerDown>& type) {
  type.Field("dropAlert", &GearTriggerDown::dropAlert)
      .Field("triggerObj", &GearTriggerDown::triggerObj)
      .Field("needTime", &GearTriggerDown::needTime)
      .Field("downPos", &GearTriggerDown::downPos)
      .Field("rbls", &GearTriggerDown::rbls)
      .Field("isDown", &GearTriggerDown::isDown)
      .Routine("StartFireLaser", &GearTriggerDown::StartFireLaser);
}

void GearTriggerDown::OnTriggerEnter(eng::Collider& other) {
  if (isDown || !PlayerTagged(other.gameObject(), PlayerTag::Exact)) return;
  // Set at once and never cleared here, so stepping off and on again cannot start a second descent
  // or a second chain.
  isDown = true;
  StartRoutine(StartFireLaser(), "StartFireLaser");
  const eng::Ref<GearTriggerDown> self(this);
  world().scheduler().DelayedCall(*this, kStartSeconds, [self] {
    // The handle is tested when the call comes, because the platform may be gone by then.
    if (self) self->Descend();
  });
}

void GearTriggerDown::Descend() {
  if (triggerObj) triggerObj->SetActive(true);
  EventService::Instance().GetEvent<LiftShakeEvent>().Publish();
  const eng::Ref<GearTriggerDown> self(this);
  // downPos.y is a place and not a distance: with -300 the platform ends at local y -300 wherever
  // it started.
  world().scheduler().LocalMoveY(gameObject(), downPos.y, needTime).OnComplete([self] {
    if (!self) return;
    if (self->triggerObj) self->triggerObj->SetActive(false);
    // Ends only the choosing. A beam whose marker is already up has its own delayed call and still
    // fires.
    self->StopRoutine("StartFireLaser");
  });
}

eng::Routine GearTriggerDown::StartFireLaser() {
  ChooseBeam();
  co_await eng::Seconds(world().random().Range(kMinChoice, kMaxChoice));
  StartRoutine(StartFireLaser(), "StartFireLaser");
}

// A beam still firing is skipped for this choice; no other is chosen in its place.
void GearTriggerDown::ChooseBeam() {
  if (rbls.empty()) return;
  // The upper bound is left out, so with 4 beams the index runs from 0 to 3.
  _index = world().random().Range(0, static_cast<int>(rbls.size()));
  eng::GameObject* beamObject = rbls[static_cast<size_t>(_index)].get();
  auto* beam = beamObject ? beamObject->GetComponent<RebotBassLaserLight>() : nullptr;
  if (!beam || beam->gameObject().activeSelf()) return;
  const eng::Ref<RebotBassLaserLight> fire(beam);
  // Queued before the marker is made, so the beam fires even when the marker template is missing.
  world().scheduler().DelayedCall(*this, kWarnSeconds, [fire] {
    if (fire) fire->Fire();
  });
  // The marker stands at the beam's x but at the platform's height, 100 units above it.
  const eng::Vec3 at(beam->transform().position().x, transform().position().y + kAlertHeight, 0);
  eng::GameObject* alert = world().Service<eng::Templates>().Instantiate(dropAlert.path, at, 0);
  if (!alert) {
    eng::log::Error("{}: no warning marker '{}'", Path(), dropAlert.path);
    return;
  }
  // Keeps its world place while becoming a child, so from here on it sinks with the platform.
  alert->transform().SetParent(&transform(), true);
  alert->SetActive(true);
  if (auto* sprite = alert->GetComponent<eng::SpriteRenderer>()) {
    const eng::Ref<eng::SpriteRenderer> sp(sprite);
    // The alpha runs to 0 in 0.2 s and back in another 0.2 s without end, about five blinks in the
    // marker's 2 s. Passing the marker ties the tween to it, and sp is tested in case the sprite
    // goes first.
    world()
        .scheduler()
        .Value(sprite->color.a, 0, kBlinkSeconds, [sp](float a) { if (sp) sp->color.a = a; }, alert)
        .SetLoops(-1, eng::LoopType::PingPong);
  }
  world().Destroy(alert, kAlertSeconds);
}

}  // namespace game
