// Hold to fire, drag down to stop.
#include "ui/touch/ui_fire_and_change.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "services/event_service.h"
#include "services/events.h"

namespace game {

void UiFireAndChange::Describe(eng::Type<UiFireAndChange>& type) {
  type.Implements<IFireGuideWidget, eng::ui::IPointerDownHandler, eng::ui::IDragHandler, eng::ui::IPointerUpHandler>();
  type.Field("guideFire", &UiFireAndChange::guideFire)
      .Field("btnFire", &UiFireAndChange::btnFire)
      .Action("RemusePosition", &UiFireAndChange::RemusePosition)
      .Action("OnPointerClick", &UiFireAndChange::OnPointerClick);
}

void UiFireAndChange::OnPointerDown(const eng::ui::PointerEvent& e) {
  changeGun = false;
  startPointDownTime = world().time().time;
  firstPos = e.position;
  isDown = true;
  // One chain of shots at a time: a quick second press joins the waiting one rather than
  // starting another, which would double the rate of fire.
  if (!repeat_.running()) repeat_ = StartRoutine(Repeat());
}

void UiFireAndChange::OnDrag(const eng::ui::PointerEvent& e) {
  secondPos = e.position;
  if (firstPos.y - secondPos.y > kStopDragPixels) changeGun = true;
}

void UiFireAndChange::OnPointerUp(const eng::ui::PointerEvent& e) {
  secondPos = e.position;
  isDown = false;
  if (firstPos.y - secondPos.y <= kKeepStopPixels) changeGun = false;
}

void UiFireAndChange::OnDisable() { isDown = false; }

eng::Routine UiFireAndChange::Repeat() {
  // A release does not cancel the wait under way: that step still fires once.
  while (isDown) {
    co_await eng::Seconds(kRepeatSeconds);
    if (changeGun) co_return;
    PublishFire();
  }
}

void UiFireAndChange::PublishFire() { EventService::Instance().GetEvent<ControlPlayerEvent>().Publish(ControlPlayerEvent::Fire); }

void UiFireAndChange::RemusePosition() { transform().SetLocalPosition(kRestPosition); }

void UiFireAndChange::OnPointerClick() { PublishFire(); }

}  // namespace game
