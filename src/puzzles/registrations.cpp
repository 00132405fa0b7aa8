/*
 * Registers the puzzle component types with the engine, one explicit call for each type.
 */
#include "puzzles/registrations.h"

#include "engine/core/world.h"
#include "puzzles/door/puzzle_door.h"
#include "puzzles/drag/drag_drop.h"
#include "puzzles/hosts/puzzle_host.h"
#include "puzzles/panels/bomb_panels.h"
#include "puzzles/panels/push_box_panel.h"
#include "puzzles/pads/cage_pads.h"
#include "puzzles/pads/music_pads.h"
#include "puzzles/panels/ring_panel.h"
#include "puzzles/panels/slot_panels.h"
#include "puzzles/panels/switch_panel.h"
#include "puzzles/panels/temperature_panel.h"
#include "puzzles/quiz/gear_video_phone.h"
#include "puzzles/quiz/answer_game.h"
#include "puzzles/quiz/guess_panel.h"

namespace game {
// The list is kept by hand: a new component needs its header included above and a line of its own
// here. A puzzle made of several components needs one line for each, as with AnswerGameTrigger,
// AnswerTriggerPanel and AnswerGamePanel, since no call here covers a related type. The calls are
// unconditional and nothing is returned, so the caller learns nothing about single types.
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
  eng::Register<PushBase>();
  eng::Register<PushBoxPanel>();
  eng::Register<GearTimeTrapPanel>();
  eng::Register<GearRemoveBombPanel>();
  eng::Register<GearColorPanel>();
  eng::Register<UITouchMove>();
  eng::Register<GearSwitch>();
  eng::Register<GearTemperaturePanel>();
  eng::Register<PuzzleDoor>();
  eng::Register<PuzzleDoorPanel>();
  eng::Register<GearLightShow>();
  eng::Register<GearSurvivorCage>();
  eng::Register<GearCageLightTrigger>();
  eng::Register<GearMusicTip>();
  eng::Register<GearTriggerMusic>();
  eng::Register<GearVideoPhone>();
  eng::Register<AnswerGameTrigger>();
  eng::Register<AnswerTriggerPanel>();
  eng::Register<AnswerGamePanel>();
  eng::Register<GuessPanel>();
}
}  // namespace game
