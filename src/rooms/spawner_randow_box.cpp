/*
 * Runs one endless routine from the start of the component, which waits out an interval and then
 * drops a reward box if drops are allowed. A drop makes the box from its template, gives it its
 * lifetime and gold, and places it between the two end points. A drop that fails is given up and
 * the routine waits for the next.
 */
#include "rooms/spawner_randow_box.h"

#include "engine/content/templates.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "story/props/story_props.h"

namespace game {

void SpawnerRandowBox::Describe(eng::Type<SpawnerRandowBox>& type) {
  type.Base<GamePause>()
      .Field("startPos", &SpawnerRandowBox::startPos)
      .Field("endPos", &SpawnerRandowBox::endPos)
      .Field("aliveTime", &SpawnerRandowBox::aliveTime)
      .Field("delayTime", &SpawnerRandowBox::delayTime)
      .Field("timeRandomBoxPrefab", &SpawnerRandowBox::timeRandomBoxPrefab)
      .Field("showBox", &SpawnerRandowBox::showBox)
      .Action("StopShowBox", &SpawnerRandowBox::StopShowBox);
}

void SpawnerRandowBox::OnStart() { produce_ = StartRoutine(ProduceRandomBox()); }

eng::Routine SpawnerRandowBox::ProduceRandomBox() {
  // One drop per interval of game time; a drop due during a pause is skipped, not postponed.
  for (;;) {
    co_await eng::Seconds(delayTime);
    if (!paused && showBox) Drop();
  }
}

void SpawnerRandowBox::Drop() {
  if (!startPos || !endPos || timeRandomBoxPrefab.empty()) {
    eng::log::Error("{}: the drop stretch or the box template is missing", Path());
    return;
  }
  eng::GameObject* made = world().Service<eng::Templates>().Instantiate(timeRandomBoxPrefab.path);
  if (!made) return;
  auto* box = made->GetComponent<TimeRandomBox>();
  if (!box) {
    eng::log::Error("{}: '{}' is no timed reward box", Path(), timeRandomBoxPrefab.path);
    // The object was already made, so it is removed instead of being left behind without a timer.
    world().Destroy(made);
    return;
  }
  box->exitTime = aliveTime;
  // The upper bound is excluded; the + 1 lets 99 come up.
  box->goldNum = world().random().Range(kLeastGold, kMostGold + 1);
  const float a = startPos->transform().position().x, b = endPos->transform().position().x;
  // The ends may stand in either order: 300 and 100 still give a range from 100 to 300.
  const float x = world().random().Range(std::min(a, b), std::max(a, b));
  made->transform().SetPosition(eng::Vec3(x, startPos->transform().position().y, made->transform().position().z));
}

}  // namespace game
