// The lamp and camp-fire switches and the survivor's cage.
#include "mechanisms/switches/light_switches.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/scheduler.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"

namespace game {

// Waits on a hold bar or a caller and then changes the scene after a delay, without a camera. Each
// switch polls its bar every frame, latches isOpened once the reach is met, and has the scheduler
// call OpenGear later. The cage works by callback instead: OpenCage stores one and starts the
// animator, and the end of the clip destroys the object and reports back.
void GearLampOnOff::Describe(eng::Type<GearLampOnOff>& type) {
  type.Field("openBar", &GearLampOnOff::openBar)
      .Field("isOpened", &GearLampOnOff::isOpened)
      .Field("onSp", &GearLampOnOff::onSp)
      .Field("offSp", &GearLampOnOff::offSp)
      .Field("lamps", &GearLampOnOff::lamps)
      .Field("needTime", &GearLampOnOff::needTime)
      .Field("tipUi", &GearLampOnOff::tipUi)
      .Action("OpenGear", &GearLampOnOff::OpenGear);
}

// isOpened is a described field, so a lamp can start lit: picture and group then match at once,
// and OnUpdate never polls the bar.
void GearLampOnOff::OnStart() {
  if (auto* sprite = gameObject().GetComponent<eng::SpriteRenderer>()) {
    const eng::PicturePath& look = isOpened ? onSp : offSp;
    if (!look.empty()) sprite->SetPicture(look.path);
  }
  if (lamps) lamps->SetActive(isOpened);
}

void GearLampOnOff::OnUpdate() {
  if (isOpened || !openBar || !openBar->WatchReach()) return;
  isOpened = true;
  world().scheduler().DelayedCall(*this, kLightDelaySeconds, [self = eng::Ref<GearLampOnOff>(this)] {
    if (self) self->OpenGear();
  });
}

void GearLampOnOff::OpenGear() {
  if (lamps) lamps->SetActive(true);
}

void GearCampFire::Describe(eng::Type<GearCampFire>& type) {
  type.Field("openBar", &GearCampFire::openBar)
      .Field("isOpened", &GearCampFire::isOpened)
      .Field("campFire", &GearCampFire::campFire)
      .Field("mask", &GearCampFire::mask)
      .Field("needTime", &GearCampFire::needTime)
      .Field("tipUi", &GearCampFire::tipUi)
      .Action("OpenGear", &GearCampFire::OpenGear)
      .Action("ShowLight", &GearCampFire::ShowLight);
}

void GearCampFire::OnUpdate() {
  if (isOpened || !openBar || !openBar->WatchReach()) return;
  // Latched before the delay, so later frames neither poll the bar nor queue a second call.
  isOpened = true;
  world().scheduler().DelayedCall(*this, kFireDelaySeconds, [self = eng::Ref<GearCampFire>(this)] {
    if (self) self->OpenGear();
  });
}

void GearCampFire::OpenGear() {
  if (campFire) campFire->SetActive(true);
  if (mask) mask->SetActive(false);
  // Counted from the fire, not from the bar: the fire comes at 0.5 s, its light at 0.5 + 1 = 1.5
  // s.
  world().scheduler().DelayedCall(*this, kLightDelaySeconds, [self = eng::Ref<GearCampFire>(this)] {
    if (self) self->ShowLight();
  });
}

void GearCampFire::ShowLight() {
  if (!campFire || campFire->transform().childCount() == 0) return;
  campFire->transform().GetChild(0)->gameObject().SetActive(true);
}

void SurvivorCage::Describe(eng::Type<SurvivorCage>& type) {
  type.Action("AnimatorCallOver", &SurvivorCage::AnimatorCallOver);
}

void SurvivorCage::OnStart() {
  animator.Reset(gameObject().GetComponent<eng::Animator>());
  cage.Reset(gameObject().GetComponent<eng::Collider>());
  // Keeps the opening clip from playing until OpenCage enables the animator.
  if (animator) animator->SetEnabled(false);
  if (cage) cage->SetEnabled(true);
}

void SurvivorCage::OpenCage(std::function<void()> action) {
  callBack = std::move(action);
  if (animator) animator->SetEnabled(true);
}

void SurvivorCage::AnimatorCallOver() {
  if (animator) animator->SetEnabled(false);
  if (cage) cage->SetEnabled(false);
  // Moved to a local first, so the callback does not depend on the member of an object already
  // handed to Destroy.
  std::function<void()> done = std::move(callBack);
  callBack = nullptr;
  world().Destroy(&gameObject());
  if (done) done();
}

}  // namespace game
