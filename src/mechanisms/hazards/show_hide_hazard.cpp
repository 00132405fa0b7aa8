// The show-and-hide rhythm.
#include "mechanisms/hazards/show_hide_hazard.h"

#include "engine/core/scheduler.h"

namespace game {

// Alternates a derived hazard between shown and hidden through its `SetShown`. The start hides it
// and schedules the first `StartShow`; `OnUpdate` then ends each phase by its own clock. Until
// that first show both flags are false, so the update does nothing.
void ShowHideHazard::Describe(eng::Type<ShowHideHazard>& type) {
  type.Field("attackNum", &ShowHideHazard::attackNum)
      .Field("delayShowTime", &ShowHideHazard::delayShowTime)
      .Field("showTime", &ShowHideHazard::showTime)
      .Field("hideTime", &ShowHideHazard::hideTime)
      .Field("isShow", &ShowHideHazard::isShow)
      .Field("isHide", &ShowHideHazard::isHide)
      .Action("StartShow", &ShowHideHazard::StartShow);
}

void ShowHideHazard::OnStart() {
  // Has to precede `SetShown`, which may need what the derived class takes here.
  Prepare();
  SetShown(false);
  world().scheduler().DelayedCall(*this, delayShowTime, [self = eng::Ref<ShowHideHazard>(this)] {
    if (self) self->StartShow();
  });
}

void ShowHideHazard::StartShow() {
  SetShown(true);
  isShow = true;
  isHide = false;
  startShowTime = world().time().time;
}

void ShowHideHazard::OnUpdate() {
  const double now = world().time().time;
  // Both tests in one frame, in this order: with both times 0 the phase changes every frame.
  if (isShow && now - startShowTime > showTime) {
    SetShown(false);
    isShow = false;
    isHide = true;
    // Hiding is timed from this frame, so any overrun of the shown phase is not made up.
    startHideTime = now;
  }
  if (isHide && now - startHideTime > hideTime) StartShow();
}

}  // namespace game
