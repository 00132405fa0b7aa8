/*
 * Flips levers by moving them between two heights and keeps no other record of the row: a lever's
 * state is read back from its local y each time. A press flips up to three levers, then has the
 * whole row read again, which repaints the lamps and sets `isOpened`. Solving and backing out both
 * end in ShrinkAway and then ClosePanel, which tells the two apart by `isOpened` alone. `closing_`
 * is set before either shrink, so just the first of them runs.
 */
#include "puzzles/panels/switch_panel.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "mechanisms/hold/gear_open_bar.h"
#include "mechanisms/lifts/gear_lift_exit.h"
#include "puzzles/hosts/puzzle_host.h"
#include "services/game_manager.h"
#include "services/mission_service.h"

namespace game {

void GearSwitch::Describe(eng::Type<GearSwitch>& type) {
  type.Base<PuzzlePanel>()
      .Field("objs", &GearSwitch::objs)
      .Field("imgLights", &GearSwitch::imgLights)
      .Field("redSp", &GearSwitch::redSp)
      .Field("greenSp", &GearSwitch::greenSp)
      .Field("upPosY", &GearSwitch::upPosY)
      .Field("downPosY", &GearSwitch::downPosY)
      .Field("isOpened", &GearSwitch::isOpened)
      .Action("ChangeSwitchVector", &GearSwitch::ChangeSwitchVector)
      .Action("StopPuzzle", &GearSwitch::StopPuzzle)
      .Action("ClosePanel", &GearSwitch::ClosePanel);
}

bool GearSwitch::IsUp(const eng::GameObject& lever) const {
  // Only exactly up counts: a lever laid out between the two heights is down.
  return lever.transform().localPosition().y == upPosY;
}

void GearSwitch::ChangeObjVector(eng::GameObject& lever) {
  eng::Vec3 p = lever.transform().localPosition();
  // The field itself is assigned, so the exact comparison in IsUp holds afterwards; with 120 and
  // -80, a lever laid out at 0 goes to 120 on its first flip.
  p.y = IsUp(lever) ? downPosY : upPosY;
  lever.transform().SetLocalPosition(p);
}

void GearSwitch::ChangeSwitchVector(eng::GameObject* go) {
  if (isOpened || closing_ || !go) return;
  const int count = static_cast<int>(objs.size());
  int i = 0;
  while (i < count && !(objs[i] && objs[i]->name() == go->name())) ++i;
  if (i == count) return;  // no lever of that name: nothing flips
  // The row does not wrap round: of five levers, a press on index 0 flips 0 and 1, and one on
  // index 4 flips 3 and 4.
  for (int j = i - 1; j <= i + 1; ++j)
    if (j >= 0 && j < count && objs[j]) ChangeObjVector(*objs[j]);
  if (!CheckBeOpend()) return;

  if (auto* brake = world().FindObjectOfType<GearElectricBrake>()) {
    brake->isOpened = true;
    if (brake->openBar) brake->openBar->isOpened = true;
    brake->ShowOn(true);
  } else {
    eng::log::Error("{}: no electric brake to turn on", Path());
  }
  closing_ = true;
  if (returnBtn) returnBtn->interactable = false;
  eng::Ref<GearSwitch> self(this);
  ShrinkAway([self] {
    if (self) self->ClosePanel();
  });
  if (GameManager* gm = GameManager::Instance(); gm && gm->isStory) MissionService::CompleteSide(kSideMission);
}

bool GearSwitch::CheckBeOpend() {
  bool all = true;
  // No early exit at a lever that is down, since the later lamps must still be set. An empty lever
  // entry counts as down and keeps the row unsolved.
  for (size_t i = 0; i < objs.size(); ++i) {
    const bool up = objs[i] && IsUp(*objs[i]);
    all = all && up;
    if (i < imgLights.size() && imgLights[i]) imgLights[i]->sprite = up ? greenSp : redSp;
  }
  isOpened = all;
  return all;
}

void GearSwitch::StopPuzzle() {
  if (closing_) return;
  closing_ = true;
  eng::Ref<GearSwitch> self(this);
  ShrinkAway([self] {
    if (self) self->ClosePanel();
  });
  if (auto* brake = world().FindObjectOfType<GearElectricBrake>()) {
    brake->ReArm();
    brake->ShowOn(false);
  }
}

void GearSwitch::ClosePanel() {
  if (isOpened) {
    if (auto* lift = world().FindObjectOfType<GearLiftExit>())
      lift->StartOpen();
    else
      eng::log::Error("{}: no exit lift to open", Path());
  }
  Close(0);
}

}  // namespace game
