#include "puzzles/registrations.h"

#include "engine/core/world.h"
#include "puzzles/door/puzzle_door.h"
#include "puzzles/drag/drag_drop.h"
#include "puzzles/hosts/puzzle_host.h"
#include "puzzles/panels/slot_panels.h"
#include "puzzles/quiz/gear_video_phone.h"
#include "puzzles/quiz/guess_panel.h"

namespace game {
void RegisterPuzzlesComponents() {
  eng::Register<NumberLinkOnOff>();
  eng::Register<GearYearOnOff>();
  eng::Register<PushBoxOnOff>();
  eng::Register<GearDivineOnOff>();
  eng::Register<GearStoneOnOff>();
  eng::Register<GearWaterOnOff>();
  eng::Register<GearLaserDoorOnOff>();
  eng::Register<GearElectricBrake>();
  eng::Register<GearBombOnOff>();
  eng::Register<GearTimeTrapOnOff>();
  eng::Register<PanelHitBox>();
  eng::Register<DragDropUI>();
  eng::Register<DragDropPanel>();
  eng::Register<GearNumPanel>();
  eng::Register<YearPanel>();
  eng::Register<GearDivinePanel>();
  eng::Register<GearRussialPanel>();
  eng::Register<PuzzleDoor>();
  eng::Register<PuzzleDoorPanel>();
  eng::Register<GearVideoPhone>();
  eng::Register<GuessPanel>();
}
}  // namespace game
