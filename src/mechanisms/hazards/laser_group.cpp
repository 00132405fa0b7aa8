// The laser row's sweep.
#include "mechanisms/hazards/laser_group.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "mechanisms/switches/gear_laser_door.h"

namespace game {

void GearLaserGroup::Describe(eng::Type<GearLaserGroup>& type) {
  type.Field("lasers", &GearLaserGroup::lasers)
      .Field("startPos", &GearLaserGroup::startPos)
      .Field("endPos", &GearLaserGroup::endPos)
      .Field("moveAllTime", &GearLaserGroup::moveAllTime)
      .Field("moveDelayTime", &GearLaserGroup::moveDelayTime)
      .Field("isDebug", &GearLaserGroup::isDebug)
      .Action("StartMoveLaser", &GearLaserGroup::StartMoveLaser)
      .Routine("MoveLaser", &GearLaserGroup::MoveLaser);
}

void GearLaserGroup::OnUpdate() {
  if (!isDebug) return;
  // Cleared first, so one setting gives one run instead of a new one every frame. Only this path
  // shuts the door; StartMoveLaser called directly just sweeps.
  isDebug = false;
  StartMoveLaser();
  // The row shuts the laser door behind the hero; a room without one only sweeps.
  if (auto* door = world().FindObjectOfType<GearLaserDoor>()) door->CloseLaserDoor();
}

void GearLaserGroup::StartMoveLaser() { StartRoutine(MoveLaser(), "MoveLaser"); }

eng::Routine GearLaserGroup::MoveLaser() {
  if (!startPos || !endPos) {
    eng::log::Error("{}: the laser row needs startPos and endPos", Path());
    co_return;
  }
  // Both ends are local x values applied to the bars, so the markers and the bars need parents
  // with the same origin and scale.
  const float from = startPos->transform().localPosition().x;
  const float to = endPos->transform().localPosition().x;
  // The loop is suspended between bars, so the list must not grow or shrink during a run.
  for (const eng::Ref<eng::GameObject>& bar : lasers) {
    if (bar) {
      eng::Transform& t = bar->transform();
      t.SetLocalPosition(eng::Vec3(from, t.localPosition().y, 0));
      bar->SetActive(true);
      world().scheduler().LocalMoveX(*bar, to, moveAllTime).SetEase(eng::Ease::Linear);
      // A run uses up its bars. With 2.5 s and 0.8 s, three bars start at 0, 0.8 and 1.6 s, and
      // the last is gone at 4.1 s.
      world().Destroy(bar.get(), moveAllTime);
    }
    // An empty entry still costs its delay, which leaves a gap in the row.
    co_await eng::Seconds(moveDelayTime);
  }
}

}  // namespace game
